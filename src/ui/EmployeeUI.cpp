/*
 * Builds a barista cell with no picture path, named after the barista's type, or after type A when
 * `info` is null; the cell then keeps the null.
 */
#include "ui/EmployeeUI.h"

#include <string>

#include "engine/GameObject.h"

namespace ui {

EmployeeUI* EmployeeUI::BuildWithB(const std::shared_ptr<const game::EmployeeInfo>& info, engine::Vec2 pos, engine::GameObject* parent) {
    const game::EmployeeType type = info ? info->type : game::EmployeeType::A;
    engine::GameObject* o = NewCellObject(std::string(game::Name(type)), "", parent);
    o->SetSize({500, 597});
    o->SetAnchoredPos(pos);
    auto* cell = o->AddComponent<EmployeeUI>();
    cell->info = info;
    return cell;
}

}  // namespace ui
