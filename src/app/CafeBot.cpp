/*
 * Plays the open cafe in short turns and audits the game meanwhile. Play alternates Act, which
 * picks something to do from what the screen shows, with Wait, and the taps inside Act run their
 * frames through Wait too. Wait is thus the single place where the clock moves, the wallet is
 * watched and, about once a game second, Check runs. Check compares the order queue with the
 * customers and, about once a minute, the save files with the live data. Failures and tallies
 * gather in State, and Play prints them at the end.
 */
#include "app/CafeBot.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "app/CafeBotCodec.h"
#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "ui/TouchGone.h"
#include "cafe/CafeMng.h"
#include "cafe/Customer.h"
#include "cafe/GameState.h"
#include "content/PathBuilder.h"
#include "core/EmployeeDataMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SaveLoadMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/MaterialUI.h"

namespace app {

using engine::GameObject;
using game::Singleton;

namespace {

constexpr double kWrongRate = 0.1;   // share of orders the bot spoils on purpose
constexpr double kStuckSeconds = 8;  // a walking customer that has not moved for this long is stuck
constexpr double kSeatedLimit = 62;  // seconds at a table before a customer counts as stuck
constexpr double kNoServiceLimit = 180;  // seconds customers may wait with none served before the bot counts as stuck
// Used just to test whether the wallet covers ten before BtnUp10 is pressed; changing this number
// alone does not change how many are bought.
constexpr int kBuyCount = 10;

// The open cafe's order queue; empty when no cafe scene is open.
const cafe::OrderMng& Orders(const engine::World& world) {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no cafe.
    static const cafe::OrderMng none;
    cafe::CafeMng* mng = world.FindFirst<cafe::CafeMng>(true);
    return mng ? mng->Orders() : none;
}

// The material name at the end of a picture path.
std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a/b/egg" gives "egg", and a path without a slash comes back whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// All that changes during a run. The times are game seconds on the bot's own clock, which starts
// at 0 and moves by one step per frame.
struct CafeBot::State {
    std::mt19937_64 random;
    double time = 0;
    double nextCheck = 0;
    double nextSaveCheck = 60;
    double nextFloorSwitch = 20;
    int frontFloor = 0;
    double lastProgress = 0;  // when a waiting customer was last served or sent away, or nobody waited
    // Served plus upset at the previous check; a different sum at the next one counts as progress.
    int handledBefore = 0;
    int served = 0, upset = 0, submitted = 0, bonuses = 0, purchases = 0;
    int64_t earned = 0, spent = 0;
    // The wallet after the previous frame, from which Wait works out what came in or went out.
    int lastBerry = 0;
    // What Check remembers of one customer between two checks, keyed by object id so that no
    // pointer to a customer who has left is kept.
    struct Track {
        engine::Vec2 pos;
        double since = 0;
        // -1 until a check first finds the customer seated.
        double seatedSince = -1;
        bool wasWaiting = false;
        // Keeps a customer whose wait is over from being tallied again at each later check.
        bool counted = false;
    };
    std::map<engine::ObjectId, Track> customers;
    std::vector<std::string> failures;
};

// The codec goes in before anything is loaded, so that loads and saves from here on use it. The
// bot keeps its own share of it, because Play reads the save count from there.
void CafeBot::Prepare() {
    codec = std::make_shared<CafeBotCodec>();
    game::SaveLoadMng::SetCodec(codec);
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    MeetFirstFriends(5);
}

CafeBot::CafeBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : world(w), frames(f), step(s), state(std::make_unique<State>()) {
    // The same seed gives the same series of random draws, so a run can be repeated; seed 1 starts
    // the generator at 7936.
    state->random.seed(seed * 7919 + 17);
}

// Defined here, where State is a complete type, because the unique_ptr in the header cannot delete
// a type that is only declared.
CafeBot::~CafeBot() = default;

int CafeBot::Served() const { return state->served; }

// Keeps the first 20 failures and drops the rest, since a fault that lasts would otherwise add a
// line at each check. One entry is enough for Play to return 1. The time is cut to whole seconds:
// 75.9 shows as 75.
void CafeBot::Fail(const std::string& what) {
    if (state->failures.size() < 20) state->failures.push_back("t=" + std::to_string(static_cast<int>(state->time)) + "s: " + what);
}

// Returns true when the press was delivered, which does not prove that the screen reacted to it. A
// frame runs before it returns, so objects found earlier may have changed or gone.
bool CafeBot::Tap(GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    GameObject* hit = world.HitTest(at);
    // The topmost object may be the target, a parent of it or a part of it, such as the label on a
    // button. Anything else counts as covering it, and no press is made.
    if (!hit || (hit != o && !hit->IsAncestorOf(*o) && !o->IsAncestorOf(*hit))) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    Wait(step);
    return true;
}

// Runs at least one frame, even for zero seconds, so each call moves the clock. The half step
// taken off the end keeps rounding from adding a frame.
void CafeBot::Wait(double seconds) {
    const double until = state->time + seconds - step / 2;
    do {
        frames.Frame();
        state->time += step;
        const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
        // Sees just the net change of a frame: 30 berries earned and 50 spent within the same
        // frame count as 20 spent.
        if (berry > state->lastBerry) state->earned += berry - state->lastBerry;
        else state->spent += state->lastBerry - berry;
        state->lastBerry = berry;
        if (state->time >= state->nextCheck) {
            Check();
            state->nextCheck = state->time + 1;
        }
    } while (state->time < until);
}

// Looks without pressing anything or running frames, so Wait can call it in the middle of any
// action. It also keeps the served and upset tallies, which are therefore only as fresh as the
// last check.
void CafeBot::Check() {
    const game::Inventory& inv = Singleton<game::InventoryMng>::Instance().Value();
    if (inv.Berry() < 0) Fail("negative berries: " + std::to_string(inv.Berry()));
    inv.materials.ForEach([&](const game::MaterialType& t, const game::MaterialInfo& m) {
        if (m.cnt < 0) Fail("negative stock of " + std::string(game::Name(t)));
    });
    const cafe::OrderMng& orders = Orders(world);
    std::set<engine::ObjectId> inQueue;
    for (const cafe::Bill& b : orders.GetOrder()) {
        cafe::Customer* c = b.Who();
        if (!c) {
            Fail("a bill of a customer who is gone");
            continue;
        }
        inQueue.insert(c->Object().Id());
        // A customer has up to two orders, and the bill must match one of them. A bill without a
        // menu matches neither and fails below.
        const bool ordered = b.menu && ((c->bills[0] && *c->bills[0] == b.menu->type) || (c->bills[1] && *c->bills[1] == b.menu->type));
        if (!c->isWaiting || !ordered) Fail("the queue holds a bill its customer is not waiting for");
    }
    std::set<engine::ObjectId> alive;
    for (cafe::Customer* c : world.FindAll<cafe::Customer>(true)) {
        const engine::ObjectId id = c->Object().Id();
        alive.insert(id);
        // Adds an empty track at the first sight of a customer and otherwise finds the one from
        // earlier checks.
        auto [it, fresh] = state->customers.try_emplace(id);
        State::Track& t = it->second;
        const engine::Vec2 p = c->Object().WorldPosition();
        // Any change of position restarts the stuck timer, and so does a first sighting, as a new
        // track holds no real position yet.
        if (fresh || !(p == t.pos)) {
            t.pos = p;
            t.since = state->time;
        }
        // The reverse of the queue check above: together they require that bills and waiting
        // customers match both ways.
        if (c->isWaiting && !inQueue.count(id)) Fail("customer " + std::string(game::Name(c->type)) + " waits without a bill");
        if (c->isWaiting) t.wasWaiting = true;
        // The wait has ended since an earlier check. The bonus flag then tells a served customer
        // from an upset one.
        if (t.wasWaiting && !c->isWaiting && !t.counted) {
            t.counted = true;
            if (c->isBonus) ++state->served;
            else ++state->upset;
        }
        if (c->isSeated) {
            // Set once, at the first check that finds the customer seated, so the limit is
            // measured from there to within about a second.
            if (t.seatedSince < 0) t.seatedSince = state->time;
            if (state->time - t.seatedSince > kSeatedLimit) Fail("customer " + std::string(game::Name(c->type)) + " stays seated");
        } else if (!c->isWaiting && state->time - t.since > kStuckSeconds) {
            Fail("customer " + std::string(game::Name(c->type)) + " is stuck at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
            // Restarts the timer, so a customer who stays stuck is reported again after 8 more
            // seconds and not at each check.
            t.since = state->time;
        }
    }
    // Tracks of customers no longer in the world are dropped, which keeps the map as small as the
    // crowd.
    std::erase_if(state->customers, [&](const auto& e) { return !alive.count(e.first); });
    // A player serves the queue: customers who wait for minutes with nothing served mean the bot is stuck.
    const int handled = state->served + state->upset;
    // An empty queue counts as progress too, so the limit measures only time in which somebody was
    // waiting. An upset customer also resets it.
    if (orders.Count() == 0 || handled != state->handledBefore) state->lastProgress = state->time;
    state->handledBefore = handled;
    if (state->time - state->lastProgress > kNoServiceLimit) {
        Fail("customers have waited " + std::to_string(static_cast<int>(kNoServiceLimit)) + " s and none was served");
        // Starts a new period, so a bot that stays stuck reports this every three minutes.
        state->lastProgress = state->time;
    }
    if (state->time >= state->nextSaveCheck) {
        CheckSaves();
        state->nextSaveCheck = state->time + 60;
    }
}

// Loads each record anew and compares it with the live one, so a change in memory that was not
// written shows up as a failure. A file that cannot be loaded fails in the same way.
void CafeBot::CheckSaves() {
    const auto inv = game::SaveLoadMng::LoadInventory();
    const game::Inventory& live = Singleton<game::InventoryMng>::Instance().Value();
    // Stocks are compared only once the wallet matches; otherwise one bad file would fill the
    // failure list with a line per material.
    if (!inv || inv->berry != live.berry || inv->ticket != live.ticket) Fail("the inventory file does not read back as the wallet");
    else
        live.materials.ForEach([&](const game::MaterialType& t, const game::MaterialInfo& m) {
            if (inv->CountMat(t) != m.cnt) Fail("the inventory file has another stock of " + std::string(game::Name(t)));
        });
    const auto frd = game::SaveLoadMng::LoadMyFrd();
    // The counts are compared first because the loop below walks just the friends in the file and
    // would not notice one missing from it.
    if (!frd || frd->Count() != Singleton<game::MyFrdMng>::Instance().Value().Count()) Fail("the roster file does not read back");
    else
        frd->ForEach([&](game::FriendType t, const std::shared_ptr<game::Friend>& f) {
            auto mine = Singleton<game::MyFrdMng>::Instance().Value().Get(t);
            if (!mine || !f || !(*mine == *f)) Fail("the roster file differs for " + std::string(game::Name(t)));
        });
    const auto emp = game::SaveLoadMng::LoadEmployeeData();
    if (!emp || !(emp->cafeCloseTime == Singleton<game::EmployeeDataMng>::Instance().Value().cafeCloseTime))
        Fail("the employee file does not read back");
    const auto trace = game::SaveLoadMng::LoadTraceInfo();
    if (!trace || trace->cafeBerry != Singleton<game::TraceMng>::Instance().Value().cafeBerry) Fail("the trace file does not read back");
    const auto time = game::SaveLoadMng::LoadTimeInfo();
    if (!time || !(time->matDisStartTime == Singleton<game::TimeMng>::Instance().Value().matDisStartTime))
        Fail("the clock file does not read back");
    const auto setting = game::SaveLoadMng::LoadSetting();
    // There is no comparison with live settings here: the file must load and must have the
    // tutorial flag off.
    if (!setting || setting->isTutorial) Fail("the settings file does not read back");
}

void CafeBot::TapBubbles() {
    // Each tap runs a frame in which customers may leave: hold their ids, not the customers.
    std::vector<engine::ObjectId> ids;
    for (cafe::Customer* c : world.FindAll<cafe::Customer>(false)) ids.push_back(c->Object().Id());
    for (engine::ObjectId id : ids) {
        GameObject* o = world.Resolve(id);
        cafe::Customer* c = o && !o->IsDestroying() ? o->GetComponent<cafe::Customer>() : nullptr;
        GameObject* bonus = c ? c->bubbles[0].Get() : nullptr;
        if (bonus && bonus->ActiveInHierarchy())
            if (Tap(bonus)) ++state->bonuses;
    }
}

// Buys through the shop's own panels and returns whether the stock rose. The name serves both as
// the cell's name in the strip and as a material type, so it must parse as one. The kitchen is
// closed first and stays closed; the caller has to open it again.
bool CafeBot::BuyMaterial(const std::string& material) {
    GameObject* kitchen = world.FindPath("Kitchen");
    if (kitchen && kitchen->ActiveSelf()) Tap(world.FindPath("Kitchen/BtnClose"));
    if (!Tap(world.FindPath("Cafe/Hud/BtnMatShop"))) return false;
    Wait(0.2);
    bool bought = false;
    if (GameObject* content = world.FindPath("MatShop/Shop/Strip/Content"))
        if (GameObject* cell = content->Find(material)) {
            // The strip scrolls sideways; bring the cell into view by dragging the strip.
            GameObject* strip = world.FindPath("MatShop/Shop/Strip");
            // The tap itself is the test of whether the cell can be reached: each failed tap is
            // followed by one drag, six at most.
            for (int i = 0; i < 6 && strip && !Tap(cell); ++i) {
                const engine::Vec2 at = strip->WorldRect().Center();
                // The strip follows the finger, so a cell to the right of the centre is brought in
                // by dragging left.
                const float dx = cell->WorldRect().Center().x > at.x ? -300.0f : 300.0f;
                world.PointerDown(at);
                Wait(step);
                // Five moves with a frame after each, at 60, 120, 180, 240 and 300 units, so the
                // game sees a drag and not a jump.
                for (int k = 1; k <= 5; ++k) {
                    world.PointerMove(at + engine::Vec2{dx * k / 5, 0});
                    Wait(step);
                }
                world.PointerUp(at + engine::Vec2{dx, 0});
                Wait(step);
            }
            GameObject* buy = world.FindPath("MatShop/Buy");
            if (buy && buy->ActiveSelf()) {
                // Ten at a time when the wallet allows it, read from the panel's price and the counter.
                auto number = [&](const char* path) {
                    GameObject* o = world.FindPath(path);
                    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
                    return t ? std::atoi(t->GetText().c_str()) : 0;
                };
                // With a price of 50 and 620 berries, 500 fits and BtnUp10 is pressed; with 480
                // berries the amount is left as the panel set it.
                if (number("MatShop/Buy/Cost") * kBuyCount <= number("MatShop/MyBerry/Num")) Tap(world.FindPath("MatShop/Buy/BtnUp10"));
                const int before = Singleton<game::InventoryMng>::Instance().Value().CountMat(*game::Parse<game::MaterialType>(material));
                Tap(world.FindPath("MatShop/Buy/BtnBuy"));
                const int after = Singleton<game::InventoryMng>::Instance().Value().CountMat(*game::Parse<game::MaterialType>(material));
                // Judged by the stock and not by the tap, since a press on BtnBuy can land and
                // still buy nothing.
                bought = after > before;
                if (bought) ++state->purchases;
                GameObject* noBerry = world.FindPath("MatShop/Buy/NoBerry");
                // The notice is dismissed before the panel is closed, because Tap refuses a button
                // that something else covers.
                if (noBerry && noBerry->ActiveSelf()) {
                    Wait(1.1);
                    Tap(noBerry);
                }
                Tap(world.FindPath("MatShop/Buy/BtnClose"));
            }
        }
    // Reached whether or not a purchase was made, so the shop is not left open over the cafe.
    Tap(world.FindPath("MatShop/BtnClose"));
    Wait(0.1);
    return bought;
}

// Makes one attempt at the first order in the queue. It may return without submitting, when the
// display is not ready or a material had to be bought, and a later Act then starts over from what
// the kitchen shows.
void CafeBot::ServeHead() {
    GameObject* card = world.FindPath("Kitchen/Order/order1");
    if (!card || card->IsDestroying() || card->ChildCount() == 0) return;
    GameObject* hint = world.FindPath("Kitchen/Order/Hint");
    std::vector<std::string> needed;
    if (hint)
        for (int i = 0; i < hint->ChildCount(); ++i) {
            GameObject* layout = hint->Child(i);
            // Only layouts that are switched on belong to the current order; reading the others
            // would add materials it does not ask for.
            if (!layout->ActiveSelf()) continue;
            // The last part of each picture's path is also the name of the material's cell on the
            // board. Repeats are kept, so a material pictured twice is tapped twice.
            for (int k = 0; k < layout->ChildCount(); ++k)
                if (auto* img = layout->Child(k)->GetComponent<engine::Image>()) needed.push_back(LastPart(img->Sprite()));
        }
    if (needed.empty()) return;
    GameObject* board = world.FindPath("Kitchen/MakeBoard");
    std::uniform_real_distribution<double> chance(0, 1);
    const bool spoil = chance(state->random) < kWrongRate;
    std::vector<std::string> picks = needed;
    if (spoil) {
        // A wrong material in place of the first one.
        std::vector<std::string> others;
        // Candidates are materials the order does not need and the player has in stock, as one
        // that has run out would send the bot shopping.
        for (ui::MaterialUI* cell : board->GetComponentsInChildren<ui::MaterialUI>(true))
            if (std::find(needed.begin(), needed.end(), cell->Object().Name()) == needed.end() && cell->info.cnt > 0)
                others.push_back(cell->Object().Name());
        // With no candidate the bowl stays correct, although a spoiled one was drawn.
        if (!others.empty()) picks[0] = others[state->random() % others.size()];
    }
    for (const std::string& m : picks) {
        bool done = false;
        // Turning a page uses up an attempt: a cell two pages on takes two turns and then the tap.
        // After four attempts the bowl goes on without the material.
        for (int attempt = 0; attempt < 4 && !done; ++attempt) {
            GameObject* cell = nullptr;
            // Searched again at each attempt, because every tap runs a frame in which the board's
            // cells may change. Cells being destroyed or without a count are passed over.
            for (ui::MaterialUI* c : board->GetComponentsInChildren<ui::MaterialUI>(true))
                if (c->Object().Name() == m && !c->Object().IsDestroying() && c->CountText() && !c->CountText()->GetText().empty())
                    cell = c->ObjectPtr();
            if (!cell) return;
            if (cell->Tag() == "inactive") {
                const bool bought = BuyMaterial(m);
                // BuyMaterial closed the kitchen, so it is opened again whether or not the
                // purchase worked.
                Tap(world.FindPath("Cafe/Hud/BtnKitchen"));
                Wait(0.1);
                if (bought) return;  // the head order is read again from the reopened kitchen
                break;               // too few berries: the bowl goes without it
            }
            if (!cell->ActiveInHierarchy()) {
                Tap(world.FindPath("Kitchen/MakeBoard/Next"));
                continue;
            }
            done = Tap(cell);
        }
        Wait(0.1);
    }
    ++state->submitted;
    Tap(world.FindPath("Kitchen/MakeBoard/Submit"));
    Wait(0.7);
}

bool CafeBot::DismissPanels() {
    // The barista's earnings: read them (a tap on the picture shows the text), then OK.
    if (GameObject* panel = world.FindPath("Cafe/EmployeeGet"); panel && panel->ActiveInHierarchy()) {
        if (GameObject* picture = panel->Find("Image"); picture && picture->ActiveInHierarchy()) Tap(picture);
        Tap(panel->Find("BtnOk"));
        return true;
    }
    // A notice or a first help card goes at a touch once its guard second is over.
    for (ui::TouchGone* card : world.FindAll<ui::TouchGone>()) {
        // The loop serves to pick the first card and returns on its first pass; any further card
        // is left for a later turn. If the tap does not land, false lets Act go on with its other
        // work.
        Wait(1);
        return Tap(&card->Object());
    }
    return false;
}

// Takes one turn, in order of urgency: panels first, since they can cover the buttons, then
// bubbles and floors while the kitchen is closed, then the kitchen. With the kitchen open it
// serves, or closes it once the queue is empty.
void CafeBot::Act() {
    if (DismissPanels()) return;
    GameObject* kitchen = world.FindPath("Kitchen");
    const bool open = kitchen && kitchen->ActiveSelf();
    const bool orders = Orders(world).Count() > 0;
    if (!open) {
        TapBubbles();
        if (state->time >= state->nextFloorSwitch) {
            // The next floor that is built; now and then a player also tries one that is not.
            const cafe::CafeMng* cafe = world.FindFirst<cafe::CafeMng>(false);
            int next = (state->frontFloor + 1) % 3;
            // One time in ten the next floor is tried even if it is not built.
            const bool tryLocked = state->random() % 10 == 0;
            while (next != 0 && cafe && !cafe->FloorOpen(next) && !tryLocked) next = (next + 1) % 3;
            // A locked floor does not become the front floor, so the next switch counts on from
            // the one still shown.
            if (!cafe || cafe->FloorOpen(next)) state->frontFloor = next;
            Tap(world.FindPath("Cafe/Hud/BtnFloor" + std::to_string(next)));
            state->nextFloorSwitch = state->time + 6;
            return;  // a notice it brings up is closed before anything else
        }
        if (orders) Tap(world.FindPath("Cafe/Hud/BtnKitchen"));
        return;
    }
    if (!orders) {
        Tap(world.FindPath("Kitchen/BtnClose"));
        return;
    }
    ServeHead();
}

int CafeBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    // Must come before the first frame, or the berries already in the wallet would be counted as
    // earned.
    state->lastBerry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    const double end = minutes * 60;
    // Both counters may already have moved during preparation, so the report subtracts their
    // starting values.
    const size_t savesBefore = codec ? codec->Saves() : 0;
    const game::SaveLoadMng::WriteCount writesBefore = game::SaveLoadMng::Writes();
    while (state->time < end) {
        Act();
        // Moves the clock even when Act found nothing to do, so the loop ends.
        Wait(0.3);
    }
    // A last look, because up to a second of play and a minute of saving may have passed since the
    // previous checks.
    Check();
    CheckSaves();
    const size_t saves = codec ? codec->Saves() - savesBefore : 0;
    const game::SaveLoadMng::WriteCount writes = game::SaveLoadMng::Writes();
    out << "cafe bot: " << minutes << " minutes\n"
        << "  customers served: " << state->served << "\n"
        << "  customers upset: " << state->upset << "\n"
        << "  bowls submitted: " << state->submitted << "\n"
        << "  bonus bubbles: " << state->bonuses << "\n"
        << "  material purchases: " << state->purchases << "\n"
        << "  berries earned: " << state->earned << ", spent: " << state->spent
        << ", wallet: " << Singleton<game::InventoryMng>::Instance().Value().Berry() << "\n"
        << "  records saved: " << saves << ", files written: " << writes.files - writesBefore.files << " ("
        << writes.bytes - writesBefore.bytes << " bytes)\n";
    if (state->failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : state->failures) err << "cafe bot: " << f << "\n";
    return 1;
}

}  // namespace app
