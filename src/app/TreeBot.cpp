/*
 * Plays repeated visits to the tree through the real screen: two friends are invited, a table is
 * set from the basket, the serving game is played, one friend is talked to, and then the map leads
 * back in for the next visit. Visit chains these stages and gives up on the rest as soon as one
 * returns false, since each stage starts from the screen the previous one leaves. Tap and Wait
 * drive the frames, and Wait also runs the periodic checks, so a check can fall inside any tap.
 * The shared State holds the clock, the random draws, what the screens are expected to show and
 * the failures found. A failed check is recorded and play goes on; Play turns the records into the
 * exit code.
 */
#include "app/TreeBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "app/CafeBotCodec.h"
#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "tree/TreeBerryClick.h"
#include "tree/TreeFriendSelect.h"
#include "ui/FriendUI.h"
#include "ui/MenuUI.h"

namespace app {

using engine::GameObject;
using game::Singleton;

namespace {

constexpr const char* kBoard = "Tree/Board/";
constexpr double kTapGap = 0.25;     // the bot's quickest taps on the serving button
constexpr double kStuckLimit = 120;  // seconds without a finished visit before the bot counts as stuck
constexpr int kBasketEach = 600;     // of each of four menus in the prepared basket

// SetTable and CheckSaves compare counts for just these menus. A menu added to the prepared basket
// has to be listed here, or its count goes unchecked.
const game::MenuType kBasket[] = {game::MenuType::Americano0, game::MenuType::CafeLatte0, game::MenuType::ChocoCake0,
                                  game::MenuType::StrawberryCake0};

// These return references to the live game data, so a value needed for a before-and-after
// comparison must be copied out before the tap that changes it.
game::MyFrd& Roster() { return Singleton<game::MyFrdMng>::Instance().Value(); }
game::Inventory& Wallet() { return Singleton<game::InventoryMng>::Instance().Value(); }
bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

// A missing object, one without a text and one with an empty text all give "". Callers that read
// "" as "nothing shown yet" rely on this.
std::string TextAt(GameObject* o) {
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->GetText() : std::string();
}

std::string SpriteAt(GameObject* o) {
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    return img ? img->Sprite() : std::string();
}

}  // namespace

// What a run remembers between stages. The expectations in it are written by one stage and read by
// a later one: Invite sets invited and talker for Talk, and SetTable sets table for Serve.
struct TreeBot::State {
    std::mt19937_64 random;
    // Simulated seconds, moved on by Wait alone. Limits and gaps in this bot are measured on it,
    // not on a real clock.
    double time = 0;
    double nextCheck = 0, nextSaveCheck = 60;
    double lastVisit = 0;
    int64_t berriesShown = 0;  // what the berry counter's "+N" showed, summed
    // Starts well below zero so that the first berry of a run is not taken for one that closely
    // follows another.
    double lastDiff = -10;     // when the counter last showed a berry's "+N"
    int startBerry = 0;
    int visits = 0, rewarded = 0, unrewarded = 0, menusServed = 0, hits = 0, misses = 0, berries = 0;
    int blockedTries = 0, repeatTries = 0, thirdPicks = 0, pauses = 0, backKeys = 0;
    // The order matters: the position in this list is also the number of the friend's name button,
    // and talker is an index into it.
    std::vector<game::FriendType> invited;  // f1, f2 as the screen will take them
    int talker = 0;
    bool counting = false;  // a berry's pay is being read off the counter
    std::array<std::string, 6> table;  // the menu picture each table slot is to show, "" for none
    std::vector<std::string> failures;
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random); }
    // Gives 0 to n - 1, so Pick(3) is 0, 1 or 2. For n of zero it gives 0 instead of dividing by
    // zero, so a caller must still make sure the list it indexes is not empty.
    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<uint64_t>(n)); }
};

TreeBot::TreeBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : world(w), frames(f), step(s), state(std::make_unique<State>()) {
    // The same seed gives the same sequence of draws, which helps to repeat a run that failed.
    state->random.seed(seed * 104729 + 3);
}

// Defined here because State is complete only in this file, and deleting it needs the complete
// type.
TreeBot::~TreeBot() = default;

void TreeBot::Prepare() {
    // The codec is set ahead of the load and of the saves further down, so that they go through
    // the same one.
    codec = std::make_shared<CafeBotCodec>();
    game::SaveLoadMng::SetCodec(codec);
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    // A folder the bot played in before keeps its state, so runs can follow one another.
    bool fresh = true;
    // One entry is enough to mark the folder as played in, whatever its count, so a basket eaten
    // down to zero entries' counts is not filled again.
    Wallet().basket.ForEach([&](const game::MenuType&, const game::MenuInfo&) { fresh = false; });
    if (!fresh) return;
    MeetFirstFriends(5);
    // Puts friends at different story stages, so talks can meet different quests. A friend missing
    // from the roster is skipped.
    const std::map<game::FriendType, int> stories = {{game::FriendType::Rabbit, 1}, {game::FriendType::Dog, 2},
                                                     {game::FriendType::Deer, 4},   {game::FriendType::Lesser, 3},
                                                     {game::FriendType::Dog6, 0}};
    for (const auto& [type, story] : stories)
        if (auto f = Roster().Get(type)) f->story = story;
    // Written at once, because CheckSaves later compares the roster file with memory friend by
    // friend.
    Singleton<game::MyFrdMng>::Instance().Save();
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    jobs.ChangeBabysitterFrd(game::FriendType::Deer);
    jobs.ChangeBabysitterTime();
    auto& inventory = Wallet();
    for (game::MenuType m : kBasket)
        inventory.basket.Set(m, game::MenuInfo{Singleton<game::MenuMng>::Instance().Get(m), kBasketEach});
    Singleton<game::InventoryMng>::Instance().Save();
}

// Keeps the first 20 failures and drops later ones, so one lasting fault does not flood the
// report. The time is cut to whole seconds: 12.7 is reported as t=12s. Recording does not stop the
// run; callers decide whether to go on.
void TreeBot::Fail(const std::string& what) {
    if (state->failures.size() < 20) state->failures.push_back("t=" + std::to_string(static_cast<int>(state->time)) + "s: " + what);
}

GameObject* TreeBot::At(const std::string& path) const { return world.FindPath(path); }

bool TreeBot::Shown(const std::string& path) const {
    GameObject* o = At(path);
    return o && o->ActiveInHierarchy();
}

// Presses the middle of an object and runs one frame so that the result can be read right after.
// Returns false without pressing when the object is absent, hidden, being destroyed or out of the
// touch's reach. As a frame passes, objects found before the call may be gone after it, and a
// periodic check may have run.
bool TreeBot::Tap(GameObject* o) {
    if (!o || !o->ActiveInHierarchy() || o->IsDestroying()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    // The object hit may differ from the target, and that alone is no failure; a berry lying over
    // the target is. The tap is still sent.
    GameObject* hit = world.HitTest(at);
    if (hit && hit != o && hit->GetComponent<tree::TreeBerryClick>())
        Fail("a tap on " + o->Path() + " landed on a berry");
    world.PointerDown(at);
    world.PointerUp(at);
    Wait(step);
    return true;
}

bool TreeBot::Tap(const std::string& path) { return Tap(At(path)); }

void TreeBot::Wait(double seconds) {
    // The half step absorbs rounding in the summed clock. With a step of 0.1, waiting 0.3 aims at
    // 0.25 and ends after three frames, where an exact target could cost a fourth. The loop runs
    // at least one frame, even for zero seconds.
    const double until = state->time + seconds - step / 2;
    do {
        frames.Frame();
        state->time += step;
        // About one check per simulated second, whatever the step. Check must not call Wait or Tap
        // itself, or it would re-enter this loop before nextCheck has moved on.
        if (state->time >= state->nextCheck) {
            Check();
            state->nextCheck = state->time + 1;
        }
    } while (state->time < until);
}

// Tests the condition before running a frame, so something already true costs no time. On a
// timeout it records the failure itself, and callers need only return.
template <class Pred>
bool TreeBot::WaitFor(Pred ready, double limit, const std::string& what) {
    const double until = state->time + limit;
    while (!ready()) {
        if (state->time >= until) {
            Fail(what + " did not happen within " + std::to_string(static_cast<int>(limit)) + " s");
            return false;
        }
        Wait(step);
    }
    return true;
}

// Rules that must hold at any moment of play, whichever stage is running. Nothing but touched
// berries may move the wallet during a run.
void TreeBot::Check() {
    if (Wallet().Berry() < 0) Fail("negative berries");
    Wallet().basket.ForEach([&](const game::MenuType& t, const game::MenuInfo& m) {
        if (m.cnt < 0) Fail("negative basket count of " + std::string(game::Name(t)));
    });
    // A wallet at the largest count keeps it while the berries still show what they paid.
    const int64_t paid = std::min<int64_t>(int64_t{state->startBerry} + state->berriesShown, INT32_MAX) - state->startBerry;
    // From a start of 2147483640 with +10 shown, the expected move is 7, as the count stops at
    // 2147483647. The test is skipped while a berry's pay is still being read.
    if (!state->counting && Wallet().Berry() - state->startBerry != paid)
        Fail("the wallet moved by " + std::to_string(Wallet().Berry() - state->startBerry) + " while the berries showed +" +
             std::to_string(state->berriesShown));
    Roster().ForEach([&](game::FriendType t, const std::shared_ptr<game::Friend>& f) {
        if (f->status.happiness < 0 || f->status.happiness > 100 || f->status.friendship < 0 || f->status.friendship > 100)
            Fail("values of " + std::string(game::Name(t)) + " out of 0..100");
    });
    if (state->time - state->lastVisit > kStuckLimit) {
        Fail("no visit finished in " + std::to_string(static_cast<int>(kStuckLimit)) + " s");
        // Restarting the count makes a lasting hang report once per 120 seconds instead of at each
        // check.
        state->lastVisit = state->time;
    }
    if (state->time >= state->nextSaveCheck) {
        CheckSaves();
        state->nextSaveCheck = state->time + 60;
    }
}

// Reads the files back and compares them with memory, which means the game must have saved its
// changes by the time a frame ends.
void TreeBot::CheckSaves() {
    const auto inv = game::SaveLoadMng::LoadInventory();
    if (!inv || inv->berry != Wallet().berry) Fail("the inventory file does not read back as the wallet");
    else
        for (game::MenuType m : kBasket) {
            const game::MenuInfo* a = inv->Get(m);
            const game::MenuInfo* b = Wallet().Get(m);
            // A menu missing on one side counts as 0, so an absent entry and an entry with no
            // pieces agree.
            if ((a ? a->cnt : 0) != (b ? b->cnt : 0)) Fail("the inventory file has another count of " + std::string(game::Name(m)));
        }
    const auto frd = game::SaveLoadMng::LoadMyFrd();
    // Equal counts together with a match for each saved friend also rule out a friend who is in
    // memory but not in the file.
    if (!frd || frd->Count() != Roster().Count()) Fail("the roster file does not read back");
    else
        frd->ForEach([&](game::FriendType t, const std::shared_ptr<game::Friend>& f) {
            auto mine = Roster().Get(t);
            if (!mine || !f || !(*mine == *f)) Fail("the roster file differs for " + std::string(game::Name(t)));
        });
}

// Touches the falling berries and compares three things: what the counter shows, what the wallet
// gained and whether the berry goes away.
void TreeBot::TapBerries() {
    GameObject* bubble = At(std::string(kBoard) + "Bubble");
    if (!bubble || !bubble->ActiveInHierarchy()) return;
    // Ids are collected first because each tap runs a frame, in which children may come and go.
    // Walking the child list while tapping could skip berries or use one that is gone. Children
    // before index 5 are not treated as berries.
    std::vector<engine::ObjectId> ids;
    for (int i = 5; i < bubble->ChildCount(); ++i)
        if (bubble->Child(i)->ActiveSelf() && !bubble->Child(i)->IsDestroying()) ids.push_back(bubble->Child(i)->Id());
    for (engine::ObjectId id : ids) {
        GameObject* berry = id.Get();
        if (!berry || state->Chance() < 0.2) continue;  // a player misses a few
        const int before = Wallet().Berry();
        // The wallet is paid during the tap's frame, but berriesShown grows only further down. A
        // check falling in between would see a false mismatch without this flag.
        state->counting = true;
        const bool tapped = Tap(berry);
        state->counting = false;
        if (!tapped) continue;
        const std::string diff = TextAt(At(std::string(kBoard) + "MyBerry/Diff"));
        int shown = diff.size() > 1 && diff[0] == '+' ? std::atoi(diff.c_str() + 1) : 0;
        // The counter clears a change one second after it showed it, and a later change does not put
        // that clearing off: a berry touched just before it may show nothing by the end of its frame.
        if (diff.empty() && state->time - state->lastDiff <= 1 + step) shown = Wallet().Berry() - before;
        // When the amount was taken from the wallet, the comparison below holds by itself, so this
        // range of 1 to 3 is then the real test.
        if (shown < 1 || shown > 3) Fail("a berry showed '" + diff + "'");
        // A wallet at the edge of its count keeps it (the game caps what it adds there).
        if (Wallet().Berry() != std::min<int64_t>(before + static_cast<int64_t>(shown), INT32_MAX)) Fail("a berry showing " + diff + " paid " + std::to_string(Wallet().Berry() - before));
        state->lastDiff = state->time;
        state->berriesShown += shown;
        ++state->berries;
        // The tap's frame may have ended the berry's five seconds: look it up again.
        if (GameObject* still = id.Get(); still && still->ActiveSelf()) Fail("a touched berry stays");
    }
}

// Makes some deliberate wrong moves at random, then picks two friends, invites them and chooses
// which one to talk to. False means the visit cannot go on.
bool TreeBot::Invite() {
    const std::string select = std::string(kBoard) + "FriendSelect/";
    if (!WaitFor([&] { return Shown(select + "BtnContact"); }, 5, "the friend choice")) return false;
    // The faces on the pages: who can come and who cannot, as their marks show.
    std::vector<ui::FriendUI*> open, closed;
    for (ui::FriendUI* cell : At(select + "PagesFriend")->GetComponentsInChildren<ui::FriendUI>(true)) {
        GameObject& o = cell->Object();
        const bool marked = o.ChildCount() > 0 && o.Child(0)->Tag() == "inactive";
        // The mark must be there exactly when the friend cannot come, so a missing mark fails as
        // well as a needless one.
        if (marked != !tree::TreeFriendSelect::CanCome(*cell->info)) Fail("the mark of " + o.Name() + " does not say whether it can come");
        (marked ? closed : open).push_back(cell);
    }
    if (open.size() < 2) {
        Fail("fewer than two friends can come");
        return false;
    }
    auto tapCell = [&](ui::FriendUI* cell) {
        // One page a tap: a roster of every friend has more pages than the first star levels' few.
        const int pages = static_cast<int>(open.size() + closed.size());
        for (int i = 0; i < pages && !cell->Object().ActiveInHierarchy(); ++i) Tap(select + "Next");
        return Tap(cell->ObjectPtr());
    };
    // Reads the picks off the screen, to be held against expect, the bot's own model of them.
    auto picked = [&] {
        std::vector<game::FriendType> out;
        for (ui::FriendUI* c : open)
            if (c->Object().Find("selected")) out.push_back(c->info->type);
        return out;
    };
    std::vector<game::FriendType> expect;
    auto pick = [&](ui::FriendUI* cell) {
        tapCell(cell);
        // Picking a face again changes nothing, and a third pick pushes out the oldest: A, B, C
        // leaves B and C.
        if (std::find(expect.begin(), expect.end(), cell->info->type) == expect.end()) {
            expect.push_back(cell->info->type);
            if (expect.size() > 2) expect.erase(expect.begin());
        }
        auto now = picked();
        auto want = expect;
        // The markers carry no order, so both lists are sorted before they are compared.
        std::sort(now.begin(), now.end());
        std::sort(want.begin(), want.end());
        if (now != want) Fail("the pick markers do not stand on the friends picked");
    };
    std::shuffle(open.begin(), open.end(), state->random);
    if (!closed.empty() && state->Chance() < 0.3) {
        ++state->blockedTries;
        tapCell(closed[state->Pick(static_cast<int>(closed.size()))]);
        if (!picked().empty()) Fail("a friend who cannot come was picked");
    }
    if (state->Chance() < 0.3) {
        // Invite with one pick: the screen asks for two.
        pick(open[0]);
        Tap(select + "BtnContact");
        if (!Shown(select + "NeedThree")) Fail("one pick did not bring up the notice");
    }
    // After the one-pick try this touches the same face again, and the expected list stays at one.
    pick(open[0]);
    if (state->Chance() < 0.3) {
        ++state->repeatTries;
        pick(open[0]);
    }
    pick(open[1]);
    if (open.size() > 2 && state->Chance() < 0.3) {
        ++state->thirdPicks;
        pick(open[2]);
    }
    std::map<game::FriendType, float> before;
    // Copied before the invitation, which is what raises the friendship.
    for (game::FriendType t : expect) before[t] = Roster().Get(t)->status.friendship;
    state->invited = expect;
    if (!Tap(select + "BtnContact")) return false;
    if (Shown(select + "BtnContact")) Fail("two picks did not invite");
    for (game::FriendType t : expect) {
        // The growth stops at 100: 40 becomes 40.5, and 99.8 becomes 100.
        const float want = std::min(100.0f, before[t] + 0.5f);
        if (std::fabs(Roster().Get(t)->status.friendship - want) > 1e-4f) Fail("friendship of " + std::string(game::Name(t)) + " did not grow by 0.5");
    }
    // The names come once the friends have walked in.
    const std::string choose = std::string(kBoard) + "ChooseFriend/";
    if (!WaitFor([&] { return Shown(choose + "0"); }, 6, "the names of the friends")) return false;
    for (int i = 0; i < 2; ++i) {
        const game::FriendType t = state->invited[static_cast<size_t>(i)];
        const std::string name = English() ? game::FriendMng::GetEngName(t) : Roster().Get(t)->name;
        if (TextAt(At(choose + std::to_string(i))) != name) Fail("name button " + std::to_string(i) + " does not show " + name);
    }
    state->talker = state->Pick(2);
    return Tap(choose + std::to_string(state->talker));
}

// Opens the basket, puts menus on places at random and confirms the table. The bot's slots follow
// the taps and are then compared with the marks and with what the basket lost.
bool TreeBot::SetTable() {
    const std::string menus = std::string(kBoard) + "MenuBoard/";
    if (state->Chance() < 0.4) Wait(3.5);  // a hunger line or two first
    if (!Tap(std::string(kBoard) + "BtnBasket")) return false;
    if (Shown(menus + "NothingIn")) {
        Fail("the basket ran empty");
        return false;
    }
    std::map<game::MenuType, int> before;
    for (game::MenuType m : kBasket) before[m] = Wallet().Get(m) ? Wallet().Get(m)->cnt : 0;
    std::array<std::optional<game::MenuType>, 6> slots;
    const int want = 1 + state->Pick(3);
    // Runs two to four times, as want is 1 to 3. A place touched twice is emptied again, so fewer
    // menus may end up on the table, or none.
    for (int n = 0; n < want + 1; ++n) {
        std::vector<ui::MenuUI*> cells;
        // Gathered anew each round and without hidden cells, because a menu on another page could
        // not be tapped.
        for (ui::MenuUI* c : At(menus + "PagesBasket")->GetComponentsInChildren<ui::MenuUI>(false)) cells.push_back(c);
        if (cells.empty()) break;
        ui::MenuUI* cell = cells[static_cast<size_t>(state->Pick(static_cast<int>(cells.size())))];
        const game::MenuType type = cell->info.meta->type;
        const game::EatType eat = cell->info.meta->eat;
        if (!Tap(cell->ObjectPtr()) || !Shown(menus + "MenuSelect")) {
            Fail("a touched menu opened no places");
            return false;
        }
        const int mat = state->Pick(3);
        // Slots 0 to 2 hold food and 3 to 5 drinks: a drink on place 1 goes to slot 4.
        const int slot = eat == game::EatType::Drink ? mat + 3 : mat;
        Tap(menus + "MenuSelect/Place" + std::to_string(mat));
        // This holds for another menu of the same kind too: the place is emptied, not given the
        // new menu.
        if (slots[slot]) slots[slot].reset();   // touching a filled place takes it back
        else slots[slot] = type;
        // The marks are numbered the other way round from the slots, drinks first: the drink in
        // slot 4 has mark 1, and food in slot 1 has mark 4.
        const int mark = eat == game::EatType::Drink ? mat : mat + 3;
        if (Shown(menus + "MenuSelect/Check/" + std::to_string(mark)) != slots[slot].has_value())
            Fail("the place's mark does not show what is set there");
        Tap(menus + "MenuSelect/BtnClose");
    }
    if (std::none_of(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); })) {
        // Nothing on the table yet: one more, so the game starts.
        for (ui::MenuUI* c : At(menus + "PagesBasket")->GetComponentsInChildren<ui::MenuUI>(false)) {
            Tap(c->ObjectPtr());
            Tap(menus + "MenuSelect/Place0");
            slots[c->info.meta->eat == game::EatType::Drink ? 3 : 0] = c->info.meta->type;
            Tap(menus + "MenuSelect/BtnClose");
            break;
        }
    }
    // The basket is charged by this confirmation, so its counts are compared after it. With 600 of
    // a menu before and two places holding it, 598 must remain.
    if (!Tap(menus + "BtnTable")) return false;
    std::map<game::MenuType, int> used;
    for (const auto& s : slots)
        if (s) ++used[*s];
    for (game::MenuType m : kBasket) {
        const int now = Wallet().Get(m) ? Wallet().Get(m)->cnt : 0;
        if (now != before[m] - used[m]) Fail("the basket lost " + std::to_string(before[m] - now) + " of " + std::string(game::Name(m)) +
                                             ", the table took " + std::to_string(used[m]));
    }
    state->menusServed += static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); }));
    // What the table is to show once served.
    for (size_t i = 0; i < 6; ++i) state->table[i] = slots[i] ? game::PathBuilder::BuildPath(*slots[i]) : "";
    return true;
}

// Plays until the game's panel closes, predicting the gauge at each tap, then checks that the
// table shows what SetTable laid out.
bool TreeBot::Serve() {
    const std::string game = std::string(kBoard) + "RythmGame/";
    auto* mng = At(std::string(kBoard) + "RythmGame");
    if (!mng || !mng->ActiveInHierarchy()) {
        Fail("the table was set and no serving game began");
        return false;
    }
    auto gaugeShows = [&] {
        const std::string sprite = SpriteAt(At(game + "Gauge"));
        // The gauge's level is the number after the last slash of its sprite path: a path ending
        // in /3 gives 3. No sprite gives -1.
        return sprite.empty() ? -1 : std::atoi(sprite.c_str() + sprite.rfind('/') + 1);
    };
    auto inReach = [&] {
        GameObject* smiles = At(game + "Smiles");
        GameObject* middle = At(game + "Middle");
        if (!smiles || !middle) return false;
        for (int i = 0; i < smiles->ChildCount(); ++i) {
            GameObject* s = smiles->Child(i);
            if (s->IsDestroying()) continue;
            const float dx = s->LocalPosition().x - middle->LocalPosition().x;
            // Less than 200 to either side of the middle counts as a hit; exactly 200 is a miss.
            if (dx > -200 && dx < 200) return true;
        }
        return false;
    };
    const double until = state->time + 600;
    double nextTap = state->time;
    // Drawn once per tap, not per frame. Drawing each frame would soon let an unaimed tap through
    // and make a skilled player look clumsy.
    bool aimed = state->Chance() < skill;
    while (Shown(std::string(kBoard) + "RythmGame") && state->time < until) {
        GameObject* button = At(game + "ClickSmile");
        auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
        const bool ready = b && b->Interactable() && state->time >= nextTap;
        // A skilled tap waits for a smile at the mark; the others come whenever.
        if (ready && (!aimed || inReach())) {
            // Both are read before the tap, whose frame moves the smiles and changes the gauge.
            const int before = gaugeShows();
            const bool hit = inReach();
            Tap(button);
            // A hit adds one up to 5 and a miss takes one off down to 0, so a hit at 5 stays at 5
            // and a miss at 0 stays at 0.
            const int want = hit ? std::min(5, before + 1) : std::max(0, before - 1);
            if (gaugeShows() != want)
                Fail("the gauge shows " + std::to_string(gaugeShows()) + " after a " + (hit ? "hit" : "miss") + " from " + std::to_string(before));
            (hit ? state->hits : state->misses) += 1;
            nextTap = state->time + kTapGap + 0.3 * state->Chance();
            aimed = state->Chance() < skill;
        }
        if (state->Chance() < 0.02) TapBerries();
        Wait(step);
    }
    if (Shown(std::string(kBoard) + "RythmGame")) {
        Fail("the serving game did not end");
        return false;
    }
    for (size_t i = 0; i < 6; ++i) {
        GameObject* slot = At(std::string(kBoard) + "Table/" + std::to_string(i));
        const bool shown = slot && slot->ActiveSelf();
        // Checked both ways: an empty slot must be hidden, and a filled one must show its own
        // menu's picture.
        if (shown != !state->table[i].empty() || (shown && SpriteAt(slot) != state->table[i]))
            Fail("table slot " + std::to_string(i) + " does not show what was set there");
    }
    return true;
}

// Moves the talk along until a reward appears, the screen closes or 90 seconds pass, answering the
// questions on the way. A talk that ends unrewarded is allowed, but then happiness must not have
// changed.
bool TreeBot::Talk() {
    const std::string bubble = std::string(kBoard) + "Bubble/";
    const game::FriendType who = state->invited[static_cast<size_t>(state->talker)];
    std::shared_ptr<game::Friend> f = Roster().Get(who);
    const int happyBefore = f->status.happiness;
    // A negative index means no tree quest is open, and the quest count is then left out of the
    // checks.
    const int quest = f->IsQuest(game::QuestType::Tree);
    const int doneBefore = quest >= 0 ? f->quest[static_cast<size_t>(f->story)][static_cast<size_t>(quest)]->done : 0;
    // Kept because the reward may move the story on. The quest's count is read again under the old
    // story, where it was counted.
    const int storyBefore = f->story;
    const std::string happy = bubble + "Happy/" + std::to_string(state->talker);
    const double until = state->time + 90;
    bool answered = false;
    while (state->time < until && Shown(std::string(kBoard) + "BtnPause")) {
        if (Shown(bubble + "2")) {
            Wait(0.3 + 0.5 * state->Chance());
            Tap(bubble + "2/" + std::to_string(state->Pick(2)));
            answered = true;
            continue;
        }
        // Text at the talker's place is the sign that the talk has paid.
        if (!TextAt(At(happy)).empty()) break;
        if (state->Chance() < 0.1 && !Shown(std::string(kBoard) + "Pause")) {
            // Pause and go on: the talk waits behind the panel.
            ++state->pauses;
            Tap(std::string(kBoard) + "BtnPause");
            if (!Shown(std::string(kBoard) + "Pause")) Fail("the pause button showed no panel");
            Wait(1);
            Tap(std::string(kBoard) + "Pause/BtnPlay");
            if (Shown(std::string(kBoard) + "Pause")) Fail("the pause panel stays after continuing");
        }
        TapBerries();
        Wait(1.05);
        Tap(std::string(kBoard) + "Bubble");  // the next line
    }
    const std::string shown = TextAt(At(happy));
    const bool rewarded = !shown.empty();
    if (rewarded) {
        ++state->rewarded;
        const std::string expect = English() ? "+5 happiness" : "행복 +5";
        if (shown != expect) Fail("the reward reads '" + shown + "'");
        if (!answered) Fail("the talk paid without an answer");
        // Happiness stops at 100, so 98 becomes 100 and not 103.
        if (f->status.happiness != std::clamp<int64_t>(happyBefore + int64_t{5}, 0, 100)) Fail("happiness of " + std::string(game::Name(who)) + " did not rise by 5");
        if (quest >= 0) {
            const int done = f->quest[static_cast<size_t>(storyBefore)][static_cast<size_t>(quest)]->done;
            if (done != std::min<int64_t>(doneBefore + int64_t{1}, INT32_MAX)) Fail("the tree quest of " + std::string(game::Name(who)) + " did not count the talk");
        }
    } else {
        ++state->unrewarded;
        if (f->status.happiness != happyBefore) Fail("happiness changed with no reward shown");
    }
    // The pause button going away marks the end of the talk, so leaving does not begin while it
    // still runs.
    return WaitFor([&] { return !Shown(std::string(kBoard) + "BtnPause"); }, 5, "the end of the talk");
}

void TreeBot::Leave() {
    // Berries still fall after the talk: a player picks a few before leaving.
    for (int i = 0; i < 3; ++i) {
        TapBerries();
        Wait(1.5);
    }
    if (state->Chance() < 0.3) {
        ++state->backKeys;
        // The key is held for one frame so that the game sees it pressed, then released so that
        // the next screen does not take it as pressed too.
        world.SetBackHeld(true);
        Wait(step);
        world.SetBackHeld(false);
    } else {
        Tap(std::string(kBoard) + "BtnMap");
    }
    if (!Shown("Map/MapPanel")) {
        Fail("leaving the tree opened no map");
        return;
    }
    // Choosing the tree on the map starts it afresh for the next visit.
    Tap("Map/MapPanel/Places/Tree");
    Wait(0.5);
}

void TreeBot::Visit() {
    if (Shown("Tree/Tuto")) {
        Wait(1.1);
        Tap("Tree/Tuto");
    }
    const bool ok = Invite() && SetTable() && Serve() && Talk();
    // Open panels are closed first because they may cover the map button. If it still cannot be
    // tapped, the back key is tried instead.
    if (!ok) {
        // Start over from the map, as a player who lost the thread would.
        if (Shown(std::string(kBoard) + "Pause")) Tap(std::string(kBoard) + "Pause/BtnPlay");
        if (Shown(std::string(kBoard) + "MenuBoard")) Tap(std::string(kBoard) + "MenuBoard/BtnClose");
        if (!Tap(std::string(kBoard) + "BtnMap")) {
            world.SetBackHeld(true);
            Wait(step);
            world.SetBackHeld(false);
        }
        Tap("Map/MapPanel/Places/Tree");
        Wait(0.5);
        return;
    }
    ++state->visits;
    // Set for finished visits alone, so a string of failed starts is in time reported as being
    // stuck.
    state->lastVisit = state->time;
    Leave();
}

int TreeBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    // Must come before the first Wait, whose first frame already runs a check against this value.
    state->startBerry = Wallet().Berry();
    Wait(0.5);  // the scene sets itself up in its first frame
    // The time is tested between visits, so the last visit may run past the end.
    const double end = minutes * 60;
    while (state->time < end) Visit();
    // The periodic checks may have missed the last moments of play, so both are run once more
    // before the report.
    Check();
    CheckSaves();
    out << "tree bot: " << minutes << " minutes at skill " << skill << "\n"
        << "  visits: " << state->visits << " (talks rewarded " << state->rewarded << ", without a talk " << state->unrewarded << ")\n"
        << "  menus served: " << state->menusServed << ", hits " << state->hits << ", misses " << state->misses << "\n"
        << "  berries touched: " << state->berries << " paying " << state->berriesShown << ", wallet " << Wallet().Berry() << "\n"
        << "  tries: friends who cannot come " << state->blockedTries << ", a face picked again " << state->repeatTries
        << ", third picks " << state->thirdPicks << ", pauses " << state->pauses << ", back key " << state->backKeys << "\n";
    if (state->failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    // Failures go to the error stream after the summary, and the result of 1 tells the caller that
    // the run did not hold.
    for (const std::string& f : state->failures) err << "tree bot: " << f << "\n";
    return 1;
}

}  // namespace app
