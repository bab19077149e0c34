/*
 * Lists the held items that suit one friend and applies the chosen one to that friend. Load keeps
 * the friend and builds the cells, OnClick copies a cell's item into itemInfo, ItemStatus fills
 * the popup from that copy, and Give spends one piece and brings the cell, the inventory and the
 * profile back into step. Init has to run after Configure, because it looks up the popup's parts
 * through the option id. The friend is shared with the profile, so a quest change made here is
 * seen there.
 */
#include "villa/MyItemBoard.h"

#include "base/Singleton.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ItemUI.h"
#include "ui/SceneField.h"
#include "villa/FriendInfo.h"

namespace villa {

using game::Singleton;

namespace {

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

// An item without meta counts as no ticket, so the test needs no null check before it.
bool IsTicket(const game::ItemInfo& item) { return item.meta && item.meta->type == game::ItemType::quest; }

}  // namespace

void MyItemBoard::Configure(const engine::ComponentData& data) {
    friendInfoObj = ui::RefField<FriendInfo>(data, "friendInfo", "../FriendInfo");
    option = ui::IdField(data, "option", "../Option");
    notingInBag = ui::IdField(data, "notingInBag", "NotingInBag");
}

// Looks the popup's parts up once by name and keeps their ids. A part that is not found leaves an
// empty id, and the code that fills the popup checks each object before using it.
void MyItemBoard::Init() {
    engine::GameObject* popup = option.Get();
    if (!popup) return;
    funcText = popup->Find("Func") ? popup->Find("Func")->Id() : engine::ObjectId{};
    itemImage = popup->Find("ItemImage") ? popup->Find("ItemImage")->Id() : engine::ObjectId{};
    status = popup->Find("Status") ? popup->Find("Status")->Id() : engine::ObjectId{};
    popup->SetActive(false);
}

// Rebuilds the list from nothing for the given friend. With a null friend the old pages and items
// are gone and no new ones are built.
void MyItemBoard::Load(std::shared_ptr<game::Friend> friendValue) {
    if (engine::GameObject* o = notingInBag.Get()) o->SetActive(false);
    // A board loaded again starts from no pages.
    DestroyAllPages();
    items.clear();
    isClicked = false;
    // Stored before the walk below, whose filter compares each item with this friend's type.
    friendInfo = std::move(friendValue);
    if (!friendInfo) return;
    std::vector<engine::GameObject*> cells;
    Singleton<game::InventoryMng>::Instance().Value().ForEach([&](game::ItemType, const game::ItemInfo& held) {
        // Items used up (cnt 0) get no cell.
        if (!held.meta || held.meta->count < 1 || held.cnt < 1) return;
        // An item tied to a friend passes only when it names this friend's type; items with
        // another option pass for everyone.
        if (held.meta->option == game::ItemOption::friend_ && held.meta->friend_ != friendInfo->type) return;
        ui::ItemUI* cell = ui::ItemUI::BuildCount(held, cellSize, {-4, 4});
        items.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    if (cells.empty()) {
        // Close hides this object and no Board::Load follows on this path, so the board is shown
        // here to make the notice visible.
        Object().SetActive(true);
        if (engine::GameObject* o = notingInBag.Get()) o->SetActive(true);
        return;
    }
    Board::Load(cells, prefabPath, 10, 10, nullptr, -1);
}

bool MyItemBoard::OnClick(engine::GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::ItemUI>();
    if (!cell) return false;
    // A copy, separate from the cell's own info; Give therefore has to update the count in both.
    itemInfo = cell->info;
    if (engine::GameObject* popup = option.Get()) popup->SetActive(true);
    ItemStatus();
    return true;
}

// The range test comes first so that RowComplete is not asked for a fifth row once story has
// reached 4.
bool MyItemBoard::TicketUsable(const game::Friend& f) {
    return f.story <= 3 && !FriendInfo::RowComplete(f, f.story);
}

// Picks one of three answers: all four chapters finished, a chapter with quests still open, or a
// chapter whose quests are done but whose story has not been unlocked yet. The last two depend on
// the same RowComplete test as TicketUsable, so the words match what Give will do.
std::string MyItemBoard::TicketText(const game::Friend& f, bool english) {
    if (f.story > 3 || !FriendInfo::RowComplete(f, f.story)) {
        if (f.story > 3) return english ? "Already finshed all quests!" : "이미 모든 퀘스트를 완료했어요!";
        static const char* const enPrefix[4] = {"To get to the second story\n", "To get to the third story\n",
                                                "To get to the last story\n", "To complete all story\n"};
        static const char* const enLine[4] = {"The First Story\nAll Quest Complete\n\nPress the complete button!",
                                              "The Second Story\nAll Quest Complete\n\nPress the complete button!",
                                              "The Third Story\nAll Quest Complete\n\nPress the complete button!",
                                              "The Last Story\nAll Quest Complete\n\nPress the complete button!"};
        static const char* const koPrefix[4] = {"두 번째 이야기로\n갈 수 있도록\n", "세 번째 이야기로\n갈 수 있도록\n",
                                                "마지막 이야기로\n갈 수 있도록\n", "모든 이야기를\n완료 할 수 있도록\n"};
        static const char* const koLine[4] = {"첫 번째 이야기\n퀘스트 모두 완료\n\n완료버튼 꼭 누르기!",
                                              "두 번째 이야기\n퀘스트 모두 완료\n\n완료버튼 꼭 누르기!",
                                              "세 번째 이야기\n퀘스트 모두 완료\n\n완료버튼 꼭 누르기!",
                                              "마지막 이야기\n퀘스트 모두 완료\n\n완료버튼 꼭 누르기!"};
        const size_t s = static_cast<size_t>(f.story < 0 ? 0 : f.story);
        // Both tables are indexed by the current chapter: story 1 joins "To get to the third
        // story" with "The Second Story All Quest Complete", and story 3 ends with "To complete
        // all story".
        return english ? std::string(enPrefix[s]) + enLine[s] : std::string(koPrefix[s]) + koLine[s];
    }
    return english ? "You have to click complete btn first!" : "완료된 이야기를 먼저 들어주세요!";
}

engine::GameObject* MyItemBoard::StatusText(const char* name) const {
    engine::GameObject* holder = status.Get();
    return holder ? holder->Find(name) : nullptr;
}

// Shows either the words or the five values, switching the other off each time, since the same
// popup serves both kinds of item and would otherwise keep what the previous one showed.
void MyItemBoard::ItemStatus() {
    if (!itemInfo.meta || !friendInfo) return;
    const game::ItemMeta& meta = *itemInfo.meta;
    if (engine::GameObject* o = itemImage.Get())
        if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(game::PathBuilder::BuildPath(meta.option, meta.type));
    engine::GameObject* func = funcText.Get();
    engine::GameObject* values = status.Get();
    if (IsTicket(itemInfo)) {
        if (values) values->SetActive(false);
        if (func) func->SetActive(true);
        engine::SetText(func, TicketText(*friendInfo, English()));
        return;
    }
    if (values) values->SetActive(true);
    if (func) func->SetActive(false);
    const game::Status& add = meta.status;
    engine::SetText(StatusText("HappinessText"), "+" + std::to_string(add.happiness));
    engine::SetText(StatusText("CuriosityText"), "+" + std::to_string(add.curiosity));
    engine::SetText(StatusText("CourageText"), "+" + std::to_string(add.courage));
    engine::SetText(StatusText("ConsiderText"), "+" + std::to_string(add.consider));
    engine::SetText(StatusText("ConfidenceText"), "+" + std::to_string(add.confidence));
}

// Spends one piece of the chosen item. The effect on the friend comes first, then the inventory,
// then the display, so the final LoadStatus reads values that are already raised.
void MyItemBoard::Give() {
    if (!itemInfo.meta || !friendInfo) return;
    const game::ItemType type = itemInfo.meta->type;
    if (IsTicket(itemInfo)) {
        // Leaves before the subtraction below, so a ticket that would finish nothing is not used
        // up.
        if (!TicketUsable(*friendInfo)) return;
        friendInfo->QuestAllDone();
        // Quests have changed as well as values, so the whole profile is loaded again; for other
        // items the LoadStatus at the end is enough.
        if (FriendInfo* profile = friendInfoObj.Get()) profile->Load(friendInfo);
        if (engine::GameObject* popup = option.Get()) popup->SetActive(false);
    } else {
        Singleton<game::MyFrdMng>::Instance().Value().GiveItem(friendInfo->type, itemInfo);
    }
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.Sub(type, 1);
    const int left = inventory.CountItem(type);
    engine::GameObject* cell = nullptr;
    const std::string name(game::Name(type));
    for (engine::GameObject* page : boards)
        if ((cell = page->Find(name))) break;
    // With 3 held, giving one leaves 2: the label, the cell's info and the chosen copy all become
    // 2, and the pages stay as they are. Giving the last piece, or finding no cell, rebuilds the
    // list instead, which drops the used-up item.
    if (left > 0 && cell) {
        engine::SetText(cell->Find("count"), std::to_string(left));
        if (auto* ui = cell->GetComponent<ui::ItemUI>()) ui->info.cnt = left;
        itemInfo.cnt = left;
    } else {
        Close();
        Load(friendInfo);
    }
    if (FriendInfo* profile = friendInfoObj.Get()) profile->LoadStatus();
}

void MyItemBoard::OptionClose() {
    if (engine::GameObject* popup = option.Get()) popup->SetActive(false);
}

void MyItemBoard::Close() {
    // Named with its class because this method overrides it; an unqualified call would recurse.
    Board::Close();
    items.clear();
    OptionClose();
    Object().SetActive(false);
}

}  // namespace villa
