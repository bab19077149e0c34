#pragma once
// The villa's friend list: every friend the player's star level admits, a met friend by its face (a
// touch opens its profile and the item board), one not met yet by a dark face with how many of its
// items the player holds out of the ten that call it.

#include <string>
#include <vector>

#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class FriendUI;
}

namespace villa {

class FriendInfo;
class MyItemBoard;

class MyFriendsBoard : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/villa/PagesMyFriends";

    std::vector<ui::Ref<ui::FriendUI>> friends;
    // From scene data: "friendInfo" ("../FriendInfo") and "itemBoard" ("../ItemBoard").
    ui::Ref<FriendInfo> friendInfo;
    ui::Ref<MyItemBoard> itemBoard;
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MyFriendsBoard>(*this); }
    void Configure(const engine::ComponentData& data) override;

    // Builds the list again from the star level, the roster and the items held.
    void Load();
    // A touch on a met friend's face opens its profile and the item board; a dark face does nothing.
    bool OnClick(engine::GameObject& hit) override;
    // Closes the profile and the item board.
    void CharClose();
};

}  // namespace villa
