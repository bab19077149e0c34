/*
 * Fills the friend pages from the star record, the roster and the inventory, then passes a chosen
 * friend on to two other boards. Load builds one cell for each type the star record yields and
 * hands the cells to Board::Load for paging. OnClick takes the friend from the touched cell and
 * gives it to the profile first, then to the item board.
 */
#include "villa/MyFriendsBoard.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "ui/FriendUI.h"
#include "ui/SceneField.h"
#include "villa/FriendInfo.h"
#include "villa/MyItemBoard.h"

namespace villa {

using game::Singleton;

void MyFriendsBoard::Configure(const engine::ComponentData& data) {
    friendInfo = ui::RefField<FriendInfo>(data, "friendInfo", "../FriendInfo");
    itemBoard = ui::RefField<MyItemBoard>(data, "itemBoard", "../ItemBoard");
}

void MyFriendsBoard::Load() {
    isClicked = false;
    friends.clear();
    Board::Close();
    const game::MyFrd& roster = Singleton<game::MyFrdMng>::Instance().Value();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<engine::GameObject*> cells;
    // The roster decides the cell: a type it has is built with its friend, another with the held
    // item count, for example 4.
    Singleton<game::StoreMng>::Instance().Value().Star().ForEach([&](game::FriendType type) {
        ui::FriendUI* cell = roster.Has(type) ? ui::FriendUI::BuildFace(roster.Get(type))
                                              : ui::FriendUI::BuildDarkFace(type, inventory.CountItem(type));
        friends.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    Board::Load(cells, prefabPath, 52, 118, nullptr, -1);
}

bool MyFriendsBoard::OnClick(engine::GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::FriendUI>();
    if (!cell) return false;
    // A cell without a friend still answers true, though nothing opens.
    if (!cell->info) return true;
    // Raised around the two loads, so a touch arriving while they run is turned away.
    isClicked = true;
    if (FriendInfo* profile = friendInfo.Get()) profile->Load(cell->info);
    if (MyItemBoard* items = itemBoard.Get()) items->Load(cell->info);
    isClicked = false;
    return true;
}

void MyFriendsBoard::CharClose() {
    if (FriendInfo* profile = friendInfo.Get()) profile->Close();
    if (MyItemBoard* items = itemBoard.Get()) items->Close();
}

}  // namespace villa
