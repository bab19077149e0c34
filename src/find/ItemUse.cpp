/*
 * Puts the player's friend items on a paged board and turns the choice into a FindGame start. Init
 * must run first, as it finds the game and the neighbouring objects that Load relies on. Load
 * charges or moves the tutorial on, then builds the cells; a touch on a cell goes through Choose,
 * which stores the item and moves one shared frame onto it. UseItem spends useCnt of that item and
 * starts with its friend, while UnUseItem starts without naming one, and both clear the board
 * before the game opens.
 */
#include "find/ItemUse.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "find/FindConChk.h"
#include "find/FindGame.h"
#include "ui/ItemUI.h"
#include "ui/MyBerry.h"

namespace find {

using game::Singleton;

namespace {

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// Each index is checked separately, so a missing page to hide does not stop the other from
// showing.
void ShowStep(engine::ObjectId tuto, int hide, int show) {
    engine::GameObject* t = tuto.Get();
    if (!t) return;
    if (hide < t->ChildCount()) t->Child(hide)->SetActive(false);
    if (show < t->ChildCount()) t->Child(show)->SetActive(true);
}

}  // namespace

void ItemUse::Init() {
    isTutorial = Singleton<game::SettingMng>::Instance().Value().IsTutorial();
    engine::GameObject* parent = Object().Parent();
    findGame = parent ? parent->GetComponentInChildren<FindGame>(true) : nullptr;
    myBerry = IdOf(parent ? parent->Find("MyBerry") : nullptr);
    tuto = IdOf(parent ? parent->Find("Tutorial") : nullptr);
    needSelect = IdOf(Object().Find("NeedSelect"));
    none = IdOf(Object().Find("None"));
    pages = IdOf(Object().Find("Pages"));
    if (!findGame) engine::Log::Error("find_scene: the item board has no FindGame beside it");
}

void ItemUse::Load() {
    // Empties the board before anything else, so reopening it does not add a second set of cells
    // to items.
    Close();
    if (isTutorial) {
        // The tutorial's games are free: the board leads its pages on instead.
        if (!isRe) {
            ShowStep(tuto, 1, 2);
            // The first opening goes from page 1 to 2, later ones from 6 to 7; Init does not reset
            // this flag.
            isRe = true;
        } else {
            ShowStep(tuto, 6, 7);
        }
    } else {
        const int cost = Singleton<game::TimeMng>::Instance().Value().FindCost();
        // The charge comes before any cell is built, so a refusal only has to hide the board and
        // raise the notice.
        if (!Singleton<game::InventoryMng>::Instance().Value().Sub(cost)) {
            Object().SetActive(false);
            if (auto* find = Object().GetComponentInParent<FindConChk>()) find->ShowNeedBerry();
            return;
        }
        if (engine::GameObject* b = myBerry.Get())
            if (auto* counter = b->GetComponent<ui::MyBerry>()) {
                counter->ShowBerry();
                counter->ShowDiff(-cost);
            }
    }
    // The board takes the start panel's place.
    if (auto* find = Object().GetComponentInParent<FindConChk>()) Show(find->ropeBuy, false);
    Object().SetActive(true);
    Show(needSelect, false);
    Show(none, false);
    isClicked = false;
    selected = {};
    item.reset();
    std::vector<engine::GameObject*> cells;
    const std::string overlay = English() ? "img/find/inactiveeng" : "img/find/inactive";
    Singleton<game::InventoryMng>::Instance().Value().ForEach([&](game::ItemType, const game::ItemInfo& held) {
        if (!held.meta || held.meta->option != game::ItemOption::friend_) return;
        ui::ItemUI* cell = ui::ItemUI::BuildCount(held, 300, {-24, 24});
        // Holding 9 gets the overlay, holding 10 does not. The overlay is an extra child of the
        // cell, which is what OnClick tests for.
        if (held.cnt < useCnt) {
            engine::GameObject* grey = ui::UIItem::NewCellObject("Inactive", overlay, &cell->Object());
            grey->SetTag("inactive");
            grey->SetSize({300, 300});
            grey->SetPivot({0.5f, 0.5f});
            grey->SetAnchoredPos({150, -150});
        }
        items.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    if (cells.empty()) {
        Show(none, true);
        return;
    }
    Board::Load(cells, prefabPath, 0, 0, pages.Get());
}

bool ItemUse::OnClick(engine::GameObject& hit) {
    // A greyed cell's overlay takes the touch, and a greyed cell holds two children.
    if (hit.ChildCount() > 1) return true;
    if (auto* cell = hit.GetComponent<ui::ItemUI>()) Choose(*cell);
    return true;
}

void ItemUse::Choose(ui::ItemUI& cell) {
    Show(needSelect, false);
    // A copy of the cell's info, so the choice is kept here apart from the cell.
    item = cell.info;
    SetSelected(cell.Object());
}

void ItemUse::SetSelected(engine::GameObject& parent) {
    engine::GameObject* frame = selected.Get();
    if (!frame) {
        frame = ui::UIItem::NewCellObject("Selected", English() ? "img/find/selectedeng" : "img/find/selected", &parent);
        frame->SetSize({300, 300});
        frame->SetPivot({0.5f, 0.5f});
        // The frame lies over the cell and must let touches through to what is below it.
        if (auto* image = frame->GetComponent<engine::Image>()) image->SetTakesHits(false);
        selected = frame->Id();
    } else {
        frame->SetParent(&parent, true);
    }
    frame->SetLocalScale({1, 1, 1});
    // Half of the 300 cell size each way, which with the centred pivot puts the frame over the
    // middle; it is set again after each move to a new parent.
    frame->SetAnchoredPos({150, -150});
}

void ItemUse::TutorialSelect() {
    for (engine::GameObject* page : boards) {
        // Takes the first cell of the first page that has one, passing over empty pages, and
        // chooses it without the child count test in OnClick.
        if (!page || page->ChildCount() == 0) continue;
        if (auto* cell = page->Child(0)->GetComponent<ui::ItemUI>()) Choose(*cell);
        return;
    }
}

void ItemUse::UseItem() {
    // The count is read from the inventory again rather than from the copy in item, and too few
    // leaves the board open with the notice.
    if (!item || !item->meta || Singleton<game::InventoryMng>::Instance().Value().CountItem(item->meta->type) < useCnt) {
        Show(needSelect, true);
        return;
    }
    // Taken out before Close, which resets item.
    const game::FriendType who = item->meta->friend_;
    Singleton<game::InventoryMng>::Instance().Value().Sub(item->meta->type, useCnt);
    Close();
    Object().SetActive(false);
    if (FindGame* game = findGame.Get()) game->StartFind(who);
}

void ItemUse::UnUseItem() {
    Close();
    Object().SetActive(false);
    if (FindGame* game = findGame.Get()) game->StartFind(std::nullopt);
}

void ItemUse::Close() {
    DestroyAllPages();
    items.clear();
    // The frame is a child of a cell, so it goes with the pages and SetSelected has to make a new
    // one.
    selected = {};
    item.reset();
}

}  // namespace find
