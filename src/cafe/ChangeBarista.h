#pragma once
// The panel on which the player picks which owned employee works as the barista.

#include <memory>
#include <vector>

#include "content/EmployeeInfo.h"
#include "engine/Atlas.h"
#include "engine/Component.h"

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
    CafeMng* cafeMng = nullptr;
    engine::GameObject* tuto = nullptr;
    float minLength = 1041.6f;
    engine::GameObject* content = nullptr;
    float length = 0;
    std::vector<ui::EmployeeUI*> employees;
    bool isClicked = false;
    std::shared_ptr<const game::EmployeeInfo> employee;
    engine::GameObject* selected = nullptr;
    Barista* barista = nullptr;

    ChangeBarista() = default;
    ChangeBarista(const ChangeBarista& o) : engine::ComponentOf<ChangeBarista>(o), stuff(o.stuff), employeeStuff(o.employeeStuff) {}

    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SetSelected(engine::GameObject& parent);
    void Close();
};

}  // namespace cafe
