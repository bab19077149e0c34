/*
 * Runs one round of a tapping contest: StartFind settles who holds the rope, GameSet starts a
 * timed loop that lifts the rope, and BtnClicked lowers it until a pull would take it to kOut or
 * beyond. EndGame then stops the loop and disables the buttons, and after kRevealSeconds GetChar
 * hides the game and hands the friend to one of two talks, chosen by whether MyFrdMng already has
 * that friend. The running flag gates the pulls, and Close has to undo what a round changed, since
 * the same object serves the next one.
 */
#include "find/FindGame.h"

#include "base/Singleton.h"
#include "content/EnumNames.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "find/FindConChk.h"
#include "find/GetCharConver.h"
#include "find/GetCharExist.h"

namespace find {

using game::Singleton;

namespace {

engine::GameObject* Sibling(const engine::GameObject& o, const char* name) {
    return o.Parent() ? o.Parent()->Find(name) : nullptr;
}

}  // namespace

void FindGame::Awake() {
    if (engine::GameObject* r = Rope()) r->SetLocalPosition(engine::Vec2{0, kTop});
}

FindConChk* FindGame::Find() const { return Object().GetComponentInParent<FindConChk>(); }

engine::GameObject* FindGame::Rope() const { return Object().Find("Rope"); }

float FindGame::RopeY() const {
    engine::GameObject* r = Rope();
    return r ? r->LocalPosition().y : kTop;
}

void FindGame::StartFind(std::optional<game::FriendType> who) {
    isTutorial = Singleton<game::SettingMng>::Instance().Value().IsTutorial();
    if (isTutorial)
        if (engine::GameObject* tuto = Sibling(Object(), "Tutorial")) {
            for (int i : {3, 7})
                if (i < tuto->ChildCount()) tuto->Child(i)->SetActive(false);
            if (4 < tuto->ChildCount()) tuto->Child(4)->SetActive(true);
        }
    Object().SetActive(true);
    // The give-up button comes back with each game; the tutorial's free games cannot be given up.
    if (engine::GameObject* giveUp = Object().Find("BtnGiveUp")) giveUp->SetActive(!isTutorial);
    if (!who) {
        auto picked = Singleton<game::FriendMng>::Instance().RandomPick();
        // The draw can fail after the game was already shown, so Close hides it again; GameSet is
        // not reached and no find time starts.
        if (!picked) {
            engine::Log::Error("find_scene: the star level lists no friend to find");
            Close();
            return;
        }
        who = picked->Type();
    }
    charac = who;
    if (engine::GameObject* face = Object().Find("Rope/Friend"))
        if (auto* image = face->GetComponent<engine::Image>()) image->SetSprite(ropefriends + std::string(game::Name(*charac)));
    GameSet();
}

void FindGame::GameSet() {
    // A loop left from an earlier start is stopped first, since two at once would lift the rope
    // twice as fast.
    StopRoutine(countRoutine);
    Singleton<game::TimeMng>::Instance().Value().StartFindTime();
    running = true;
    countRoutine = StartRoutine(CountDown());
}

engine::Routine FindGame::CountDown() {
    while (true) {
        if (engine::GameObject* r = Rope()) {
            const float y = r->LocalPosition().y;
            if (y < kTop) r->SetLocalPosition(engine::Vec2{0, y + move});
        }
        // At difficulty 1 the rope rises by move once a second; at 2 the wait is half a second.
        co_await engine::WaitSeconds(1.0 / difficulty);
    }
}

void FindGame::BtnClicked() {
    if (!running) return;
    engine::GameObject* r = Rope();
    if (!r) return;
    const float y = r->LocalPosition().y - move;
    // With the default move of 50 and no rises between, 24 pulls leave the rope at -148.7, still
    // above -150; the 25th would give -198.7, so it ends the game without moving the rope.
    if (y > kOut) {
        r->SetLocalPosition(engine::Vec2{0, y});
        return;
    }
    EndGame();
    // The wait runs on the screen, which stays shown while the game closes.
    if (FindConChk* find = Find()) find->After(kRevealSeconds, [this] { GetChar(); });
}

void FindGame::EndGame() {
    running = false;
    StopRoutine(countRoutine);
    SetButtons(false);
    if (FindConChk* find = Find()) find->PickCost();
}

void FindGame::GetChar() {
    Close();
    if (!charac) return;
    auto found = Singleton<game::FriendMng>::Instance().Get(*charac);
    if (!found) {
        engine::Log::Error("find_scene: no friend " + std::string(game::Name(*charac)) + " in the catalogue");
        return;
    }
    engine::GameObject* parent = Object().Parent();
    if (!parent) return;
    if (Singleton<game::MyFrdMng>::Instance().Value().Has(*charac)) {
        if (auto* exist = parent->GetComponentInChildren<GetCharExist>(true)) exist->Conver(found);
    } else {
        if (auto* conver = parent->GetComponentInChildren<GetCharConver>(true)) conver->Conver(found);
    }
}

void FindGame::Close() {
    running = false;
    StopRoutine(countRoutine);
    Object().SetActive(false);
    // EndGame switched the buttons off; without this the next round could not be pulled.
    SetButtons(true);
    if (engine::GameObject* r = Rope()) r->SetLocalPosition(engine::Vec2{0, kTop});
}

void FindGame::SetButtons(bool interactable) {
    for (engine::Button* b : Object().GetComponentsInChildren<engine::Button>(true)) b->SetInteractable(interactable);
}

}  // namespace find
