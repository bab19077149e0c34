#pragma once
// One visit under the berry tree: the two invited friends arrive, the player picks whom to talk with,
// sets the table, serves it in the timing game, and the talk follows. Hunger lines come while the
// table is empty; the pause panel only lies over the visit.

#include <array>
#include <memory>
#include <string>

#include "core/Friend.h"
#include "engine/Component.h"
#include "town/BackOption.h"
#include "ui/Ref.h"

namespace game {
class InputController;
}
namespace ui {
class Movement;
class MyBerry;
}  // namespace ui

namespace tree {

class TreeBubble;
class TreeGame;
class TreeMng;

class TreeBoard : public engine::ComponentOf<TreeBoard> {
public:
    // Where "Friends" waits out of sight between visits.
    static constexpr engine::Vec2 kFriendsAway{1005, 408};

    ui::Ref<TreeMng> treeMng;
    ui::Ref<game::InputController> input;
    ui::Ref<TreeGame> treeGame;       // on "RythmGame"
    engine::ObjectId btnBasket;       // "BtnBasket"
    ui::Ref<TreeBubble> treeBubble;   // on "Bubble"
    ui::Ref<ui::Movement> friends;    // "Friends", images 0 and 1
    ui::Ref<ui::MyBerry> myBerry;     // "MyBerry"
    engine::ObjectId chooseFriend;    // "ChooseFriend", buttons 0 and 1 with the names
    engine::ObjectId pause;           // "Pause"
    engine::ObjectId pauseBtn;        // "BtnPause"
    std::array<std::string, 5> give;  // the hunger lines
    std::shared_ptr<game::Friend> f1, f2;
    bool giveMe = false;

    void Init(TreeMng& mng);
    // The two friends come to the tree (TreeFriendSelect's invitation).
    void SetFriend(std::shared_ptr<game::Friend> first, std::shared_ptr<game::Friend> second);
    void SetFriendName(const std::string& a, const std::string& b);
    // The name buttons: 0 talks with the first friend, 1 with the second.
    void ChooseFriend(int f);
    void CheckTable();
    void GiveMe();
    void Pause();
    void Play();
    // The talk has ended.
    void Done();
    void Close();

private:
    engine::Routine Arrive();
    engine::Routine HungerCheck();
    engine::Routine HidePrompt(int pick, std::string line);
    void SetBack(game::BackOption mode, void (TreeBoard::*action)());
    engine::GameObject* Child(const char* name) const;
    engine::RoutineHandle arrival;
    engine::RoutineHandle hunger;
};

}  // namespace tree
