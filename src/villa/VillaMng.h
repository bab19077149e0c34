#pragma once
// The villa scene's controller: builds the friend list, readies the profile and the item board, runs the
// first-play tutorial's villa steps, and gives the back key the closing of an open profile.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
class StarShow;
}

namespace villa {

class FriendInfo;
class MyFriendsBoard;
class MyItemBoard;
class VillaTutorial;

class VillaMng : public engine::ComponentOf<VillaMng>, public game::BackKeyScreen {
public:
    // "back": the back key closes an open profile and opens the map.
    game::BackOption back = game::BackOption::MapWithAction;
    // From scene data, each by default where the villa scene has it.
    ui::Ref<MyFriendsBoard> myFriendsBoard;  // "myFriendsBoard": "FriendsBoard"
    ui::Ref<FriendInfo> friendInfo;          // "friendInfo": "FriendInfo"
    ui::Ref<MyItemBoard> myItemBoard;        // "myItemBoard": "ItemBoard"
    ui::Ref<VillaTutorial> tutorial;         // "tutorial": "Tutorial"
    ui::Ref<ui::StarShow> starShow1;         // "starShow1": the star with its counts, "StarShow"
    ui::Ref<ui::StarShow> starShow2;         // "starShow2": the friend list's star, "FriendsBoard/StarShow"
    ui::Ref<ui::MyBerry> myBerry;            // "myBerry": the berry counter, "MyBerry"

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;

    // The back key's action and the profile's close button: closes the profile and the item board.
    void Close();
};

}  // namespace villa
