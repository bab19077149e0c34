/*
 * Plays the part-time screen as a person would, sending friends to jobs, collecting their pay and
 * at times playing the babysitter game, and checks every amount against the wallet, roster and job
 * data. Play loops over the jobs through VisitJob, which leads to Collect and SendFrom, and moves
 * the clock past the hour when nothing can be done. Tap, Drag and PressBack are the only ways it
 * touches the world, and each can write itself into a replayable script. Wait and ActionFrame both
 * advance the time, but only Wait's frames are written out as waiting. Failures collect until the
 * end and decide the exit status.
 */
#include "app/ParttimeBot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "app/CafeBotCodec.h"
#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/BabysitterBoard.h"
#include "parttime/WorkBoard.h"
#include "ui/FriendUI.h"

namespace app {
namespace {

using game::Parttime;
using game::Singleton;

constexpr Parttime kJobs[] = {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon};
// The order the bot visits the jobs in: the babysitter last, since going along leaves the screen.
constexpr Parttime kVisits[] = {Parttime::Sandwich, Parttime::Delivery, Parttime::Salon, Parttime::Babysitter};
const std::string kOption = "Parttime/Option";
const std::string kChoice = "Parttime/Option/CharChoice";
const std::string kBoard = "Babysitter/Board";
// The index is the digit that ends a wish's sprite name, so the order must match the pictures.
const char* const kThings[] = {"0Bottle", "1Rattle", "2Teddy", "3Blocks", "4IceCream", "5Pacifier"};

game::ParttimeData& Jobs() { return Singleton<game::ParttimeDataMng>::Instance().Value(); }
game::Inventory& Wallet() { return Singleton<game::InventoryMng>::Instance().Value(); }

int Items() {
    int n = 0;
    Wallet().ForEach([&](game::ItemType, const game::ItemInfo& i) { n += i.cnt; });
    return n;
}

std::string JobName(Parttime job) { return std::string(game::Name(job)); }

}  // namespace

ParttimeBot::ParttimeBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed) : world(w), frames(f), step(s) {
    // Spreads neighbouring seeds apart: seed 1 gives 104760. The cast keeps the low 32 bits of a
    // large seed.
    random.seed(static_cast<uint32_t>(seed * 104729 + 31));
}

ParttimeBot::~ParttimeBot() = default;

void ParttimeBot::Prepare() {
    codec = std::make_shared<CafeBotCodec>();
    // Set before the save is loaded, so that loading already goes through the bot's codec.
    game::SaveLoadMng::SetCodec(codec);
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    MeetFirstFriends(5);
    // The bot moves the clock past each job's hour, so the clock must be one it can move.
    if (!engine::Clock::IsFixed()) engine::Clock::SetFixed(engine::Clock::Now());
}

// Keeps the first 20 only. The time shown is the time played, without the hours the clock was
// moved.
void ParttimeBot::Fail(const std::string& what) {
    if (failures.size() < 20) failures.push_back("t=" + std::to_string(static_cast<int>(time)) + "s: " + what);
}

engine::GameObject* ParttimeBot::Find(const std::string& path) const { return world.FindPath(path); }

bool ParttimeBot::Shown(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

// A missing object or one without a text reads as empty, so a comparison with it fails instead of
// crashing.
std::string ParttimeBot::Text(const std::string& path) const {
    engine::GameObject* o = Find(path);
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->GetText() : "";
}

// Runs at least one frame, with half a step of tolerance for rounding, and counts the frames for
// the script's next "frames" line.
void ParttimeBot::Wait(double seconds) {
    const double until = time + seconds - step / 2;
    do {
        frames.Frame();
        time += step;
        ++pendingFrames;
    } while (time < until);
}

// The frame that belongs to a tap, drag or back press. It is left out of the waiting count because
// the recorded command stands for it; counting it would make a replay run longer than the play.
void ParttimeBot::ActionFrame() {
    frames.Frame();
    time += step;
}

// Writes the frames waited since the last command, then the command. At a step of 0.1, half a
// second's wait before a tap gives "frames 5" and then the tap. An empty line writes out just the
// frames, and without a script the count is dropped.
void ParttimeBot::Record(const std::string& line) {
    if (!script) {
        pendingFrames = 0;
        return;
    }
    if (pendingFrames > 0) *script << "frames " << pendingFrames << "\n";
    pendingFrames = 0;
    if (!line.empty()) *script << line << "\n";
}

void ParttimeBot::PressBack() {
    // Recorded before the key goes down, so the waiting frames land ahead of it in the script.
    Record("back");
    world.SetBackHeld(true);
    ActionFrame();
    world.SetBackHeld(false);
}

bool ParttimeBot::Tap(engine::GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    engine::GameObject* hit = world.HitTest(at);
    // The hit may be the object itself, a part of it or a parent that holds it; anything else lies
    // over it and the tap is refused.
    if (!hit || (hit != o && !hit->IsAncestorOf(*o) && !o->IsAncestorOf(*hit))) return false;
    Record("tap " + o->Path());
    world.PointerDown(at);
    world.PointerUp(at);
    ActionFrame();
    return true;
}

bool ParttimeBot::Tap(const std::string& path) { return Tap(Find(path)); }

bool ParttimeBot::Drag(engine::GameObject* thing, engine::GameObject* onto) {
    if (!thing || !onto || !thing->ActiveInHierarchy()) return false;
    const engine::Vec2 from = thing->WorldRect().Center(), to = onto->WorldRect().Center();
    engine::GameObject* hit = world.HitTest(from);
    // Stricter than a tap: the touch must land on the thing itself, or the drag would pick up
    // something else.
    if (hit != thing) return false;
    // As the driver's drag moves: ten steps of a distance written as text and read back.
    char dx[32], dy[32];
    std::snprintf(dx, sizeof dx, "%.9g", static_cast<double>(to.x - from.x));
    std::snprintf(dy, sizeof dy, "%.9g", static_cast<double>(to.y - from.y));
    // Nine significant digits bring a float back unchanged, so a replay moves along the same
    // points as the bot.
    const engine::Vec2 d{std::strtof(dx, nullptr), std::strtof(dy, nullptr)};
    Record("drag " + thing->Path() + " " + dx + " " + dy);
    constexpr int kSteps = 10;
    world.PointerDown(from);
    ActionFrame();
    for (int i = 1; i <= kSteps; ++i) {
        // The last of the ten moves reaches the full distance. With the press and the release, a
        // drag takes twelve frames.
        world.PointerMove(from + d * (static_cast<float>(i) / kSteps));
        ActionFrame();
    }
    world.PointerUp(from + d);
    ActionFrame();
    return true;
}

// Closes at most one help or notice and tells whether there was one. It returns true even if the
// tap failed, so callers that loop on it depend on the failure being recorded here.
bool ParttimeBot::Dismiss() {
    for (const std::string& path : {kOption + "/Tuto", kOption + "/CharTuto", kChoice + "/NeedSelect", kChoice + "/NeedTicket",
                                    kChoice + "/NeedBerry", kChoice + "/Other", kChoice + "/Happiness"}) {
        if (!Shown(path)) continue;
        // A help or notice takes a touch once its first second is up.
        Wait(1.1);
        if (!Tap(path)) Fail("cannot close '" + path + "'");
        return true;
    }
    return false;
}

// Handles a job in one of three states: a friend still at work is left alone, a finished one is
// collected first, and a free job goes straight to the friend choice. True means that a friend was
// sent, which Play counts as progress.
bool ParttimeBot::VisitJob(Parttime job, bool together) {
    auto frd = Jobs().Frd(job);
    const std::string button = kOption + "/Btn" + JobName(job);
    if (frd && !Jobs().Done(job)) return false;
    if (frd) {
        // Back from work: the result board pays 20 berries, the bonus and one item.
        Collect(job, 20, 1);
        // Closing the result board must open the choice for the same job, so the next friend is
        // sent without pressing the job's button again.
        if (!Shown(kChoice)) {
            Fail("closing the result of " + JobName(job) + " did not lead to its friend choice");
            return false;
        }
        return SendFrom(job, together);
    }
    if (!Tap(button)) {
        Fail("cannot press " + button);
        return false;
    }
    if (!Shown(kChoice)) {
        Fail(JobName(job) + " is free but its button opened no friend choice");
        return false;
    }
    return SendFrom(job, together);
}

// Opening the result board is what pays, so each expected number is read before the button is
// pressed. The job must hold a friend, whose status sets the bonus.
void ParttimeBot::Collect(Parttime job, int base, int items) {
    auto frd = Jobs().Frd(job);
    const int bonus = game::ParttimeData::ParttimeCost(frd->status.*game::FactsOf(job).needed);
    const int berry = Wallet().Berry(), held = Items();
    const int quest = frd->IsQuest(game::FactsOf(job).quest);
    // A negative quest index means that this job serves none of the friend's quests, and the count
    // is then not compared.
    const int questDone = quest >= 0 ? frd->quest[static_cast<size_t>(frd->story)][static_cast<size_t>(quest)]->done : 0;
    if (!Tap(kOption + "/Btn" + JobName(job)) || !Shown(kOption + "/Done")) {
        Fail(JobName(job) + " is done but its button opened no result board");
        return;
    }
    // With a base of 20 and a bonus of 4, a wallet of 100 must become 124 and the English card
    // must read "+ 24berry".
    if (Wallet().Berry() != berry + base + bonus) Fail(JobName(job) + " paid " + std::to_string(Wallet().Berry() - berry) + " berries");
    const std::string word = cafe::GameState::English() ? "berry" : "베리";
    if (Text(kOption + "/Done/Card/Get") != "+ " + std::to_string(base + bonus) + word) Fail("the result board says " + Text(kOption + "/Done/Card/Get"));
    if (Items() != held + items) Fail(JobName(job) + " gave " + std::to_string(Items() - held) + " items");
    if (Jobs().Frd(job)) Fail(JobName(job) + " is still taken after its result");
    // Looked up again in the roster, where the finished quest must have been counted.
    auto after = Singleton<game::MyFrdMng>::Instance().Value().Get(frd->type);
    if (quest >= 0 && after->quest[static_cast<size_t>(after->story)][static_cast<size_t>(quest)]->done != questDone + 1)
        Fail("the quest of " + std::string(game::Name(frd->type)) + " was not counted");
    ++collected;
    // Progress is kept in played seconds plus the seconds the clock was moved, the same sum that
    // Check compares it with.
    lastProgress = time + clockMoved;
    Wait(0.5);
    if (!Tap(kOption + "/Done/Card/BtnOk")) Fail("cannot close the result board");
}

// Picks the first visible friend who is free, or cheers one up, and sends them with or without the
// player. Returns false with the choice closed when nobody can go or the tickets run short;
// otherwise it checks the cost and the job before returning true.
bool ParttimeBot::SendFrom(Parttime job, bool together) {
    Dismiss();
    // The faces of the pages, in order.
    std::vector<ui::FriendUI*> faces;
    if (engine::GameObject* holder = Find(kChoice + "/Card/Chars"))
        for (ui::FriendUI* f : holder->GetComponentsInChildren<ui::FriendUI>(true)) faces.push_back(f);
    // A tagged child on a face is the mark that keeps the friend from going, and null means free.
    // Marks already being destroyed are passed over, since they no longer count.
    auto markOf = [](ui::FriendUI* f) -> engine::GameObject* {
        for (int i = 0; i < f->Object().ChildCount(); ++i) {
            engine::GameObject* c = f->Object().Child(i);
            if (c->Tag() != "Untagged" && !c->IsDestroying()) return c;
        }
        return nullptr;
    };
    ui::FriendUI* chosen = nullptr;
    for (ui::FriendUI* f : faces)
        if (f->Object().ActiveInHierarchy() && !markOf(f)) {
            chosen = f;
            break;
        }
    const auto type = chosen ? std::optional(chosen->info->type) : std::nullopt;
    if (chosen) {
        if (!Tap(chosen->ObjectPtr())) Fail("cannot touch a free friend's face");
    } else {
        // Nobody can go at once: cheer up an unhappy friend for 20 berries.
        for (ui::FriendUI* f : faces) {
            engine::GameObject* mark = markOf(f);
            // Only the "happy" mark can be bought off; friends held back by another mark are
            // skipped.
            if (!mark || mark->Tag() != "happy" || !f->Object().ActiveInHierarchy()) continue;
            // Copied before the tap, because the cheer-up changes both values.
            const int berry = Wallet().Berry(), happy = f->info->status.happiness;
            const game::FriendType t = f->info->type;
            Tap(mark);
            if (!Shown(kChoice + "/Happiness")) {
                Fail("touching an unhappy friend showed no cheer-up");
                break;
            }
            Tap(kChoice + "/Happiness/BtnBerry");
            auto frd = Singleton<game::MyFrdMng>::Instance().Value().Get(t);
            // Without 20 berries the offer must be refused and leave everything as it was. Nobody
            // is chosen then, and the choice is closed below.
            if (berry < 20) {
                if (Wallet().Berry() != berry || frd->status.happiness != happy) Fail("a refused cheer-up changed something");
                Dismiss();
                break;
            }
            // Five points for 20 berries, capped at 100: a happiness of 98 becomes 100, not 103.
            if (Wallet().Berry() != berry - 20 || frd->status.happiness != std::min(100, happy + 5)) Fail("a cheer-up paid or gave the wrong amount");
            ++cheered;
            chosen = f;
            break;
        }
    }
    const auto who = chosen ? std::optional(chosen->info->type) : type;
    if (!chosen || !who) {
        Tap(kChoice + "/Card/BtnClose");
        return false;
    }
    auto frd = Singleton<game::MyFrdMng>::Instance().Value().Get(who);
    const int tickets = Wallet().Ticket(), happy = frd->status.happiness;
    // Going along costs two tickets. With a single one left the friend is sent alone, even if the
    // bot meant to join.
    const bool along = together && tickets >= 2;
    Tap(kChoice + (along ? "/Card/BtnGoWith" : "/Card/BtnGoAlone"));
    if (Shown(kChoice + "/NeedTicket")) {
        // A refusal is right only when the tickets are fewer than the price.
        if (tickets >= (along ? 2 : 1)) Fail("enough tickets were refused");
        Dismiss();
        Tap(kChoice + "/Card/BtnClose");
        return false;
    }
    if (Wallet().Ticket() != tickets - (along ? 2 : 1)) Fail("going cost " + std::to_string(tickets - Wallet().Ticket()) + " tickets");
    // Going costs five points but never below zero: 3 becomes 0.
    if (frd->status.happiness != std::max(0, happy - 5)) Fail("going cost the wrong happiness");
    auto on = Jobs().Frd(job);
    if (!on || on->type != *who) Fail("the friend sent is not on " + JobName(job));
    int jobsHeld = 0;
    for (Parttime j : kJobs)
        if (auto w = Jobs().Frd(j); w && w->type == *who) ++jobsHeld;
    // The friend must be on this job and no other.
    if (jobsHeld != 1) Fail(std::string(game::Name(*who)) + " holds " + std::to_string(jobsHeld) + " jobs");
    ++sent;
    // Whether this count is odd or even decides if the bot goes along next time.
    if (job == Parttime::Babysitter) ++babysitterSends;
    lastProgress = time + clockMoved;
    // Going along leaves the screen, and two steps let the new scene come in before Play looks for
    // it.
    if (along) Wait(2 * step);
    return true;
}

// Plays one babysitter game from its help panel to its result, answering each bubble after a
// reaction time and sometimes wrongly. The board's inner state is checked on each pass, and the
// pay, the end note and the way back to the part-time screen are checked at the end.
void ParttimeBot::PlayBabysitter() {
    auto frd = Jobs().BabysitterFrd();
    if (!frd) {
        Fail("the babysitter game runs with nobody on the job");
        return;
    }
    // Bonus, berries and items are taken before play, since the end of the game pays and frees the
    // friend.
    const int bonus = game::ParttimeData::ParttimeCost(frd->status.consider);
    const int berry = Wallet().Berry(), held = Items();
    auto* board = Find(kBoard) ? Find(kBoard)->GetComponent<parttime::BabysitterBoard>() : nullptr;
    if (!board) {
        Fail("the babysitter game has no board");
        return;
    }
    std::uniform_real_distribution<double> chance(0, 1), react(0.5, 1.3);
    std::array<double, 6> due{};       // when the bot acts on each shown bubble
    // What was shown on the previous pass, so that a bubble's appearance can be told from its
    // staying.
    std::array<bool, 6> was{};
    std::array<int, 3> iceCreams{};    // given to each baby in this level
    int lastLevel = -1;
    // Negative means that no banner is being timed.
    double bannerDue = -1;
    int shotLevel = -1;
    int lastLevelSeen = 0;
    bool paused = false;
    const double start = time;
    while (!Shown("GameDone") && Find(kBoard)) {
        // Half an hour of played time marks a stuck game, and the message tells in which state it
        // hung.
        if (time - start > 1800) {
            Fail("a babysitter game ran 30 minutes: " + std::string(Shown(kBoard) ? "shown" : "hidden") +
                 (board->isPause ? ", paused" : "") + (board->Spawning() ? ", spawning" : ""));
            break;
        }
        if (Shown(kBoard + "/Tuto")) {
            Wait(0.5);
            Tap(kBoard + "/Tuto/BtnOk");
            continue;
        }
        if (board->level != lastLevel) {
            lastLevel = board->level;
            iceCreams.fill(0);
        }
        // A screenshot of each level's banner once it has come in.
        if (board->isNew && board->level != shotLevel) {
            if (bannerDue < 0) bannerDue = time + 0.6;
            if (time >= bannerDue) {
                shotLevel = board->level;
                bannerDue = -1;
                Record("expect-text " + kBoard + "/Level/LevelText " + Text(kBoard + "/Level/LevelText"));
                Record("shot win_level" + std::to_string(board->level + 1) + ".png");
            }
        }
        // Kept up to date on each pass because a lost game's pay depends on the level it ended at.
        lastLevelSeen = board->level;
        // What the game keeps must stay sound: the pool holds hidden bubbles only, each once.
        for (char c : board->bubbleChoice) {
            // Each character is a bubble's digit, so '3' stands for bubble 3. The range is tested
            // first, which keeps a bad digit from being used as an index.
            if (c < '0' || c > '5' || board->Shown(c - '0')) Fail("bubble " + std::string(1, c) + " is in the pool while shown");
            if (std::count(board->bubbleChoice.begin(), board->bubbleChoice.end(), c) != 1) Fail("the pool holds a bubble twice");
        }
        for (int b = 0; b < 3; ++b)
            if (board->babyOut[static_cast<size_t>(b)] < 0 || board->babyOut[static_cast<size_t>(b)] > 3) Fail("a baby's upsets left 0 to 3");
        if (board->clearCnt > board->clear) Fail("more wishes counted than the level asks");
        // Once a game, a pause: the bubbles stay and nothing runs out.
        if (!paused && board->Spawning() && board->level == 1 && board->clearCnt > 3) {
            paused = true;
            const auto before = board->babyOut;
            PressBack();
            if (!Shown(kBoard + "/Pause")) Fail("the back key did not pause the game");
            Wait(8);
            if (board->babyOut != before) Fail("a baby was upset during the pause");
            Tap(kBoard + "/Pause/BtnContinue");
            if (Shown(kBoard + "/Pause")) Fail("the game did not go on");
            continue;
        }
        int act = -1;
        for (int i = 0; i < 6; ++i) {
            const bool now = board->Shown(i);
            // The reaction time is drawn once, when the bubble appears; drawing it on every pass
            // would keep pushing the moment away.
            if (now && !was[static_cast<size_t>(i)]) due[static_cast<size_t>(i)] = time + react(random);
            was[static_cast<size_t>(i)] = now;
            // Of the bubbles that are due, the one due earliest is answered first. At 5.1 s, with
            // one due at 5.0 and another at 4.8, the second goes first.
            if (now && time >= due[static_cast<size_t>(i)] && (act < 0 || due[static_cast<size_t>(i)] < due[static_cast<size_t>(act)])) act = i;
        }
        if (act < 0) {
            // Time must move on here, or the loop would never leave this pass.
            Wait(step);
            continue;
        }
        // The wish as the player sees it: the picture in the bubble.
        engine::GameObject* picture = Find(kBoard + "/Bubble/Bubble" + std::to_string(act) + "/Stuff");
        auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        const std::string sprite = image ? image->Sprite() : "";
        // The last character of the sprite name is the thing's index, and a missing picture counts
        // as 0.
        const int wanted = sprite.empty() ? 0 : sprite.back() - '0';
        // Two bubbles belong to each baby: 0 and 1 to the first, 2 and 3 to the second, 4 and 5 to
        // the third.
        const int b = act / 2;
        if (wanted == parttime::BabysitterBoard::kIceCream && board->level >= 2 && iceCreams[static_cast<size_t>(b)] > 0) {
            // A player who knows the rule lets a second ice cream go.
            due[static_cast<size_t>(act)] = time + 100;
            // No frame runs; the next pass finds another bubble that is due, or waits.
            continue;
        }
        const bool right = chance(random) < kSkill;
        int thing = wanted;
        // The offset is 1 to 5 of six things, so a mistake never hits the right one by chance. For
        // a wish of 4 and a draw of 0.5, the offset is 3 and thing 1 is dragged.
        if (!right) thing = (wanted + 1 + static_cast<int>(chance(random) * 5)) % 6;
        engine::GameObject* target = Find(kBoard + "/Baby/Baby" + std::to_string(b));
        if (!Drag(Find(kBoard + "/Stuffs/" + kThings[thing]), target)) Fail("cannot drag " + std::string(kThings[thing]));
        if (right) {
            ++rightDrags;
            // Only ice creams given on purpose count towards the one that each baby may have in
            // this level.
            if (thing == parttime::BabysitterBoard::kIceCream) ++iceCreams[static_cast<size_t>(b)];
        } else {
            ++wrongDrags;
        }
        // If the bubble is still there, it gets another try after a fresh reaction time.
        due[static_cast<size_t>(act)] = time + react(random);
    }
    if (!Shown("GameDone")) {
        Fail("the babysitter game ended without its end panel");
        return;
    }
    const std::string memo = Text("GameDone/Memo/Text");
    // The note's opening words, in Korean or English, tell a win from a loss.
    const bool won = memo.rfind("덕분에", 0) == 0 || memo.rfind("Thanks!", 0) == 0;
    // A win pays a fixed 40 berries and 3 items, while a loss pays by the level reached. The
    // friend's bonus is added in both cases.
    const int base = won ? 40 : parttime::BabysitterBoard::FailBerry(lastLevelSeen);
    const int items = won ? 3 : parttime::BabysitterBoard::FailItems(lastLevelSeen);
    if (Wallet().Berry() != berry + base + bonus)
        Fail(std::string(won ? "a won" : "a lost") + " game paid " + std::to_string(Wallet().Berry() - berry) + " berries, not " +
             std::to_string(base + bonus));
    if (Items() != held + items) Fail("the game gave " + std::to_string(Items() - held) + " items, not " + std::to_string(items));
    // Levels count from 0, so a win means that the fifth was reached and all its wishes were met.
    if (won != (lastLevelSeen == 4 && board->clearCnt == board->clear)) Fail("the end panel's note does not match the game");
    if (Jobs().BabysitterFrd()) Fail("the babysitter job is still taken after the game");
    (won ? wins : losses) += 1;
    lastProgress = time + clockMoved;
    // The recording ends with the first won game. Later games are played without a script.
    const bool last = script && won;
    if (last) {
        Record("expect-active GameDone");
        Record("expect-inactive GameDone/FailReason");
        Record("expect-text GameDone/Done/Card/Get " + Text("GameDone/Done/Card/Get"));
        // A win gives three items, so the card's third item must be showing.
        Record("expect-active GameDone/Done/Card/ItemGet/3");
        Record("shot win_end.png");
    }
    Wait(0.5);
    if (!Tap("GameDone/Done/Card/BtnOk")) Fail("cannot close the game's result");
    // The way back is a change of scene, which needs a frame or two before it can be looked for.
    Wait(2 * step);
    if (!Find("Parttime")) Fail("the game's result did not lead back to the part-time screen");
    if (last) {
        Record("expect-active Parttime/Option/BtnBabysitter");
        Record("expect-text Parttime/Option/MyBerry/Num " + std::to_string(Wallet().Berry()));
        Record("quit");
        // Closes the file after its "quit" line; from here on Record writes nothing.
        script.reset();
    }
}

// Checks what must hold between any two actions: no negative tickets or berries, and no friend on
// two jobs. Comparing a with b only when a is smaller looks at each pair of jobs once.
void ParttimeBot::Check() {
    if (Wallet().Ticket() < 0) Fail("tickets went below 0");
    if (Wallet().Berry() < 0) Fail("berries went below 0");
    for (Parttime a : kJobs)
        for (Parttime b : kJobs)
            if (a < b)
                if (auto x = Jobs().Frd(a), y = Jobs().Frd(b); x && y && x->type == y->type)
                    Fail(std::string(game::Name(x->type)) + " holds two jobs");
    // Three hours of played and skipped time together without a friend sent, collected or a game
    // finished means that the bot is going round in circles.
    if (time + clockMoved - lastProgress > 3 * 3600) Fail("nothing collected, sent or played for three hours");
}

// Loads the three save files afresh and compares them with the data in memory, so a change that
// was never saved shows up here.
void ParttimeBot::CheckSaves() {
    const auto inv = game::SaveLoadMng::LoadInventory();
    if (!inv || inv->berry != Wallet().berry || inv->ticket != Wallet().ticket) Fail("the inventory file does not read back as the wallet");
    else
        Wallet().ForEach([&](game::ItemType t, const game::ItemInfo& i) {
            if (inv->CountItem(t) != i.cnt) Fail("the inventory file holds another count of " + std::string(game::Name(t)));
        });
    const auto jobs = game::SaveLoadMng::LoadParttimeData();
    if (!jobs) Fail("the part-time file does not read back");
    else
        for (Parttime j : kJobs)
            if (jobs->Time(j) != Jobs().Time(j) || (jobs->Frd(j) == nullptr) != (Jobs().Frd(j) == nullptr))
                Fail("the part-time file differs for " + JobName(j));
    const auto frd = game::SaveLoadMng::LoadMyFrd();
    if (!frd) Fail("the roster file does not read back");
    else
        frd->ForEach([&](game::FriendType t, const std::shared_ptr<game::Friend>& f) {
            auto mine = Singleton<game::MyFrdMng>::Instance().Value().Get(t);
            // Compared by value, since the loaded friend is a separate object from the one in the
            // roster.
            if (!mine || !f || !(*mine == *f)) Fail("the roster file differs for " + std::string(game::Name(t)));
        });
}

// Runs until the played time and the skipped clock time together reach the minutes asked. With 120
// minutes, two skips of 61 are already enough. The status is 0 only if no check failed.
int ParttimeBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    const double end = minutes * 60;
    if (const char* file = std::getenv("BERRY_BOT_SCRIPT")) {
        script = std::make_unique<std::ofstream>(file);
        *script << "# Recorded by the part-time bot (BERRY_BOT_SCRIPT): its play up to its first won babysitter game.\n";
    }
    int games = 0;
    Wait(0.2);
    while (time + clockMoved < end) {
        // The scene decides what to do next, so a game entered through any path is played before
        // the jobs are visited again.
        if (Find("Babysitter")) {
            PlayBabysitter();
            ++games;
            Check();
            continue;
        }
        if (!Find("Parttime")) {
            Fail("the bot is on neither part-time screen");
            break;
        }
        // One notice is closed per pass, and the screen is then looked at anew.
        if (Dismiss()) continue;
        bool progress = false;
        for (Parttime job : kVisits) {
            // Every other time the babysitter job is free, the bot goes along and plays its game.
            const bool together = job == Parttime::Babysitter && babysitterSends % 2 == 0;
            // The visit is made whatever progress already holds, because this operator does not
            // skip its right side.
            progress |= VisitJob(job, together);
            // The part-time screen is gone once the bot has gone along, so the remaining jobs
            // cannot be pressed.
            if (Find("Babysitter")) break;
            Dismiss();
        }
        Check();
        if (Find("Babysitter")) continue;
        if (!progress) {
            // Everyone is away (or nobody can go): a look at a work board, then the clock moves past the hour.
            for (Parttime job : kJobs)
                if (Jobs().Frd(job) && !Jobs().Done(job)) {
                    // Pressing a job whose friend is still away opens the work board, and its
                    // remaining time must match the job data.
                    Tap(kOption + "/Btn" + JobName(job));
                    const std::string expected = parttime::WorkBoard::LeftText(Jobs().Remain(job), cafe::GameState::English());
                    if (!Shown(kOption + "/Work") || Text(kOption + "/Work/Card/" + JobName(job)) != expected)
                        Fail("the work board of " + JobName(job) + " says '" + Text(kOption + "/Work/Card/" + JobName(job)) + "'");
                    Tap(kOption + "/Work/Card/BtnClose");
                    break;
                }
            // Off to the town map, and back to the part-time office an hour later: the tickets earned
            // away come in as the screen opens.
            if (!Tap(kOption + "/BtnMap") || !Shown("Map/MapPanel")) Fail("the map button opened no map");
            // One minute more than the hour, so that a friend sent just now is back as well.
            engine::Clock::Advance(engine::TimeSpan::FromMinutes(61));
            // In seconds like the played time, so the two can be added: 3660 for each trip.
            clockMoved += 61 * 60;
            if (script) {
                // Written as the time reached, not the distance moved, so a replay lands on the
                // same clock.
                Record("clock " + engine::Clock::Now().ToIso());
            }
            if (!Tap("Map/MapPanel/Places/Parttime")) Fail("cannot press the map's part-time place");
            // Lets the part-time screen load before it is looked for.
            Wait(0.2);
            if (!Find("Parttime")) Fail("the map's part-time place did not open the part-time screen");
        }
    }
    Check();
    CheckSaves();
    // Without a single collection the pay checks never ran, so a run too short to reach one counts
    // as failed.
    if (collected == 0) Fail("no job was collected");
    // The bot plays well but not perfectly: over ten games or more, both a win and a loss come up.
    if (games >= 10 && (wins == 0 || losses == 0)) Fail("the babysitter games were all won or all lost");
    out << "part-time bot: " << minutes << " minutes (" << static_cast<int>(time / 60) << " played, "
        << static_cast<int>(clockMoved / 60) << " on the clock)\n"
        << "  friends sent: " << sent << ", collected: " << collected << ", cheered up: " << cheered << "\n"
        << "  babysitter games: " << games << " (" << wins << " won, " << losses << " lost)\n"
        << "  drags: " << rightDrags << " right, " << wrongDrags << " wrong\n"
        << "  tickets: " << Wallet().Ticket() << ", berries: " << Wallet().Berry() << "\n";
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << "part-time bot: " << f << "\n";
    return 1;
}

}  // namespace app
