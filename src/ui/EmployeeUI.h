#pragma once
// A barista cell of the barista choice: 500 x 597, its picture set by the caller.

#include <memory>

#include "content/EmployeeInfo.h"
#include "ui/UIItem.h"

namespace ui {

class EmployeeUI : public UIItem {
public:
    std::shared_ptr<const game::EmployeeInfo> info;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EmployeeUI>(*this); }

    static EmployeeUI* BuildWithB(const std::shared_ptr<const game::EmployeeInfo>& info, engine::Vec2 pos, engine::GameObject* parent);
};

}  // namespace ui
