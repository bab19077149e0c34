#include "cafe/ChangeBarista.h"

#include "base/Singleton.h"
#include "cafe/Barista.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "ui/EmployeeUI.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

void ChangeBarista::Load() {
    Object().SetActive(true);
    tuto = Object().Find("Tuto");
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.EmployTuto()) {
        if (tuto) tuto->SetActive(true);
        setting.EmployTutoDone();
    }
    content = Object().Find("List/Content");
    if (!content) content = Object().Find("Content");
    if (GameObject* panel = Object().Parent())
        if (GameObject* o = panel->Find("BaristaObj")) barista = o->GetComponent<Barista>();
    cafeMng = engine::World::Get().FindFirst<CafeMng>(true);
    length = 0;
    const game::EmployeeType current = Barista::Current();
    Singleton<game::StoreMng>::Instance().Value().ForEach(
        [&](game::EmployeeType type, const std::shared_ptr<const game::EmployeeInfo>& info) {
            if (!content) return;
            ui::EmployeeUI* cell = ui::EmployeeUI::BuildWithB(info, {length, 0}, content);
            if (auto* img = cell->Object().GetComponent<engine::Image>()) img->SetSprite(employeeStuff, std::string(game::Name(type)) + "b");
            employees.push_back(cell);
            if (type == current) {
                employee = info;
                SetSelected(cell->Object());
            }
            length += cell->Object().Size().x;
            if (length > minLength) content->SetSize({length, 597});
        });
}

bool ChangeBarista::OnClick(GameObject& hit) {
    if (isClicked) return false;
    GameObject* o = &hit;
    auto* cell = o->GetComponent<ui::EmployeeUI>();
    if (!cell && o->Parent()) cell = o->Parent()->GetComponent<ui::EmployeeUI>();
    if (!cell) return false;
    isClicked = true;
    employee = cell->info;
    SetSelected(cell->Object());
    isClicked = false;
    return true;
}

void ChangeBarista::SetSelected(GameObject& parent) {
    if (!selected) {
        selected = engine::World::Get().CreateObject("selected", &parent);
        selected->SetSize({500, 900});
        auto* img = selected->AddComponent<engine::Image>();
        img->SetSprite(stuff, "selected");
        img->SetTakesHits(false);
    }
    selected->SetParent(&parent, true);
    selected->SetLocalScale({1, 1, 1});
    selected->SetLocalPosition(engine::Vec2{250, -300});
}

void ChangeBarista::Close() {
    if (employee) {
        if (barista) barista->ChangeBarista(employee->type);
        Singleton<game::EmployeeDataMng>::Instance().Value().ChangeBarista(employee);
        if (cafeMng && cafeMng->curCafe) cafeMng->curCafe->ChangeBarista();
    }
    Object().SetActive(false);
    for (ui::EmployeeUI* e : employees) engine::World::Get().Destroy(e->ObjectPtr());
    employees.clear();
    selected = nullptr;
}

}  // namespace cafe
