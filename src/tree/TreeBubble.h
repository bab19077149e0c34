#pragma once
// The talk under the tree: once the table is served, the chosen friend says its lines a second apart,
// the player picks one of two answers, the friend replies, and the talk ends with +5 happiness and one
// more count on the friend's tree quest. While a talk is readied or running, berries drop from the tree.
//
// Children: 0 and 1 the speech bubbles of the friends on the left and the right, 2 the answer panel
// (buttons 0 and 1 with the answers), 3 the reply bubble, "Happy" (labels 0 and 1, shown with the reward),
// then the berries.

#include <memory>
#include <string>
#include <vector>

#include "core/Friend.h"
#include "engine/Component.h"
#include "tree/TreeTalk.h"
#include "ui/Ref.h"

namespace engine {
class Text;
}

namespace tree {

class TreeBoard;

class TreeBubble : public engine::ComponentOf<TreeBubble> {
public:
    static constexpr int kFirstBerry = 5;  // the berries come after the fixed children
    static constexpr int kHappiness = 5;

    ui::Ref<TreeBoard> board;
    engine::ObjectId happyText;
    int pos = 0;
    std::shared_ptr<game::Friend> info;
    int talk = 0;
    std::vector<Talk> read;
    std::optional<Talk> b;  // the talk chosen; none when the friend's file has none
    std::vector<std::string> talks;
    std::vector<std::string> answ[2];
    int process = 0;
    int option = 0;
    bool canNext = false;
    bool isClicked = false;
    bool isLast = false;

    // Readies the talk of `friendInfo` in bubble `side` (0 or 1), talk `which` (0 to 2) of its chapter,
    // and starts the berry drop; shows nothing of the talk yet.
    void Init(int side, std::shared_ptr<game::Friend> friendInfo, int which);
    void Read();
    // The next step of the talk.
    void ShowBubbles();
    void SelectOption0();
    void SelectOption1();
    // A touch on the talk moves it on, once its line has been shown for a second.
    bool OnClick(engine::GameObject& hit) override;
    void MakeBerry();
    void Close();

private:
    engine::Routine BerryRoutine();
    engine::Routine RemoveAfter(engine::ObjectId berry, double seconds);
    engine::Routine AllowNextAfter(double seconds);
    engine::Routine ClearHappyAfter(double seconds);
    engine::Routine EndAfter(double seconds);
    void Say(int child, const std::string& line);
    void ClearHappy();
    void Finish(bool rewarded);
    engine::Text* TextOf(int child) const;
    engine::RoutineHandle waitRoutine;
    engine::RoutineHandle berryRoutine;
};

}  // namespace tree
