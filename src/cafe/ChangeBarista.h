#pragma once
// The panel on which the player picks which owned employee works as the barista.

#include <memory>
#include <vector>

#include "content/EmployeeInfo.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class EmployeeUI;
}

namespace cafe {

class Barista;
class CafeMng;

class ChangeBarista : public engine::ComponentOf<ChangeBarista> {
public:
    engine::Atlas stuff{"img/cafe/barista"};
    engine::Atlas employeeStuff{"img/cafe/barista"};
    // From scene data, each by default where the kitchen has it.
    engine::ObjectId tuto;         // "tuto": its help panel, "Tuto"
    engine::ObjectId content;      // "content": the scrolling list's content, "List/Content"
    ui::Ref<Barista> barista;      // "barista": the kitchen's barista, "../BaristaObj"
    float minLength = 1041.6f;
    float length = 0;
    std::vector<ui::Ref<ui::EmployeeUI>> employees;
    bool isClicked = false;
    std::shared_ptr<const game::EmployeeInfo> employee;
    engine::ObjectId selected;

    ChangeBarista() = default;
    ChangeBarista(const ChangeBarista& o) : engine::ComponentOf<ChangeBarista>(o), stuff(o.stuff), employeeStuff(o.employeeStuff) {}

    void Configure(const engine::ComponentData& data) override;
    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SetSelected(engine::GameObject& parent);
    void Close();

private:
    ui::Ref<CafeMng> cafeMng;
};

}  // namespace cafe
