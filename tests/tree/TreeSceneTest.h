#pragma once
// The fixture of the berry tree's tests: the game's state booted in a fresh data folder, in Korean, with
// every help seen, five friends met with stories read (Rabbit 1, Dog 2, Deer 4 and away at the babysitter job,
// Lesser 3, Dog6 none), a basket of two Americanos, two cafe lattes, two chocolate cakes and one
// strawberry cake, and the tree scene loaded into a world stepped by hand.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "content/MenuTypes.h"
#include "core/GameTest.h"
#include "engine/World.h"

namespace tree {
class TreeGame;
class TreeBubble;
}

namespace tree::test {

class TreeSceneTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void SetBasket(const std::map<game::MenuType, int>& menus);
    // A new world with the tree scene, after its first frame.
    void LoadTree();
    void Run(double seconds, double step = kStep);
    // Presses and releases the centre of the object at `path` and runs a frame; false when it is hidden
    // or something else is in front of it.
    bool Tap(const std::string& path);
    // The face of that friend on the friend choice.
    std::string Face(game::FriendType type) const;
    // Picks the two friends, invites them and waits for their names; talks with `talker` (0 or 1).
    void Invite(game::FriendType first, game::FriendType second, int talker);
    // Puts each menu on place `mat` (0 to 2) of its kind, through the basket board and its popup.
    void PutOnTable(const std::vector<std::pair<game::MenuType, int>>& menus);
    // Plays the serving game to its end with every tap on a smile held at the middle mark.
    void ServeTable();
    // The gauge's look: the number of its sprite, -1 when it shows none.
    int Gauge() const;
    bool Shown(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    int BasketCount(game::MenuType type) const;

    static constexpr double kStep = 1.0 / 60;
    static constexpr const char* kBoard = "Tree/Board/";

    std::unique_ptr<engine::World> world;
    TreeGame* game = nullptr;
    TreeBubble* bubble = nullptr;
};

}  // namespace tree::test
