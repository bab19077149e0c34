/*
 * Plays the find screen by touch until the asked number of game minutes has passed or a check
 * fails. Play repeats two calls: Act hands over to the handler of the panel now shown, and Check
 * then tests what must hold between steps. The handlers share the counters that Play prints and
 * judges at the end, and StartGame sets the give-up choice and the pull count that Pull reads.
 * Failed checks go into one list; once it is not empty, the loop ends and the result is 1.
 */
#include "app/FindBot.h"

#include <cmath>
#include <ostream>

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/EnumNames.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "find/FindGame.h"
#include "find/GetCharConver.h"
#include "find/GetCharExist.h"

namespace app {

using game::Singleton;

namespace {

constexpr double kNoProgressMinutes = 150;  // game minutes without a finished game that fail the run
const std::string kCells = "Find/Items/Pages/PagesItem(Clone)";

double ClockMinutes() { return (engine::Clock::Now() - engine::DateTime{}).TotalMinutes(); }

// A missing object, or one without a Text, gives an empty string, so a caller's comparison with
// the expected text fails instead of crashing.
std::string TextAt(const BotTouch& touch, const std::string& path) {
    engine::GameObject* o = touch.At(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "";
}

}  // namespace

// The same seed repeats the same choices; seed 1 gives 7948, and the cast keeps the low 32 bits of
// a larger product.
FindBot::FindBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed) : touch(w, f, s) { random.seed(static_cast<uint32_t>(seed * 7919 + 29)); }

void FindBot::Prepare() {
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    auto& friends = Singleton<game::FriendMng>::Instance();
    auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
    for (game::FriendType t : {game::FriendType::Rabbit, game::FriendType::Dog, game::FriendType::Deer}) roster.Add(friends.Get(t));
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.Add(100000);
    // A use takes ten items, as ChooseItem checks: this stock covers one use of Lesser and two of
    // Dog, while three Dog6 fall short of one.
    inventory.Add(game::ItemType::Lesser, 10);
    inventory.Add(game::ItemType::Dog, 20);
    inventory.Add(game::ItemType::Dog6, 3);
    game::TimeInfo& time = Singleton<game::TimeMng>::Instance().Value();
    time.lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromHours(3);
    time.ChangeFindCost(-1);
}

// Records the message with the game minutes since the start and returns to the caller; the run
// ends when Play's loop next tests the list. Messages past the twentieth are dropped.
void FindBot::Fail(const std::string& what) {
    if (failures.size() < 20)
        failures.push_back("t=" + std::to_string(static_cast<int>(ClockMinutes() - startMinute)) + "min: " + what);
}

int FindBot::TotalItems() const {
    int total = 0;
    // The sum over all types lets Talk notice a present without knowing which item it is.
    Singleton<game::InventoryMng>::Instance().Value().ForEach([&](game::ItemType, const game::ItemInfo& held) { total += held.cnt; });
    return total;
}

int FindBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    if (!engine::Clock::IsFixed()) engine::Clock::SetFixed(engine::Clock::Now());
    startMinute = lastProgressMinute = ClockMinutes();
    if (!touch.WaitFor(5, [&] { return touch.Shown("Find"); })) Fail("the find screen never showed");
    while (failures.empty() && ClockMinutes() - startMinute < minutes) {
        Act();
        Check();
        // Given-up games count as progress too. The limit is in game minutes, so waits use it up
        // as well.
        if (games != lastGames) {
            lastGames = games;
            lastProgressMinute = ClockMinutes();
        } else if (ClockMinutes() - lastProgressMinute > kNoProgressMinutes) {
            Fail("no game finished in " + std::to_string(static_cast<int>(kNoProgressMinutes)) + " minutes");
        }
    }
    out << "find bot: " << static_cast<int>(ClockMinutes() - startMinute) << " minutes on the clock, " << static_cast<int>(touch.Time())
        << " s on screen\n"
        << "  games finished: " << games << " (given up: " << givenUp << ")\n"
        << "  items spent: " << itemsUsed << "\n"
        << "  new friends met: " << newFriends << ", friends met again: " << oldFriends << "\n"
        << "  waits: " << waitedOut << " waited out on the screen, " << clockMoves << " by coming back later\n";
    // These tests also run after an early stop, and a run too short for three games and all four
    // events fails here.
    if (games < 3) Fail("fewer than three games finished");
    if (givenUp == 0 || itemsUsed == 0 || oldFriends == 0 || waitedOut == 0)
        Fail("a give-up, an item choice, a known friend's talk and a wait passed on the screen were each expected");
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << "find bot: " << f << "\n";
    return 1;
}

// One call makes one step. The first panel found in this order is handled, so with two shown
// together the talks and the notice come before the rope game and the boards.
void FindBot::Act() {
    if (touch.Shown("Find/Conver")) return Talk("Find/Conver", find::GetCharConver::kQuestion);
    if (touch.Shown("Find/Exist")) return Talk("Find/Exist", find::GetCharExist::kItemGiven);
    if (touch.Shown("Find/GiveUp")) {
        if (!touch.Tap("Find/GiveUp/Card/BtnOk")) Fail("the given-up notice's button cannot be touched");
        return;
    }
    if (touch.Shown("Find/FindGame")) return Pull();
    if (touch.Shown("Find/Items")) return ChooseItem();
    if (touch.Shown("Find/RopeBuy")) return StartGame();
    if (touch.Shown("Find/TimeLimit")) return LetTheWaitPass();
    if (touch.Shown("Find/NeedBerry")) {
        Fail("short of berries with " + std::to_string(Singleton<game::InventoryMng>::Instance().Value().Berry()));
        return;
    }
    touch.Wait(touch.Step());
}

void FindBot::StartGame() {
    // Read before the tap, because the start button takes the berries while it opens the board.
    const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    const int cost = Singleton<game::TimeMng>::Instance().Value().FindCost();
    const bool english = Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    // No space between the two: a cost of 30 reads "30berry" in English.
    const std::string shown = std::to_string(cost) + (english ? "berry" : "베리");
    if (TextAt(touch, "Find/RopeBuy/Card/Text") != shown) Fail("the start panel shows another cost than " + shown);
    if (!touch.Tap("Find/RopeBuy/Card/BtnStart")) return Fail("the start button cannot be touched");
    const int paid = berry - Singleton<game::InventoryMng>::Instance().Value().Berry();
    if (paid != cost) Fail("opening the item board took " + std::to_string(paid) + " berries, the cost is " + std::to_string(cost));
    if (!touch.Shown("Find/Items")) Fail("the start button opened no item board");
    // About one game in four is given up; Pull acts on this once eight pulls are made.
    giveUpThisGame = random() % 4 == 0;
    pulls = 0;
}

void FindBot::ChooseItem() {
    // The notice is touched away after a pause; the next call comes back to the board, or tries
    // again if the notice stayed.
    if (touch.Shown("Find/Items/NeedSelect")) {
        touch.Wait(1.1);
        touch.Tap("Find/Items/NeedSelect");
        return;
    }
    std::vector<engine::GameObject*> usable;
    if (engine::GameObject* page = touch.At(kCells))
        for (int i = 0; i < page->ChildCount(); ++i)
            if (!page->Child(i)->Find("Inactive")) usable.push_back(page->Child(i));
    if (!usable.empty() && random() % 2 == 0) {
        engine::GameObject* cell = usable[random() % usable.size()];
        const std::string name = cell->Name();
        const auto type = game::Parse<game::ItemType>(name);
        // A cell name that is no item type leaves both counts at 0, so the test for ten below
        // reports it.
        const int before = type ? Singleton<game::InventoryMng>::Instance().Value().CountItem(*type) : 0;
        if (!touch.Tap(cell)) return Fail("the item cell " + name + " cannot be touched");
        if (!touch.Tap("Find/Items/BtnUse")) return Fail("the use button cannot be touched");
        const int after = type ? Singleton<game::InventoryMng>::Instance().Value().CountItem(*type) : 0;
        if (before - after != 10) Fail("using " + name + " took " + std::to_string(before - after) + " items, not 10");
        itemsUsed += before - after;
        const std::string rope = touch.At("Find/FindGame/Rope/Friend")->GetComponent<engine::Image>()->Sprite();
        if (rope != "img/friend/base/" + name) Fail("ten " + name + " items brought up " + rope);
    } else if (!touch.Tap("Find/Items/BtnSkip")) {
        Fail("the go-ahead button cannot be touched");
    }
    // The wait has to start with the game: CheckFindTime must be false as soon as the rope is up.
    if (!touch.Shown("Find/FindGame")) Fail("no rope game after the item board");
    else if (Singleton<game::TimeMng>::Instance().Value().CheckFindTime()) Fail("a game began without starting the wait");
}

void FindBot::Pull() {
    auto* game = touch.At("Find/FindGame")->GetComponent<find::FindGame>();
    if (!game->Running()) return touch.Wait(touch.Step());
    const float y = game->RopeY();
    if (y > find::FindGame::kTop + 1 || y < find::FindGame::kOut) Fail("the rope is at " + std::to_string(y));
    // Eight pulls come first, so giving up happens in mid-game; a rope that comes out sooner ends
    // as a normal game.
    if (giveUpThisGame && pulls >= 8) {
        if (!touch.Tap("Find/FindGame/BtnGiveUp")) return Fail("the give-up button cannot be touched");
        if (!touch.Shown("Find/GiveUp")) Fail("giving up showed no notice");
        ++givenUp;
        ++games;
        return;
    }
    if (!touch.Tap("Find/FindGame/BtnPull")) return Fail("the pull button cannot be touched");
    ++pulls;
    // A finger now and then slower than the rope.
    if (random() % 5 == 0) touch.Wait(0.3);
    // The pull or the pause may have ended the game, so its state is read again. The game is
    // counted here, once, and the kind of talk that opens tells a new friend from a known one.
    if (!game->Running()) {
        ++games;
        if (!touch.WaitFor(2, [&] { return touch.Shown("Find/Conver") || touch.Shown("Find/Exist"); }))
            Fail("nobody came up after the rope was pulled out");
        else if (touch.Shown("Find/Conver")) ++newFriends;
        else ++oldFriends;
    }
}

// Makes one touch per call while the talk is before lastStep; from there on it answers the
// question, if there is one, and waits for the talk to close.
void FindBot::Talk(const std::string& talk, int lastStep) {
    engine::GameObject* o = touch.At(talk);
    int process = 0;
    if (auto* c = o->GetComponent<find::GetCharConver>()) process = c->Process();
    if (auto* e = o->GetComponent<find::GetCharExist>()) process = e->Process();
    if (process >= lastStep) {
        if (talk == "Find/Conver" && process == lastStep) {
            if (!touch.Tap(talk + "/Conver/4/BtnNo")) Fail("the talk's answer cannot be touched");
        }
        if (!touch.WaitFor(3, [&] { return !touch.Shown(talk); })) Fail(talk + " never ended");
        return;
    }
    touch.Wait(0.6);
    const int items = TotalItems();
    touch.Tap(talk);
    // The touch that leads into kItemGiven must raise the total by exactly one; the count above
    // was taken just before it.
    if (talk == "Find/Exist" && process + 1 == find::GetCharExist::kItemGiven && TotalItems() != items + 1)
        Fail("the known friend's present did not reach the inventory");
}

void FindBot::LetTheWaitPass() {
    const game::TimeInfo& time = Singleton<game::TimeMng>::Instance().Value();
    const double left = time.FindWaitTime().TotalMinutes();
    const std::string shown = TextAt(touch, "Find/TimeLimit/Card/Text");
    // The screen shows the minutes its last check counted: the clock may have moved a frame since.
    const int now = static_cast<int>(std::floor(left)) + 1;
    // 12.4 minutes left make 13 here, so 13 and 14 both pass.
    if (shown != std::to_string(now) && shown != std::to_string(now + 1))
        Fail("the wait reads " + shown + " with " + std::to_string(left) + " minutes left");
    // The first short wait is sat out on the screen, since Play expects at least one; later ones
    // go by chance. A wait of 48.2 minutes takes the other way and moves the clock on by 49 to 68.
    if (left < 35 && (waitedOut == 0 || random() % 2 == 0)) {
        // A short wait passes on the screen, which opens again by itself.
        if (!touch.WaitFor(left * 60 + 5, [&] { return !touch.Shown("Find/TimeLimit"); })) Fail("the wait did not end by itself");
        ++waitedOut;
        return;
    }
    // Later, the player comes back to the lake through the map.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(std::ceil(left) + random() % 20));
    ++clockMoves;
    if (!touch.Tap("Find/BtnMap")) return Fail("the map button cannot be touched");
    if (!touch.Tap("Map/MapPanel/Places/Lake")) return Fail("the map's lake cannot be touched");
    touch.Wait(touch.Step() * 2);
    if (!touch.Shown("Find/RopeBuy")) Fail("back at the lake after the wait, no start panel");
}

void FindBot::Check() {
    const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    if (berry < 0) Fail("berries below zero");
    const char* panels[] = {"Find/TimeLimit", "Find/NeedBerry", "Find/RopeBuy", "Find/Items", "Find/FindGame",
                            "Find/Conver",    "Find/Exist",     "Find/GiveUp"};
    int shown = 0;
    for (const char* p : panels) shown += touch.Shown(p) ? 1 : 0;
    // Several panels may be up at once; none at all is a failure, but just in the find scene,
    // since a step can end in another one.
    if (shown == 0 && touch.World().SceneName() == "find_scene") Fail("the find screen shows no panel");
}

}  // namespace app
