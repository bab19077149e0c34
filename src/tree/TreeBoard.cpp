/*
 * Takes one visit through its stages: SetFriend starts the arrival, Arrive ends by showing the
 * names, ChooseFriend opens the talk and starts the hunger lines, and Close puts everything back
 * for the next visit. Init must come first, since it finds the child objects the other methods
 * use. Waiting is done in routines, which look their objects up again after a pause because these
 * may be gone by then. The back key's action follows the stage, through SetBack.
 */
#include "tree/TreeBoard.h"

#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/SettingMng.h"
#include "content/PathBuilder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "town/InputController.h"
#include "tree/TreeBubble.h"
#include "tree/TreeGame.h"
#include "tree/TreeMng.h"
#include "ui/Movement.h"
#include "ui/MyBerry.h"

namespace tree {

using engine::GameObject;
using game::Singleton;

namespace {

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

void SetInteractable(engine::ObjectId id, bool on) {
    if (GameObject* o = id.Get())
        if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(on);
}

// The first text at or below the object.
engine::Text* TextIn(GameObject* o) { return o ? o->GetComponentInChildren<engine::Text>(true) : nullptr; }

}  // namespace

GameObject* TreeBoard::Child(const char* name) const { return Object().Find(name); }

void TreeBoard::Init(TreeMng& mng) {
    treeMng = &mng;
    if (English())
        give = {"It would be ni\n-ce to talk wit\n-h some food!", "I love having dessert!", "I got hungry at this time.",
                "I like coffee and sweet things!", "I'm so hungry..."};
    else
        give = {"먹으면서 얘기하면 좋을 것 같아!", "카페에 가서 디저트 먹는 게 너무 좋아!", "이 시간만 되면 배고파지더라.",
                "커피도 좋고 달달한 것도 좋아!", "배고파서 아무 생각도 안 나..."};
    input = engine::World::Get().FindFirst<game::InputController>(true);
    auto find = [&](const char* name) {
        GameObject* o = Child(name);
        return o ? o->Id() : engine::ObjectId{};
    };
    treeGame = ui::Ref<TreeGame>::On(Child("RythmGame"));
    btnBasket = find("BtnBasket");
    treeBubble = ui::Ref<TreeBubble>::On(Child("Bubble"));
    friends = ui::Ref<ui::Movement>::On(Child("Friends"));
    myBerry = ui::Ref<ui::MyBerry>::On(Child("MyBerry"));
    chooseFriend = find("ChooseFriend");
    pause = find("Pause");
    pauseBtn = find("BtnPause");
    SetBack(game::BackOption::MapWithAction, nullptr);
    Show(chooseFriend, false);
    Show(pause, false);
    Show(pauseBtn, false);
    // The table is set only once the friends have come and one of them is chosen.
    SetInteractable(btnBasket, false);
    if (ui::MyBerry* berry = myBerry.Get()) berry->ShowBerry();
}

// Sets what the back key does. A null `action` stands for closing the visit through TreeMng;
// otherwise the given method of this board is called.
void TreeBoard::SetBack(game::BackOption mode, void (TreeBoard::*action)()) {
    game::InputController* in = input.Get();
    if (!in) return;
    if (action) {
        // The controller keeps the action, so it captures a reference that is checked at each call
        // rather than a bare pointer to a board that may no longer exist.
        const ui::Ref<TreeBoard> self(this);
        in->action = [self, action] {
            if (TreeBoard* b = self.Get()) (b->*action)();
        };
    } else {
        // The visit's close: through the scene's controller.
        const ui::Ref<TreeMng> mng = treeMng;
        in->action = [mng] {
            if (TreeMng* m = mng.Get()) m->Close();
        };
    }
    in->back = mode;
}

void TreeBoard::SetFriend(std::shared_ptr<game::Friend> first, std::shared_ptr<game::Friend> second) {
    // A visit needs both friends; with one missing, nothing changes, not even the back key.
    if (!first || !second) return;
    SetBack(game::BackOption::OnlyAction, &TreeBoard::Pause);
    Show(pauseBtn, true);
    f1 = std::move(first);
    f2 = std::move(second);
    SetInteractable(btnBasket, false);
    if (ui::Movement* m = friends.Get()) {
        GameObject& group = m->Object();
        const std::shared_ptr<game::Friend> both[2] = {f1, f2};
        for (int i = 0; i < 2 && i < group.ChildCount(); ++i)
            if (auto* img = group.Child(i)->GetComponent<engine::Image>())
                img->SetSprite(game::PathBuilder::BuildPath(both[i]->type, "base/"));
    }
    // Both friends gain half a point for coming, whichever of them is chosen to talk.
    f1->AddFriendship(0.5f);
    f2->AddFriendship(0.5f);
    // An arrival still under way is ended first, so that two routines never move the same group.
    StopRoutine(arrival);
    arrival = StartRoutine(Arrive());
}

engine::Routine TreeBoard::Arrive() {
    ui::Movement* m = friends.Get();
    if (!m) co_return;
    // The walk has two legs: sideways at the current height, then down to the tree. From the
    // waiting place that is (1005, 408) to (0, 408) to (0, 10). A false result means the leg did
    // not finish, and the names are then not shown.
    const engine::Vec2 from = m->Object().LocalPosition();
    const bool walked = co_await m->MoveTo({0, from.y}, 0.5f);
    if (!walked) co_return;
    m = friends.Get();
    if (!m) co_return;
    const bool settled = co_await m->MoveTo({0, 10}, 0.7f);
    // Close clears both friends, so they are checked again before their names are read.
    if (!settled || !f1 || !f2) co_return;
    if (English()) SetFriendName(game::FriendMng::GetEngName(f1->type), game::FriendMng::GetEngName(f2->type));
    else SetFriendName(f1->name, f2->name);
}

void TreeBoard::SetFriendName(const std::string& a, const std::string& b) {
    GameObject* panel = chooseFriend.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (engine::Text* t = TextIn(panel->Find("0"))) t->SetText(a);
    if (engine::Text* t = TextIn(panel->Find("1"))) t->SetText(b);
}

void TreeBoard::ChooseFriend(int f) {
    if (!f1 || !f2) return;
    Show(chooseFriend, false);
    SetInteractable(btnBasket, true);
    // Picks one of three talks, numbered 0 to 2.
    const int talk = engine::Random::Range(0, 3);
    CheckTable();
    // Any `f` other than 0 counts as the second friend, so the bubble and the friend passed always
    // match.
    if (TreeBubble* bubble = treeBubble.Get()) bubble->Init(f == 0 ? 0 : 1, f == 0 ? f1 : f2, talk);
}

void TreeBoard::CheckTable() {
    // Restarting instead of adding keeps a single hunger loop, however often this is called.
    StopRoutine(hunger);
    hunger = StartRoutine(HungerCheck());
}

// While `giveMe` is false the loop first waits 3 seconds and sets it; after that it speaks every 7
// seconds. From a fresh start the lines come at about 3, 10 and 17 seconds. The table is checked
// on each pass, so once the game is ready no further line appears.
engine::Routine TreeBoard::HungerCheck() {
    for (;;) {
        const TreeGame* game = treeGame.Get();
        if (!game || game->IsReady()) co_return;
        if (!giveMe) {
            co_await engine::WaitSeconds(3);
            giveMe = true;
            continue;
        }
        GiveMe();
        co_await engine::WaitSeconds(7);
    }
}

void TreeBoard::GiveMe() {
    TreeBubble* bubble = treeBubble.Get();
    if (!bubble) return;
    // The speaker, bubble child 0 or 1, and the line, one of five, are drawn independently, so
    // either friend may say any line.
    const int pick = engine::Random::Range(0, 2);
    const std::string& line = give[engine::Random::Range(0, 5)];
    GameObject* speech = bubble->Object().Child(pick);
    if (!speech) return;
    if (engine::Text* t = TextIn(speech)) t->SetText(line);
    speech->SetActive(true);
    StartRoutine(HidePrompt(pick, line));
}

// Clears a hunger line after 3 seconds, which leaves about 4 seconds of quiet before the next. The
// line is taken by value because the routine outlives the caller's reference, and its text serves
// as the mark that the bubble still shows this very line.
engine::Routine TreeBoard::HidePrompt(int pick, std::string line) {
    co_await engine::WaitSeconds(3);
    TreeBubble* bubble = treeBubble.Get();
    GameObject* speech = bubble ? bubble->Object().Child(pick) : nullptr;
    engine::Text* t = TextIn(speech);
    // A talk that began in the meantime owns the bubble now.
    if (!speech || !t || t->GetText() != line) co_return;
    speech->SetActive(false);
    t->SetText("");
}

// Swaps the button for the panel and makes Play the back key's action, as Play does in reverse, so
// repeated presses switch between the two. The visit's routines run on meanwhile.
void TreeBoard::Pause() {
    Show(pauseBtn, false);
    Show(pause, true);
    SetBack(game::BackOption::OnlyAction, &TreeBoard::Play);
}

void TreeBoard::Play() {
    Show(pauseBtn, true);
    Show(pause, false);
    SetBack(game::BackOption::OnlyAction, &TreeBoard::Pause);
}

// The back key leaves the tree again instead of pausing. The friends stay until Close.
void TreeBoard::Done() {
    SetBack(game::BackOption::MapWithAction, nullptr);
    Show(pauseBtn, false);
    Show(pause, false);
}

void TreeBoard::Close() {
    SetBack(game::BackOption::MapWithAction, nullptr);
    Show(pause, false);
    Show(pauseBtn, false);
    Show(chooseFriend, false);
    // The arrival, the hunger lines and their pending hides end with the visit.
    StopAllRoutines();
    // The routines are already stopped here, so ending the walk cannot let Arrive go on to its
    // second leg and pull the friends back from their waiting place.
    if (ui::Movement* m = friends.Get()) {
        m->MoveDone();
        m->Object().SetLocalPosition(kFriendsAway);
    }
    if (TreeBubble* bubble = treeBubble.Get()) bubble->Close();
    if (TreeGame* game = treeGame.Get()) game->Close();
    SetInteractable(btnBasket, false);
    // With the friends cleared, ChooseFriend does nothing until SetFriend brings the next pair.
    f1.reset();
    f2.reset();
}

}  // namespace tree
