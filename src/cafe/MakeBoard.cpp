#include "cafe/MakeBoard.h"

#include "base/Singleton.h"
#include "cafe/Barista.h"
#include "cafe/CafeMng.h"
#include "cafe/OrderBoard.h"
#include "content/MaterialMng.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TraceMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"
#include "ui/MaterialUI.h"
#include "ui/Movement.h"
#include "ui/MyBerry.h"

#include <algorithm>
#include <map>

namespace cafe {

using engine::GameObject;
using game::Singleton;

int MakeBoard::Payment(int price, int grade) {
    if (grade == 2) return price;
    if (grade == 1) return static_cast<int>(static_cast<int64_t>(price) * 8 / 10);
    return 0;
}

void MakeBoard::Init() {
    initDone = true;
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::CafeFood);
    GameObject* panel = Object().Parent();
    if (panel) {
        if (GameObject* o = panel->Find("BaristaObj")) barista = o->GetComponent<Barista>();
        if (GameObject* o = panel->Find("Order")) orderBoard = o->GetComponent<OrderBoard>();
    }
    if (GameObject* o = Object().Find("MyBerry")) myBerry = o->GetComponent<ui::MyBerry>();
    cafeMng = CafeMng::Of(Object());
    submit = Object().Find("Submit");
    submitPush = Object().Find("SubmitPush");
}

void MakeBoard::Load() {
    DestroyAllPages();
    materials.clear();
    moveMats.clear();
    GameObject* panel = Object().Parent();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.CafeTuto()) {
        if (panel)
            if (GameObject* tuto = panel->Find("Tuto1")) tuto->SetActive(true);
        setting.CafeTutoDone();
    }
    if (panel) panel->SetActive(true);
    Object().SetActive(true);
    if (!initDone) Init();
    if (myBerry) myBerry->ShowBerry();
    if (barista) barista->Init();
    isClicked = false;
    isSubmit = false;
    if (submit) submit->SetActive(true);
    if (submitPush) submitPush->SetActive(false);
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<GameObject*> cells;
    Singleton<game::MaterialMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MaterialMeta>& meta) {
        ui::MaterialUI* cell = nullptr;
        if (const game::MaterialInfo* held = inventory.Get(meta->type)) {
            cell = ui::MaterialUI::BuildSameCnt(*held);
        } else {
            cell = ui::MaterialUI::BuildSameCnt(game::MaterialInfo{meta, 0});
            cell->Object().SetTag("inactive");
        }
        materials.push_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    Board::Load(cells, prefabPath, 1, 125);
    if (orderBoard) orderBoard->Load();
    TagCells();
}

void MakeBoard::TagCells() {
    for (size_t i = 0; i < materials.size(); ++i) {
        GameObject& o = materials[i]->Object();
        o.SetTag(materials[i]->info.cnt <= 0 ? std::string("inactive") : std::to_string(i % 4 + 1));
    }
}

bool MakeBoard::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MaterialUI>();
    if (!cell) return false;
    engine::Text* label = cell->CountText();
    if (!label || label->GetText().empty() || hit.Tag() == "inactive") return false;
    isClicked = true;
    UseMaterial(*cell);
    isClicked = false;
    return true;
}

void MakeBoard::UseMaterial(ui::MaterialUI& cell) {
    const game::MaterialType type = cell.info.meta->type;
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    if (inventory.CountMat(type) <= 0) {
        cell.Object().SetTag("inactive");
        return;
    }
    if (orderBoard) orderBoard->CheckHint(type);
    inventory.Sub(type, 1);
    selected.push_back(type);
    cell.info.cnt = inventory.CountMat(type);
    if (engine::Text* label = cell.CountText()) label->SetText(std::to_string(cell.info.cnt));

    GameObject* page = cell.Object().Parent();
    GameObject* copy = engine::World::Get().Instantiate(cell.Object(), page);
    if (copy) {
        copy->SetTag(cell.Object().Tag());
        if (GameObject* l = copy->Find("Count"))
            if (auto* t = l->GetComponent<engine::Text>()) t->SetText("");
        if (auto* img = copy->GetComponent<engine::Image>()) img->SetTakesHits(false);
        auto* move = copy->AddComponent<ui::Movement>();
        moveMats.push_back(move);
        const engine::Vec2 from = cell.Object().LocalPosition();
        move->MoveStart(from, {from.x, -791}, [this, move, copy] {
            auto it = std::find(moveMats.begin(), moveMats.end(), move);
            if (it == moveMats.end()) return;
            moveMats.erase(it);
            move->MoveDone();
            engine::World::Get().Destroy(copy);
        }, 2);
    }
    if (cell.info.cnt <= 0) cell.Object().SetTag("inactive");
    if (barista && copy) {
        barista->ChangeMotion(copy->Tag());
        barista->WaitAndBack();
    }
}

void MakeBoard::HurryMaterials() {
    const std::vector<ui::Movement*> flying = moveMats;
    for (ui::Movement* m : flying) m->DoneNow();
}

void MakeBoard::Prev() {
    HurryMaterials();
    Board::Prev();
}

void MakeBoard::Next() {
    HurryMaterials();
    Board::Next();
}

void MakeBoard::Submit() {
    if (isSubmit) return;
    isSubmit = true;
    if (submit) submit->SetActive(false);
    if (submitPush) submitPush->SetActive(true);
    StartRoutine(SubmitLock());
    const auto head = cafeMng ? cafeMng->Orders().Front() : std::nullopt;
    if (!head || !head->menu || !orderBoard) return;
    const int price = head->menu->price;
    const int grade = orderBoard->WhenSubmit();
    const int pay = Payment(price, grade);
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    if (pay > 0) {
        inventory.Add(pay);
        if (myBerry) myBerry->ShowDiff(pay);
    }
    services::AnalyticsMng::CountCafeBerry(price);
    if (myBerry) myBerry->ShowBerry();
    selected.clear();
}

engine::Routine MakeBoard::SubmitLock() {
    co_await engine::WaitSeconds(0.5);
    if (submit) submit->SetActive(true);
    if (submitPush) submitPush->SetActive(false);
    isSubmit = false;
}

void MakeBoard::Close() {
    if (Object().Parent()) Object().Parent()->SetActive(false);
    DestroyAllPages();
    moveMats.clear();
    if (orderBoard) orderBoard->SubClose();
    materials.clear();
    // The cafe's own counter was hidden behind the kitchen while it paid.
    if (cafeMng && cafeMng->myBerry) cafeMng->myBerry->ShowBerry();
}

void MakeBoard::ChangeMatCnt() {
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    for (ui::MaterialUI* cell : materials) {
        cell->info.cnt = inventory.CountMat(cell->info.meta->type);
        if (engine::Text* label = cell->CountText()) label->SetText(std::to_string(cell->info.cnt));
    }
    TagCells();
}

bool MakeBoard::CheckMaterial() const {
    const auto head = cafeMng ? cafeMng->Orders().Front() : std::nullopt;
    if (!head || !head->menu) return false;
    const auto& needed = head->menu->materials;
    if (selected.size() != needed.size()) return false;
    for (game::MaterialType m : needed)
        if (std::find(selected.begin(), selected.end(), m) == selected.end()) return false;
    return true;
}

}  // namespace cafe
