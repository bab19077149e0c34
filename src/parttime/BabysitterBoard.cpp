/*
 * Runs the babysitting game, in which three babies have two bubbles each and bubble i belongs to
 * baby i / 2. StartGame resets a level and slides its banner through, after which BubbleOn keeps
 * taking a free bubble from bubbleChoice, giving it a wish and starting its time-out. Give settles
 * what the player hands over: GoodGive counts towards clear and frees the bubble, BadGive moves
 * the baby towards being out. A level ends in SuccessLevel, SuccessGame or FailGame, and all three
 * stop the spawner and the time-outs before going on.
 */
#include "parttime/BabysitterBoard.h"

#include <algorithm>

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/GameDone.h"
#include "town/InputController.h"
#include "ui/Movement.h"
#include "ui/SceneField.h"

namespace parttime {
void BabysitterBoard::Configure(const engine::ComponentData& data) {
    gameDone = ui::RefField<GameDone>(data, "gameDone", "/GameDone");
    // The field is optional; without it Init searches the world for a controller.
    if (data.Has("input")) input = ui::RefField<game::InputController>(data, "input", "");
}

int BabysitterBoard::FailItems(int lvl) {
    static constexpr std::array<int, 5> items{0, 1, 1, 2, 2};
    // Levels outside the table use its ends: 3 gives 2 items, and so does 7, clamped to 4.
    return items[static_cast<size_t>(std::clamp(lvl, 0, 4))];
}

void BabysitterBoard::Init() {
    if (!input)
        if (engine::World* world = engine::World::Current()) input = world->FindFirst<game::InputController>(true);
    SetBackAction(false);
    auto idOf = [this](const char* name) {
        engine::GameObject* o = Object().Find(name);
        if (!o) engine::Log::Error("babysitter_scene: no child '" + std::string(name) + "' under '" + Object().Path() + "'");
        return o ? o->Id() : engine::ObjectId{};
    };
    levelG = idOf("Level");
    info = idOf("Info");
    info2 = idOf("Info2");
    pause = idOf("Pause");
    success = idOf("Success");
    tuto = idOf("Tuto");
    if (!gameDone)
        if (engine::World* world = engine::World::Current()) gameDone = world->FindFirst<GameDone>(true);
    // One below the first target, because InitValue adds 1 at each level start: level 0 needs 15
    // good gives, level 1 needs 16.
    clear = 14;
    level = 0;
    isPause = false;
    isNew = false;
    if (GameDone* done = gameDone.Get()) done->Object().SetActive(false);
    Show(pause, false);
    Show(success, false);
    // The babies are the children of "Baby", in order; the bubbles and their pictures come in order below "Bubble".
    baby = {};
    if (engine::GameObject* babies = Object().Find("Baby"))
        for (int i = 0; i < babies->ChildCount() && i < kBabies; ++i) baby[static_cast<size_t>(i)] = babies->Child(i)->Id();
    bubble = {};
    stuff = {};
    if (engine::GameObject* bubbles = Object().Find("Bubble")) {
        size_t nb = 0, ns = 0;
        for (engine::GameObject* o : bubbles->Descendants()) {
            // Inner objects also named "Bubble" are skipped as containers; without this they would
            // take up places in the bubble array.
            if (o == bubbles || o->Name() == "Bubble") continue;
            if (o->Name() == "Stuff") {
                if (ns < stuff.size()) stuff[ns++] = o->Id();
            } else if (nb < bubble.size()) {
                bubble[nb++] = o->Id();
                o->SetActive(false);
            }
        }
        if (nb != bubble.size() || ns != stuff.size())
            engine::Log::Error("babysitter_scene: '" + bubbles->Path() + "' holds " + std::to_string(nb) + " bubbles and " +
                               std::to_string(ns) + " pictures, not 6 of each");
    }
    auto& setting = game::Singleton<game::SettingMng>::Instance().Value();
    // True once the tutorial has been shown. Otherwise the level waits behind the tutorial until
    // Tuto starts it.
    if (setting.BabyTuto()) {
        StartGame();
        return;
    }
    Show(levelG, false);
    Show(info, false);
    Show(info2, false);
    Show(tuto, true);
    setting.BabyTutoDone();
}

void BabysitterBoard::Tuto() {
    Show(tuto, false);
    Show(levelG, true);
    Show(info, true);
    StartGame();
}

void BabysitterBoard::InitValue() {
    // -1 marks a bubble without a wish. DestroyBubble leaves wishes in place, so they have to be
    // wiped here before the next level.
    bubbleStuff.fill(-1);
    for (int i = 0; i < kBubbles; ++i) StopWait(i);
    babyOut.fill(0);
    limits.fill(false);
    isNew = true;
    pausedBubbles.clear();
    if (level >= 2) limitItem = kIceCream;
    clearCnt = 0;
    clear += 1;
    // The pool of free bubbles, one digit for each index; a bubble is out of it from the moment it
    // is drawn until it is freed.
    bubbleChoice = "012345";
    for (int b = 0; b < kBabies; ++b) SetFace(b);
    if (level == 2) {
        Show(info2, true);
        Show(info, false);
    } else {
        Show(info2, false);
        Show(info, true);
    }
    if (engine::GameObject* banner = levelG.Get()) {
        if (engine::GameObject* label = banner->Find("LevelText"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(cafe::GameState::English() ? "Level " + std::to_string(level + 1) : std::to_string(level + 1) + " 단계");
        const engine::Vec2 at = banner->LocalPosition();
        // Starts the banner far to the left, from where StartGame slides it to 0 and
        // BabysitterStart on to 1500.
        banner->SetLocalPosition(engine::Vec2{-1500, at.y});
    }
}

void BabysitterBoard::StartGame() {
    StopSpawner();
    InitValue();
    MoveBanner(0, [this] { StartRoutine(BabysitterStart()); });
}

void BabysitterBoard::MoveBanner(float x, std::function<void()> done) {
    engine::GameObject* banner = levelG.Get();
    if (!banner) {
        // Without a banner the follow-up runs at once, so the level still starts.
        if (done) done();
        return;
    }
    auto* move = banner->GetComponent<ui::Movement>();
    if (!move) move = banner->AddComponent<ui::Movement>();
    const engine::Vec2 from = banner->LocalPosition();
    move->MoveStart(from, {x, from.y}, std::move(done), 2.0f);
}

engine::Routine BabysitterBoard::BabysitterStart() {
    co_await engine::WaitSeconds(1.5);
    MoveBanner(1500, [this] {
        Show(info, false);
        Show(info2, false);
        // Set before the spawner starts: if the game is paused at this moment BubbleOn ends at
        // once, and Play uses this flag to start it again.
        spawning = true;
        StartSpawner();
    });
}

void BabysitterBoard::StartSpawner() {
    StopSpawner();
    bubbleOn = StartRoutine(BubbleOn());
}

void BabysitterBoard::StopSpawner() {
    if (bubbleOn) StopRoutine(bubbleOn);
    bubbleOn = {};
}

engine::Routine BabysitterBoard::BubbleOn() {
    isNew = false;
    if (isPause) co_return;
    while (true) {
        co_await engine::WaitSeconds(BubbleInterval(level));
        // The wait stands at the top of the loop, so an empty pool costs one more interval instead
        // of spinning.
        if (bubbleChoice.empty()) continue;
        const int at = engine::Random::Range(0, static_cast<int>(bubbleChoice.size()));
        const int i = bubbleChoice[static_cast<size_t>(at)] - '0';
        // Taken out so the same bubble cannot be drawn again while it is in use.
        bubbleChoice.erase(static_cast<size_t>(at), 1);
        const int s = engine::Random::Range(0, kThings);
        const int b = i / 2;
        int wanted = s;
        // A baby gets one real wish for the limited item in a level. When it is drawn again the
        // bubble shows the same picture but its wish is kNoThing, so handing over that item does
        // not match it.
        if (s == limitItem) {
            if (limits[static_cast<size_t>(b)]) wanted = kNoThing;
            else limits[static_cast<size_t>(b)] = true;
        }
        bubbleStuff[static_cast<size_t>(i)] = wanted;
        ShowBubble(i, true);
        if (engine::GameObject* picture = stuff[static_cast<size_t>(i)].Get())
            if (auto* image = picture->GetComponent<engine::Image>()) image->SetSprite(stuffs, "bstuff" + std::to_string(s));
        StartWait(i);
    }
}

void BabysitterBoard::StartWait(int i) {
    // Stops the old time-out first, so a bubble has one running at most.
    StopWait(i);
    bubbleWait[static_cast<size_t>(i)] = StartRoutine(BubbleWait(i));
}

void BabysitterBoard::StopWait(int i) {
    engine::RoutineHandle& h = bubbleWait[static_cast<size_t>(i)];
    if (h) StopRoutine(h);
    h = {};
}

engine::Routine BabysitterBoard::BubbleWait(int i) {
    co_await engine::WaitSeconds(BubbleTime(level));
    ShowBubble(i, false);
    // The handle is dropped before BadGive, which may call StopWait on this same bubble and would
    // otherwise stop the routine it is running in.
    bubbleWait[static_cast<size_t>(i)] = {};
    // The wish stays in bubbleStuff after the bubble is hidden, which is how Give recognises a
    // late item.
    if (babyOut[static_cast<size_t>(i / 2)] < outCnt) BadGive(i / 2, i);
}

void BabysitterBoard::Give(int b, int s) {
    if (b < 0 || b >= kBabies || ended) return;
    if (babyOut[static_cast<size_t>(b)] >= outCnt) return;
    // A shown bubble's wish counts first; the old wish of a bubble that ran out satisfies nothing.
    for (int i : {2 * b, 2 * b + 1})
        if (Shown(i) && bubbleStuff[static_cast<size_t>(i)] == s) {
            GoodGive(i, s);
            return;
        }
    // A match here belongs to a bubble that is no longer shown: the late item earns nothing and
    // costs nothing.
    for (int i : {2 * b, 2 * b + 1})
        if (bubbleStuff[static_cast<size_t>(i)] == s) return;
    BadGive(b, -1);
}

void BabysitterBoard::GoodGive(int i, int) {
    StopWait(i);
    ShowBubble(i, false);
    bubbleStuff[static_cast<size_t>(i)] = -1;
    // Back in the pool, so BubbleOn may draw this bubble again.
    bubbleChoice.push_back(static_cast<char>('0' + i));
    clearCnt += 1;
    if (clearCnt >= clear) {
        if (level >= maxlevel) SuccessGame();
        else SuccessLevel();
    }
}

// freed is the bubble that timed out, or -1 for a wrong item. A time-out of bubble 3 raises baby
// 1's count and, if the baby is still in, returns '3' to the pool.
void BabysitterBoard::BadGive(int b, int freed) {
    int& out = babyOut[static_cast<size_t>(b)];
    out += 1;
    SetFace(b);
    if (out < outCnt) {
        // Only a bubble that went away goes back to the pool: one still shown keeps its one time-out.
        if (freed >= 0) bubbleChoice.push_back(static_cast<char>('0' + freed));
        return;
    }
    // An out baby's bubbles leave the pool for the rest of the level: for baby 1 these are '2' and
    // '3'.
    std::erase_if(bubbleChoice, [b](char c) { return (c - '0') / 2 == b; });
    for (int i : {2 * b, 2 * b + 1}) {
        StopWait(i);
        ShowBubble(i, false);
    }
    // The game is lost when every baby is out, not while one is still being looked after.
    if (std::all_of(babyOut.begin(), babyOut.end(), [this](int n) { return n >= outCnt; })) FailGame();
}

void BabysitterBoard::SuccessLevel() {
    spawning = false;
    StopSpawner();
    // A cleared level takes its bubbles away at once, so it cannot be lost during the banner.
    DestroyBubble();
    // Raised before the interval ends in StartGame, where InitValue reads it for the banner and
    // the limited item.
    level += 1;
    StartRoutine(GameInterval());
}

engine::Routine BabysitterBoard::GameInterval() {
    Show(success, true);
    co_await engine::WaitSeconds(2.5);
    Show(success, false);
    DestroyBubble();
    StartGame();
}

void BabysitterBoard::SuccessGame() {
    spawning = false;
    // From here Give and Pause do nothing, so the result cannot change during the wait before
    // GameDone.
    ended = true;
    StopSpawner();
    DestroyBubble();
    StartRoutine(GameSuccess());
}

engine::Routine BabysitterBoard::GameSuccess() {
    Show(success, true);
    co_await engine::WaitSeconds(3);
    if (GameDone* done = gameDone.Get()) done->Load(game::Parttime::Babysitter, true, 3, 40);
    Object().SetActive(false);
}

void BabysitterBoard::FailGame() {
    spawning = false;
    ended = true;
    StopSpawner();
    DestroyBubble();
    if (GameDone* done = gameDone.Get()) {
        if (engine::GameObject* reason = done->failReason.Get()) {
            if (auto* text = reason->GetComponent<engine::Text>())
                text->SetText(cafe::GameState::English() ? "All the babies burst into tears..." : "아기들이 모두 울어 버렸어요...");
            // The reason is filled in and shown before Load opens the result.
            reason->SetActive(true);
        }
        done->Load(game::Parttime::Babysitter, false, FailItems(level), FailBerry(level));
    }
    Object().SetActive(false);
}

void BabysitterBoard::DestroyBubble() {
    for (int i = 0; i < kBubbles; ++i) {
        StopWait(i);
        ShowBubble(i, false);
    }
}

void BabysitterBoard::Pause() {
    if (ended) return;
    isPause = true;
    Show(pause, true);
    StopSpawner();
    for (int i = 0; i < kBubbles; ++i)
        if (Shown(i)) {
            // Remembers whose time-out was stopped; the bubbles themselves stay on screen.
            pausedBubbles.push_back(static_cast<char>('0' + i));
            StopWait(i);
        }
    SetBackAction(true);
}

void BabysitterBoard::Play() {
    if (!isPause) return;
    isPause = false;
    Show(pause, false);
    // During the banner spawning is still false, so nothing starts here and the banner's end
    // starts the spawner.
    if (!isNew && spawning) StartSpawner();
    // Time-outs restart from the beginning: a bubble gets its full BubbleTime again after a pause.
    for (char c : pausedBubbles) StartWait(c - '0');
    pausedBubbles.clear();
    SetBackAction(false);
}

void BabysitterBoard::ToParttime() {
    game::Singleton<game::ParttimeDataMng>::Instance().Value().ChangeBabysitterFrd(std::nullopt);
    if (engine::World* world = engine::World::Current()) world->LoadScene("parttime_scene");
}

void BabysitterBoard::SetFace(int b) {
    engine::GameObject* o = baby[static_cast<size_t>(b)].Get();
    if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(stuffs, std::to_string(b) + "-" + std::to_string(std::min(babyOut[static_cast<size_t>(b)], outCnt)));
}

void BabysitterBoard::ShowBubble(int i, bool shown) { Show(bubble[static_cast<size_t>(i)], shown); }

void BabysitterBoard::SetBackAction(bool paused) {
    if (game::InputController* in = input.Get()) {
        // The action flips with the state: it resumes a paused game and pauses a running one.
        if (paused) in->action = [this] { Play(); };
        else in->action = [this] { Pause(); };
    }
}

}  // namespace parttime
