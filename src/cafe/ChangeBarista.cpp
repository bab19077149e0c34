/*
 * Builds a row of cells for the employees in the store, tracks the picked one in `employee`, and
 * puts the pick into effect only when the panel closes. Load makes the cells and marks the barista
 * now at work, OnClick moves the mark, and Close hands the pick on and destroys the cells. Load
 * appends to `employees` without emptying it, so a Close belongs between two Loads.
 */
#include "cafe/ChangeBarista.h"

#include "base/Singleton.h"
#include "cafe/Barista.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "ui/EmployeeUI.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

void ChangeBarista::Configure(const engine::ComponentData& data) {
    tuto = ui::IdField(data, "tuto", "Tuto");
    content = ui::IdField(data, "content", "List/Content");
    barista = ui::RefField<Barista>(data, "barista", "../BaristaObj");
}

void ChangeBarista::Load() {
    Object().SetActive(true);
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.EmployTuto()) {
        if (GameObject* help = tuto.Get()) help->SetActive(true);
        setting.EmployTutoDone();
    }
    length = 0;
    const game::EmployeeType current = Barista::Current();
    GameObject* list = content.Get();
    Singleton<game::StoreMng>::Instance().Value().ForEach(
        [&](game::EmployeeType type, const std::shared_ptr<const game::EmployeeInfo>& info) {
            if (!list) return;
            ui::EmployeeUI* cell = ui::EmployeeUI::BuildWithB(info, {length, 0}, list);
            if (auto* img = cell->Object().GetComponent<engine::Image>()) img->SetSprite(employeeStuff, std::string(game::Name(type)) + "b");
            employees.emplace_back(cell);
            if (type == current) {
                // Preset to the barista at work, so closing without a touch hands on the same
                // employee again.
                employee = info;
                SetSelected(cell->Object());
            }
            length += cell->Object().Size().x;
            // `length` is the x of the next cell and the width so far. With cells 300 wide, three
            // reach 900 and leave the content's size alone; the fourth makes 1200, past
            // `minLength`, and widens it.
            if (length > minLength) list->SetSize({length, 597});
        });
}

bool ChangeBarista::OnClick(GameObject& hit) {
    if (isClicked) return false;
    // A touch on a cell or on a picture inside it.
    auto* cell = hit.GetComponentInParent<ui::EmployeeUI>();
    if (!cell) return false;
    isClicked = true;
    employee = cell->info;
    SetSelected(cell->Object());
    isClicked = false;
    return true;
}

void ChangeBarista::SetSelected(GameObject& parent) {
    GameObject* mark = selected.Get();
    if (!mark) {
        mark = engine::World::Get().CreateObject("selected", &parent);
        mark->SetSize({500, 900});
        auto* img = mark->AddComponent<engine::Image>();
        img->SetSprite(stuff, "selected");
        img->SetTakesHits(false);
        selected = mark->Id();
    }
    // One mark serves all cells. Scale and position follow the reparenting because they are
    // relative to the new cell.
    mark->SetParent(&parent, true);
    mark->SetLocalScale({1, 1, 1});
    mark->SetLocalPosition(engine::Vec2{250, -300});
}

void ChangeBarista::Close() {
    // Empty when nothing was marked or touched; the panel then closes without a change.
    if (employee) {
        if (Barista* b = barista.Get()) b->ChangeBarista(employee->type);
        Singleton<game::EmployeeDataMng>::Instance().Value().ChangeBarista(employee);
        if (CafeMng* mng = CafeMng::Of(Object(), cafeMng))
            if (CafeGO* in = mng->curCafe.Get()) in->ChangeBarista();
    }
    Object().SetActive(false);
    for (const ui::Ref<ui::EmployeeUI>& e : employees)
        if (ui::EmployeeUI* cell = e.Get()) engine::World::Get().Destroy(cell->ObjectPtr());
    employees.clear();
    // The mark hangs under one of the destroyed cells, so its id is dropped and the next Load
    // makes another.
    selected = {};
}

}  // namespace cafe
