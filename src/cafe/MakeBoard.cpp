/*
 * Runs the kitchen where an order is put together from materials. Load builds a cell for each
 * material of the current cafe and loads the order board. A touch goes through OnClick to
 * UseMaterial, which spends one piece, notes it in selected and sends a copy of the cell flying.
 * Submit has the order board grade the work, pays by Payment and empties selected for the next
 * order. materials and moveMats refer to objects on the board's pages, so Load and Close clear
 * them together with the pages.
 */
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
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"
#include "ui/MaterialUI.h"
#include "ui/Movement.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

#include <algorithm>
#include <map>

namespace cafe {

using engine::GameObject;
using game::Singleton;

// Grade 2 pays in full, grade 1 pays 80 percent rounded down, and the rest pay nothing: a price of
// 1999 at grade 1 gives 15992 / 10 = 1599. The product is worked out in 64 bits so that a large
// price cannot overflow.
int MakeBoard::Payment(int price, int grade) {
    if (grade == 2) return price;
    if (grade == 1) return static_cast<int>(static_cast<int64_t>(price) * 8 / 10);
    return 0;
}

void MakeBoard::Configure(const engine::ComponentData& data) {
    panel = ui::IdField(data, "panel", "..");
    tuto = ui::IdField(data, "tuto", "../Tuto1");
    orderBoard = ui::RefField<OrderBoard>(data, "orderBoard", "../Order");
    barista = ui::RefField<Barista>(data, "barista", "../BaristaObj");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "MyBerry");
    submit = ui::IdField(data, "submit", "Submit");
    submitPush = ui::IdField(data, "submitPush", "SubmitPush");
}

void MakeBoard::Init() {
    // Load checks this flag, so the first visit is reported once per board and not at each
    // opening.
    initDone = true;
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::CafeFood);
}

void MakeBoard::ShowSubmit(bool ready) {
    if (GameObject* o = submit.Get()) o->SetActive(ready);
    if (GameObject* o = submitPush.Get()) o->SetActive(!ready);
}

void MakeBoard::Load() {
    DestroyAllPages();
    materials.clear();
    moveMats.clear();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.CafeTuto()) {
        if (GameObject* help = tuto.Get()) help->SetActive(true);
        setting.CafeTutoDone();
    }
    if (GameObject* kitchen = panel.Get()) kitchen->SetActive(true);
    Object().SetActive(true);
    if (!initDone) Init();
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
    if (Barista* b = barista.Get()) b->Init();
    isClicked = false;
    isSubmit = false;
    ShowSubmit(true);
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<GameObject*> cells;
    Singleton<game::MaterialMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MaterialMeta>& meta) {
        ui::MaterialUI* cell = nullptr;
        // A material the player does not hold still gets a cell, with a count of 0, so the whole
        // range of the cafe is on show.
        if (const game::MaterialInfo* held = inventory.Get(meta->type)) {
            cell = ui::MaterialUI::BuildSameCnt(*held);
        } else {
            cell = ui::MaterialUI::BuildSameCnt(game::MaterialInfo{meta, 0});
            cell->Object().SetTag("inactive");
        }
        materials.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    Board::Load(cells, prefabPath, 1, 125);
    if (OrderBoard* board = orderBoard.Get()) board->Load();
    TagCells();
}

// Cells with stock get the tags 1 to 4 in turn: cells 0 to 3 get 1 to 4 and cell 4 gets 1 again.
// The tag picks the barista's motion in UseMaterial, while "inactive" makes OnClick refuse the
// cell.
void MakeBoard::TagCells() {
    for (size_t i = 0; i < materials.size(); ++i) {
        ui::MaterialUI* cell = materials[i].Get();
        if (!cell) continue;
        cell->Object().SetTag(cell->info.cnt <= 0 ? std::string("inactive") : std::to_string(i % 4 + 1));
    }
}

bool MakeBoard::OnClick(GameObject& hit) {
    // Refuses a touch that arrives while an earlier one is still being handled. The result tells
    // whether the touch was taken by a material cell.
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
    // The inventory decides, not the number on the cell: if nothing is left there, the cell goes
    // inactive and nothing is spent.
    if (inventory.CountMat(type) <= 0) {
        cell.Object().SetTag("inactive");
        return;
    }
    if (OrderBoard* board = orderBoard.Get()) board->CheckHint(type);
    inventory.Sub(type, 1);
    selected.push_back(type);
    cell.SetCount(inventory.CountMat(type));

    GameObject* page = cell.Object().Parent();
    GameObject* copy = engine::World::Get().Instantiate(cell.Object(), page);
    if (copy) {
        // The copy takes the tag before the cell can turn inactive below, so even the last piece
        // gives the barista a motion number.
        copy->SetTag(cell.Object().Tag());
        if (GameObject* l = copy->Find("Count"))
            if (auto* t = l->GetComponent<engine::Text>()) t->SetText("");
        // The flying copy starts on top of its cell and must not catch the touches meant for it.
        if (auto* img = copy->GetComponent<engine::Image>()) img->SetTakesHits(false);
        auto* move = copy->AddComponent<ui::Movement>();
        const ui::Ref<ui::Movement> flying(move);
        moveMats.push_back(flying);
        const engine::Vec2 from = cell.Object().LocalPosition();
        // Runs in the copy's own routine, which ends with the copy (and the copy with this board's page).
        move->MoveStart(from, {from.x, -791}, [this, flying] {
            // An entry no longer in the list means this flight was already dealt with, so the copy
            // is finished and destroyed once.
            auto it = std::find(moveMats.begin(), moveMats.end(), flying);
            if (it == moveMats.end()) return;
            moveMats.erase(it);
            if (ui::Movement* m = flying.Get()) {
                m->MoveDone();
                engine::World::Get().Destroy(m->ObjectPtr());
            }
        }, 2);
    }
    if (cell.info.cnt <= 0) cell.Object().SetTag("inactive");
    if (Barista* b = barista.Get(); b && copy) {
        b->ChangeMotion(copy->Tag());
        b->WaitAndBack();
    }
}

void MakeBoard::HurryMaterials() {
    // Loops over a copy of the list, because the arrival callback erases from moveMats and would
    // upset a loop over the list itself.
    const std::vector<ui::Ref<ui::Movement>> flying = moveMats;
    for (const ui::Ref<ui::Movement>& m : flying)
        if (ui::Movement* move = m.Get()) move->DoneNow();
}

void MakeBoard::Prev() {
    // Flights are brought to their end before the page turns, since the copies belong to the page
    // being left.
    HurryMaterials();
    Board::Prev();
}

void MakeBoard::Next() {
    HurryMaterials();
    Board::Next();
}

void MakeBoard::Submit() {
    if (isSubmit) return;
    // The lock is taken before the order is looked up, so a press without an order also waits out
    // the half second.
    isSubmit = true;
    ShowSubmit(false);
    StartRoutine(SubmitLock());
    CafeMng* mng = CafeMng::Of(Object(), cafeMng);
    const auto head = mng ? mng->Orders().Front() : std::nullopt;
    OrderBoard* board = orderBoard.Get();
    if (!head || !head->menu || !board) return;
    const int price = head->menu->price;
    const int grade = board->WhenSubmit();
    const int pay = Payment(price, grade);
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    ui::MyBerry* counter = myBerry.Get();
    // A grade that pays nothing leaves the inventory alone and shows no difference on the counter.
    if (pay > 0) {
        inventory.Add(pay);
        if (counter) counter->ShowDiff(pay);
    }
    services::AnalyticsMng::CountCafeBerry(price);
    if (counter) counter->ShowBerry();
    selected.clear();
}

// Keeps the pushed button on show for half a second, then lets Submit work again.
engine::Routine MakeBoard::SubmitLock() {
    co_await engine::WaitSeconds(0.5);
    ShowSubmit(true);
    isSubmit = false;
}

void MakeBoard::Close() {
    if (GameObject* kitchen = panel.Get()) kitchen->SetActive(false);
    DestroyAllPages();
    moveMats.clear();
    if (OrderBoard* board = orderBoard.Get()) board->SubClose();
    materials.clear();
    // The cafe's own counter was hidden behind the kitchen while it paid.
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();
}

void MakeBoard::ChangeMatCnt() {
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    for (const ui::Ref<ui::MaterialUI>& ref : materials) {
        ui::MaterialUI* cell = ref.Get();
        if (!cell) continue;
        cell->SetCount(inventory.CountMat(cell->info.meta->type));
    }
    // Tags depend on the counts, so they are redone last; a cell that was inactive can be touched
    // again once there is stock.
    TagCells();
}

bool MakeBoard::CheckMaterial() {
    CafeMng* mng = CafeMng::Of(Object(), cafeMng);
    const auto head = mng ? mng->Orders().Front() : std::nullopt;
    if (!head || !head->menu) return false;
    const auto& needed = head->menu->materials;
    // The number of pieces must match and each needed material must be among those selected, in
    // whatever order. For an order of A and B, picking B then A passes, while a third piece fails.
    if (selected.size() != needed.size()) return false;
    for (game::MaterialType m : needed)
        if (std::find(selected.begin(), selected.end(), m) == selected.end()) return false;
    return true;
}

}  // namespace cafe
