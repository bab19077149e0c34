/*
 * Runs one conversation as a step counter. Init loads the talk and starts the berries, but nothing
 * is said until TreeGame calls ShowBubbles; after that, touches and the two answer buttons call it
 * again, and process says which step is due. Each spoken line locks canNext for a second, so a
 * touch cannot skip it. Finish pays the reward if there is one, then EndAfter marks the talk as
 * over and tells the board.
 */
#include "tree/TreeBubble.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "tree/TreeBoard.h"

namespace tree {

using engine::GameObject;
using game::Singleton;

namespace {

game::Language Shown() {
    return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English ? game::Language::English
                                                                                              : game::Language::Korean;
}

constexpr int kReply = 3;
constexpr int kAnswers = 2;

}  // namespace

engine::Text* TreeBubble::TextOf(int child) const {
    GameObject* o = Object().Child(child);
    return o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void TreeBubble::Say(int child, const std::string& line) {
    GameObject* o = Object().Child(child);
    if (!o) return;
    o->SetActive(true);
    if (engine::Text* t = TextOf(child)) t->SetText(line);
}

// The fields come before Read, which picks the talk by info and talk. Any side but 1 means bubble
// 0. The answer in option is left alone here; Close is what returns it to 0.
void TreeBubble::Init(int side, std::shared_ptr<game::Friend> friendInfo, int which) {
    board = ui::Ref<TreeBoard>::On(Object().Parent());
    Object().SetActive(true);
    pos = side == 1 ? 1 : 0;
    info = std::move(friendInfo);
    talk = which;
    process = 0;
    canNext = isClicked = isLast = false;
    Read();
    MakeBerry();
}

// Empties the old talk first, so that each early return leaves b unset and ShowBubbles ends
// without a reward instead of repeating the last friend's lines.
void TreeBubble::Read() {
    b.reset();
    talks.clear();
    answ[0].clear();
    answ[1].clear();
    if (!info) return;
    const game::Language language = Shown();
    read = TreeTalk::Load(info->type, language);
    if (read.empty()) return;  // the loader said why
    const int chapter = TreeTalk::ChapterOf(info->story);
    for (const Talk& t : read)
        if (t.level == chapter && t.option == talk) {
            b = t;
            break;
        }
    if (!b) {
        engine::Log::Error("tree talk: " + TreeTalk::PathOf(info->type, language) + ".json has no talk for chapter " +
                           std::to_string(chapter) + " option " + std::to_string(talk) + "; the talk ends without a reward");
        return;
    }
    talks = b->Lines();
    answ[0] = b->Replies(0);
    answ[1] = b->Replies(1);
}

// With T lines and A replies, process is 0 to T-1 for the lines, T for the answer panel and T+1
// onward for the replies. With T = 2 and A = 3: lines at 0 and 1, the panel at 2, replies at 3, 4
// and 5, the last one together with the reward.
void TreeBubble::ShowBubbles() {
    canNext = false;
    if (!b || talks.empty() || answ[option].empty()) {
        // Nothing to say: the friend only smiles, and the visit goes on without a reward.
        if (!isLast) Finish(false);
        return;
    }
    const int T = static_cast<int>(talks.size());
    const int A = static_cast<int>(answ[option].size());
    if (process < T) {
        Say(pos, talks[process]);
        ++process;
        waitRoutine = StartRoutine(AllowNextAfter(1));
    } else if (process == T) {
        // process stays at T and canNext stays false, so touches do nothing until an answer button
        // moves the count to T+1.
        if (GameObject* speech = Object().Child(pos)) speech->SetActive(false);
        if (GameObject* panel = Object().Child(kAnswers)) {
            panel->SetActive(true);
            for (int i = 0; i < 2 && i < panel->ChildCount(); ++i)
                if (auto* t = panel->Child(i)->GetComponentInChildren<engine::Text>(true)) t->SetText(b->answ[i]);
        }
    } else if (process == T + 1) {
        if (GameObject* panel = Object().Child(kAnswers)) panel->SetActive(false);
        Say(kReply, answ[option][0]);
        ++process;
        waitRoutine = StartRoutine(AllowNextAfter(1));
    } else if (process < T + A) {
        Say(kReply, answ[option][process - T - 1]);
        ++process;
        waitRoutine = StartRoutine(AllowNextAfter(1));
    } else {
        // A single reply was already said at T+1, so process arrives as T+2, index 1 is past the
        // end and only the reward is left. With two or more, the last reply is said here.
        if (process - T - 1 < A) Say(kReply, answ[option][process - T - 1]);
        Finish(true);
    }
}

void TreeBubble::Finish(bool rewarded) {
    if (rewarded && info) {
        const int quest = info->IsQuest(game::QuestType::Tree);
        if (quest != -1) info->QuestDone(quest);
        if (GameObject* happy = Object().Find("Happy"))
            if (GameObject* label = happy->Child(pos)) {
                // Kept so that ClearHappy can find the label, also when Close comes before the two
                // seconds are over.
                happyText = label->Id();
                label->SetActive(true);
                if (auto* t = label->GetComponentInChildren<engine::Text>(true))
                    t->SetText(Shown() == game::Language::English ? "+5 happiness" : "행복 +5");
            }
        info->AddHappiness(kHappiness);
        StartRoutine(ClearHappyAfter(2));
    } else {
        Say(pos, "...");
    }
    StartRoutine(EndAfter(0.5));
}

engine::Routine TreeBubble::AllowNextAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    canNext = true;
}

engine::Routine TreeBubble::ClearHappyAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    ClearHappy();
}

void TreeBubble::ClearHappy() {
    GameObject* o = happyText.Get();
    if (!o) return;
    if (auto* t = o->GetComponentInChildren<engine::Text>(true)) t->SetText("");
    o->SetActive(false);
}

engine::Routine TreeBubble::EndAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    // Both flags are set before the board is told, so the talk already counts as over while Done
    // runs.
    isLast = true;
    canNext = true;
    if (TreeBoard* visit = board.Get()) visit->Done();
}

void TreeBubble::SelectOption0() {
    option = 0;
    ++process;
    ShowBubbles();
}

void TreeBubble::SelectOption1() {
    option = 1;
    ++process;
    ShowBubbles();
}

bool TreeBubble::OnClick(GameObject& hit) {
    if (isClicked || !canNext) return false;
    if (hit.GetComponent<engine::Button>()) return false;
    // Stays set after the closing touch, so no further touch is taken until Init or Close clears
    // it; ordinary steps clear it again below.
    isClicked = true;
    if (isLast) {
        if (GameObject* reply = Object().Child(kReply)) reply->SetActive(false);
        if (GameObject* speech = Object().Child(pos)) speech->SetActive(false);
        canNext = false;
        return true;
    }
    StopRoutine(waitRoutine);
    ShowBubbles();
    isClicked = false;
    return true;
}

void TreeBubble::MakeBerry() {
    StopRoutine(berryRoutine);
    berryRoutine = StartRoutine(BerryRoutine());
}

// Endless until stopped: a berry drops every 5 seconds and is removed 5 seconds later, so about
// one is there at a time.
engine::Routine TreeBubble::BerryRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(5);
        GameObject* berry = engine::World::Get().Instantiate("prefab/tree/Berry", ObjectPtr());
        if (!berry) co_return;
        berry->SetLocalPosition(engine::Vec2{static_cast<float>(engine::Random::Range(-396, 396)),
                                             static_cast<float>(engine::Random::Range(180, 835))});
        StartRoutine(RemoveAfter(berry->Id(), 5));
    }
}

engine::Routine TreeBubble::RemoveAfter(engine::ObjectId berry, double seconds) {
    co_await engine::WaitSeconds(seconds);
    if (GameObject* o = berry.Get()) engine::World::Get().Destroy(o);
}

void TreeBubble::Close() {
    // Needed here because the stop below also ends ClearHappyAfter, which would leave the reward
    // label showing.
    ClearHappy();
    process = 0;
    option = 0;
    // The berry drop, each berry's time, the pending line and the talk's end all stop with it.
    StopAllRoutines();
    for (int i = 0; i <= kReply; ++i)
        if (GameObject* c = Object().Child(i)) c->SetActive(false);
    // From the last child down, so that removing one cannot shift the index of those still to go.
    for (int i = Object().ChildCount() - 1; i >= kFirstBerry; --i) engine::World::Get().Destroy(Object().Child(i));
    canNext = isClicked = isLast = false;
    b.reset();
    // The talk's touch area goes too, or it would lie over the friend choice of the next visit.
    Object().SetActive(false);
}

}  // namespace tree
