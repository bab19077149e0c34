/*
 * Plays whole days in the cafe's shops by touching what is on the screen, and checks prices,
 * refusals, save files and counters after the steps. Play gets past the boot screen and then, for
 * each day, visits the cafe, facility, employee and item shops, restarts the game and moves the
 * clock to the next morning. The steps run in that order, each starting from the cafe screen the
 * one before should have left open. Problems are gathered by Fail rather than ending the run, and
 * Play prints them with the totals at the end.
 */
#include "app/ShopsBot.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "cafe/FacilityShopBoard.h"
#include "cafe/GameState.h"
#include "content/FacilityMng.h"
#include "core/InventoryMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/FacilityUI.h"

namespace app {

using engine::GameObject;
using game::Singleton;

namespace {

constexpr int kWallet = 150000;

// Looked up at each use. Restart resets the managers, so a reference should not be kept across it.
game::Store& Store() { return Singleton<game::StoreMng>::Instance().Value(); }
game::Inventory& Wallet() { return Singleton<game::InventoryMng>::Instance().Value(); }

// A missing object or one without text reads as an empty string, so callers that care whether it
// is there test that separately.
std::string TextAt(const engine::World& world, const std::string& path) {
    GameObject* o = world.FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "";
}

// A missing button counts as one that cannot be pressed.
bool Interactable(const engine::World& world, const std::string& path) {
    GameObject* o = world.FindPath(path);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Interactable();
}

// What the store holds, in one line, for comparing the live record with its file.
std::string Describe(const game::Store& s) {
    // Each cafe is written with its number of upgrades, or -1 for a null entry, and each facility
    // with its floor counted from 0 and a star when in place. Only what is written here is
    // compared, and both records have to be walked in the same order to give equal lines.
    std::string out = "current " + std::string(game::Name(s.CurrentCafeType())) + ";";
    s.cafes.ForEach([&](const game::CafeType& t, const std::shared_ptr<game::Cafe>& c) {
        out += " " + std::string(game::Name(t)) + "+" + std::to_string(c ? c->upgrade.Count() : -1);
    });
    out += ";";
    s.ForEach([&](const game::FacilityKey& k, const std::shared_ptr<game::FacilityInfo>& f) {
        out += " " + std::string(game::Name(k.Left)) + "@" + std::to_string(k.Right) + (f && f->use ? "*" : "");
    });
    out += ";";
    s.ForEach([&](game::EmployeeType t, const std::shared_ptr<const game::EmployeeInfo>&) { out += " " + std::string(game::Name(t)); });
    return out;
}

std::string Describe(const game::Inventory& inv) {
    // The berries come first and end at the first semicolon; Restart cuts the line there to
    // compare the items alone.
    std::string out = "berry " + std::to_string(inv.Berry()) + ";";
    inv.ForEach([&](game::ItemType t, const game::ItemInfo& i) { out += " " + std::string(game::Name(t)) + "x" + std::to_string(i.cnt); });
    return out;
}

}  // namespace

// The seed decides the random choices below, so the same seed makes the same ones again.
ShopsBot::ShopsBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed) : world(w), frames(f), step(s) {
    random.seed(seed * 104729 + 3);
}

// Sets the records up for a run. They have to be loaded first, as the later lines change and save
// the loaded values.
void ShopsBot::Prepare() {
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    auto& setting = Singleton<game::SettingMng>::Instance();
    setting.Value().shopTuto = false;  // the item shop's help is met on the bot's first visit
    setting.Save();
    MeetFirstFriends(5);
    // Adds only the difference: with 500 berries in the wallet it adds 149500, for a start at
    // 150000.
    Wallet().Add(kWallet - Wallet().Berry());
}

void ShopsBot::Fail(const std::string& what) {
    // Keeps the first 30 failures, so one fault that repeats in each check does not flood the
    // report.
    if (failures.size() < 30) failures.push_back(what);
}

// Presses and releases at the object's centre, then runs two frames so the game can react. It is
// false, with nothing pressed, when the object is missing, hidden, being destroyed or out of a
// touch's reach. Many callers ignore the result and judge by what changed afterwards.
bool ShopsBot::Tap(GameObject* o) {
    if (!o || !o->ActiveInHierarchy() || o->IsDestroying()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    Wait(step * 2);
    return true;
}

bool ShopsBot::Tap(const std::string& path) { return Tap(world.FindPath(path)); }

void ShopsBot::Wait(double seconds) {
    // The half step taken off absorbs rounding in the sum, so Wait(step * 2) runs two frames and
    // not a third.
    for (double t = 0; t < seconds - step / 2; t += step) frames.Frame();
}

bool ShopsBot::Shown(const std::string& path) const {
    GameObject* o = world.FindPath(path);
    return o && o->ActiveInHierarchy();
}

// Gives the scene ten seconds of game time to show its root, then runs another 0.3 seconds before
// the caller goes on. A timeout is recorded here, so callers need only return.
bool ShopsBot::WaitForScene(const std::string& root) {
    for (double t = 0; t < 10; t += step) {
        if (GameObject* o = world.FindPath(root); o && o->ActiveInHierarchy()) {
            Wait(0.3);
            return true;
        }
        frames.Frame();
    }
    Fail("the scene with '" + root + "' never opened");
    return false;
}

// Clears away the panels that may have come up over the screen. It does nothing when none is
// showing, so it can follow any step, whether or not that step raised one.
void ShopsBot::Dismiss() {
    // The barista's earnings: the picture first, a touch shows what was earned, then OK.
    if (Shown("Cafe/EmployeeGet")) {
        Tap("Cafe/EmployeeGet/Image");
        Tap("Cafe/EmployeeGet/BtnOk");
    }
    for (const char* notice : {"Cafe/Hud/FloorNotice", "CafeShop/Board/NoBerry", "FacilityShop/Board/NoBerry", "FacilityShop/Board/Need"})
        if (Shown(notice)) {
            Wait(1.1);
            Tap(notice);
        }
}

// Compares the live records with their files, with each other and with the screen. The text passed
// in is put before each failure to tell which step led to it.
void ShopsBot::Check(const std::string& where) {
    const auto fail = [&](const std::string& what) { Fail(where + ": " + what); };
    const game::Inventory& inv = Wallet();
    if (inv.Berry() < 0) fail("negative berries");
    // The file is read back at once, so a change that reached only memory shows up here. A file
    // that gives no record fails as well.
    const auto savedInv = game::SaveLoadMng::LoadInventory();
    if (!savedInv || Describe(*savedInv) != Describe(inv)) fail("the inventory file reads " + (savedInv ? Describe(*savedInv) : "nothing") + ", the wallet " + Describe(inv));
    const auto savedStore = game::SaveLoadMng::LoadStore();
    if (!savedStore || Describe(*savedStore) != Describe(Store())) fail("the store file reads " + (savedStore ? Describe(*savedStore) : "nothing") + ", the store " + Describe(Store()));
    // One variant of a group in place at a time.
    Store().ForEach([&](const game::FacilityKey& k, const std::shared_ptr<game::FacilityInfo>& f) {
        // A piece that is not in place, or that has no variants, cannot clash with another.
        if (!f || !f->use || f->options <= 1) return;
        for (int i = 0; i < f->options; ++i) {
            // The variants of a group are neighbouring values: with a first value of 12 and three
            // options, 12, 13 and 14 are looked up, all on the same floor.
            const auto other = static_cast<game::FacilityType>(static_cast<int>(f->FirstOfSlot()) + i);
            auto o = Store().Get(game::FacilityKey(other, k.Right));
            if (other != f->type && o && o->use) fail(std::string(game::Name(f->type)) + " and " + std::string(game::Name(other)) + " are both in place");
        }
    });
    // The screen: the cafe shown is the store's, with what is in place and nothing else; the counters read the wallet.
    if (auto* mng = world.FindFirst<cafe::CafeMng>(false)) {
        cafe::CafeGO* room = mng->curCafe.Get();
        if (!room || room->type != Store().CurrentCafeType()) fail("the room shows another cafe than the store's");
        if (room)
            for (const auto& [key, objects] : room->facilityMap) {
                auto owned = Store().Get(game::FacilityKey(key.first, key.second));
                // Owning a piece is not enough to see it: one that was bought and put away must be
                // hidden like one never bought.
                const bool placed = owned && owned->use;
                for (GameObject* o : objects)
                    if (o && o->ActiveSelf() != placed) {
                        fail(std::string(game::Name(key.first)) + " on floor " + std::to_string(key.second + 1) + (placed ? " is in place but not shown" : " is shown but not in place"));
                        // A piece can consist of several objects; one report for it is enough.
                        break;
                    }
            }
    }
    // The counters stop at 99999, so the starting wallet of 150000 is expected to read "99999".
    const std::string shown = std::to_string(std::min(inv.Berry(), 99999));
    for (const char* counter : {"Cafe/Room/MyBerry/Num", "CafeShop/MyBerry/Num", "FacilityShop/MyBerry/Num", "EmployShop/MyBerry/Num", "Shop/MyBerry/Num"})
        if (Shown(counter) && TextAt(world, counter) != shown) fail(std::string(counter) + " reads " + TextAt(world, counter) + ", the wallet " + shown);
    // The day's boxes are counted in the saved time record, where five is the most allowed.
    if (game::SaveLoadMng::LoadTimeInfo() && game::SaveLoadMng::LoadTimeInfo()->eventNum > 5) fail("more than five boxes on one day");
}

// Tries to buy the first cafe not yet owned, then moves to a random owned one. Whether a purchase
// went through is read from the store, and both outcomes have their own rule for the wallet.
void ShopsBot::CafeShop() {
    if (!Tap("Cafe/Hud/BtnCafeShop")) return Fail("the cafe shop does not open");
    // Cafe 0 is taken as owned from the start, so only 1 and 2 are for sale.
    for (int i = 1; i < 3; ++i) {
        const auto type = static_cast<game::CafeType>(i);
        if (Store().Get(type)) continue;
        const int before = Wallet().Berry();
        Tap("CafeShop/Board/Cafe" + std::to_string(i) + "Sign");
        if (!Shown("CafeShop/Board/Bill")) Fail("a cafe for sale offers no purchase");
        Tap("CafeShop/Board/Bill/BtnBuy");
        if (Store().Get(type)) {
            ++cafesBought;
            // Cafe 1 costs 10000 and cafe 2 costs 40000, taken exactly once.
            if (Wallet().Berry() != before - (i == 1 ? 10000 : 40000)) Fail("a cafe cost another price");
            auto* sign = world.FindPath("CafeShop/Board/Cafe" + std::to_string(i) + "Sign");
            if (!sign || sign->GetComponent<engine::Image>()->Sprite() != "img/cafe/shop/closed") Fail("a bought cafe's sign is not 'closed'");
        } else if (Wallet().Berry() != before) {
            Fail("a refused cafe purchase took berries");
        }
        Dismiss();
        // A refused purchase can leave the bill open, and it would lie over the signs touched
        // next.
        if (Shown("CafeShop/Board/Bill")) Tap("CafeShop/Board/Bill/BtnLater");
        Check("after buying a cafe");
        break;  // one cafe a day
    }
    // Move to an owned cafe, now and then the one already open.
    std::vector<int> owned;
    // Cafe 0 goes in without a test, so the list is never empty and the remainder below has
    // something to divide by.
    for (int i = 0; i < 3; ++i)
        if (Store().Get(static_cast<game::CafeType>(i)) || i == 0) owned.push_back(i);
    const int pick = owned[random() % owned.size()];
    // Read again after the purchase above, so that only the move itself is measured.
    const int before = Wallet().Berry();
    Tap("CafeShop/Board/Cafe" + std::to_string(pick) + "Sign");
    Wait(0.3);
    if (Shown("CafeShop")) Fail("going to an owned cafe left the cafe shop open");
    if (Store().CurrentCafeType() != static_cast<game::CafeType>(pick)) Fail("the sign of an owned cafe did not open it");
    if (Wallet().Berry() != before) Fail("going to an owned cafe cost berries");
    Check("after switching cafes");
}

// Scrolls the list until the offer's button is near its middle, then presses it. When the press
// does not get through, whyNot is filled with what lies in front and where the list stands.
bool ShopsBot::TapOffer(GameObject* offer) {
    GameObject* list = world.FindPath("FacilityShop/Board/List");
    GameObject* button = offer ? offer->Find("Btn") : nullptr;
    if (!list || !button) return false;
    // Drag the list until the offer's button is inside it.
    for (int i = 0; i < 30; ++i) {
        const float off = button->WorldRect().Center().y - list->WorldRect().Center().y;  // world y runs up
        // Within 450 of the list's centre is close enough. The loop gives up after 30 drags, and
        // the press below then decides.
        if (off > -450 && off < 450) break;
        // From the list's left edge, where no button is, as a finger that means to scroll.
        const engine::Vec2 at{list->WorldRect().x + 12, list->WorldRect().Center().y};
        // A button above the centre needs the list pulled down, and the other way round, by at
        // most 600 at once. One that is 1000 too high gives a drag of -600, which leaves 400 if
        // the list follows the finger exactly.
        const float dy = off > 0 ? -std::min(off, 600.0f) : std::min(-off, 600.0f);
        world.PointerDown(at);
        frames.Frame();
        // Five moves with a frame between them make this a drag rather than a jump.
        for (int k = 1; k <= 5; ++k) {
            world.PointerMove(at + engine::Vec2{0, dy * k / 5});
            frames.Frame();
        }
        world.PointerUp(at + engine::Vec2{0, dy});
        frames.Frame();
    }
    if (Tap(button)) return true;
    const engine::Vec2 at = button->WorldRect().Center();
    GameObject* hit = world.HitTest(at);
    whyNot = "a touch at (" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ") reaches " +
             (hit ? hit->Path() : std::string("nothing"));
    if (GameObject* content = list->Find("Content"))
        whyNot += "; content at " + std::to_string(static_cast<int>(content->AnchoredPos().y)) + " of height " +
                  std::to_string(static_cast<int>(content->SizeDelta().y)) + ", the offer at " + std::to_string(static_cast<int>(offer->AnchoredPos().y));
    return false;
}

// Goes through the floors of the current cafe from the bottom up, opening the next one where it
// can, and on each open floor buys up to two pieces and switches one that is owned.
void ShopsBot::FacilityShop() {
    if (!Tap("Cafe/Hud/BtnFacility")) return Fail("the facility shop does not open");
    auto* board = world.FindFirst<cafe::FacilityShopBoard>(false);
    if (!board) return Fail("no facility shop");
    const game::CafeType cafeType = Store().CurrentCafeType();
    for (int floor = 0; floor < 3; ++floor) {
        const int upgradesBefore = Store().Get(cafeType) ? Store().Get(cafeType)->upgrade.Count() : 0;
        if (floor > 0) Tap("FacilityShop/Board/Floor/" + std::to_string(floor) + "d");
        if (Shown("FacilityShop/Board/Need")) {
            // With no upgrades yet, floor 1 is the next to open and must be offered, while floor 2
            // may be refused. In general a refusal is right only for a floor above the upgrade
            // count plus one.
            if (floor <= upgradesBefore + 1) Fail("'open the floor below first' for the next floor");
            Dismiss();
            break;
        }
        if (Shown("FacilityShop/Board/Upgrade")) {
            const int before = Wallet().Berry();
            Tap("FacilityShop/Board/Upgrade/BtnUpgrade");
            // Success is read from the cafe's upgrade count, which must have gone up by one;
            // otherwise the berries have to be untouched.
            const int after = Store().Get(cafeType)->upgrade.Count();
            if (after == upgradesBefore + 1) ++upgrades;
            else if (Wallet().Berry() != before) Fail("a refused upgrade took berries");
            Dismiss();
            Check("after a floor upgrade");
            // The floor stayed closed, so there is nothing to buy on it and no floor above can be
            // reached.
            if (after != upgradesBefore + 1) break;
        }
        // Buy one or two pieces and put one owned piece out or away.
        for (int n = 0; n < 2; ++n) {
            std::vector<GameObject*> offers;
            // Gathered anew in each round, because a piece bought in the first is no longer for
            // sale. Cells without a piece are passed over.
            for (ui::FacilityUI* cell : board->Offers())
                if (cell->info && !Store().Has(game::FacilityKey(cell->info->type, cell->info->floor))) offers.push_back(cell->ObjectPtr());
            if (offers.empty()) break;
            GameObject* offer = offers[random() % offers.size()];
            // Taken before the press, so the checks below concern the piece that was chosen even
            // if its cell changes.
            const auto info = offer->GetComponent<ui::FacilityUI>()->info;
            const int before = Wallet().Berry();
            if (!TapOffer(offer)) {
                Fail(std::string(game::Name(info->type)) + "'s offer cannot be pressed: " + whyNot);
                continue;
            }
            if (!Shown("FacilityShop/Board/Bill")) {
                Fail("an offer to buy opened no purchase panel");
                continue;
            }
            if (random() % 6 == 0) Tap("FacilityShop/Board/Bill/BtnNo");  // changes its mind now and then
            // The tick beside yes is read before submitting, while the panel is still up; it tells
            // which answer is about to be given.
            const bool yes = Shown("FacilityShop/Board/Bill/BtnYesChk");
            Tap("FacilityShop/Board/Bill/BtnSubmit");
            const auto owned = Store().Get(game::FacilityKey(info->type, info->floor));
            // A piece now owned must have been agreed to, be in place and have cost its listed
            // price. If it is not owned, whether by a no or for want of berries, the wallet must
            // be as before.
            if (owned) {
                ++piecesBought;
                if (!yes) Fail("a 'no' bought the piece");
                if (!owned->use) Fail("a piece bought is not put in place");
                if (Wallet().Berry() != before - info->price) Fail("a piece cost another price");
            } else if (Wallet().Berry() != before) {
                Fail("a purchase not made took berries");
            }
            Dismiss();
            Check("after buying " + std::string(game::Name(info->type)));
        }
        std::vector<GameObject*> mine;
        for (ui::FacilityUI* cell : board->Offers())
            if (cell->info && Store().Has(game::FacilityKey(cell->info->type, cell->info->floor))) mine.push_back(cell->ObjectPtr());
        if (!mine.empty()) {
            GameObject* offer = mine[random() % mine.size()];
            const auto info = offer->GetComponent<ui::FacilityUI>()->info;
            // Pressing an owned piece flips this flag, either way round, and must be free of
            // charge.
            const bool was = Store().Get(game::FacilityKey(info->type, info->floor))->use;
            const int before = Wallet().Berry();
            if (TapOffer(offer)) {
                ++switches;
                if (Store().Get(game::FacilityKey(info->type, info->floor))->use == was) Fail("putting a piece out or away changed nothing");
                if (Wallet().Berry() != before) Fail("putting a piece out or away cost berries");
            }
            Check("after switching " + std::string(game::Name(info->type)));
        }
    }
    Tap("FacilityShop/BtnClose");
    Check("after the facility shop");
}

// Hires the first employee not yet in the store, or tries to, and then leaves.
void ShopsBot::EmployShop() {
    if (!Tap("Cafe/Hud/BtnEmploy")) return Fail("the employee shop does not open");
    Tap("EmployShop/Board/Closed/Image");
    // The board shows one employee at a time, and Next is pressed once for each one already hired.
    // The order of the pages therefore has to match the order of the types for the index to name
    // the employee on show.
    for (int i = 0; i < 4; ++i) {
        const auto type = static_cast<game::EmployeeType>(i);
        if (!Store().Has(type)) {
            const int before = Wallet().Berry();
            Tap("EmployShop/Board/Open/BtnEmploy");
            if (Store().Has(type)) {
                ++hired;
                // The button's text depends on the language: English has its own, and the other
                // case expects the Korean one.
                const bool english = Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
                if (TextAt(world, "EmployShop/Board/Open/BtnEmploy/Label") != (english ? "Hired" : "고용완료")) Fail("a hired employee's button does not read hired");
                if (Interactable(world, "EmployShop/Board/Open/BtnEmploy")) Fail("a hired employee can be hired again");
            } else if (Wallet().Berry() != before) {
                Fail("a refused hire took berries");
            }
            Check("after hiring");
            break;  // one a day
        }
        Tap("EmployShop/Board/Open/Next");
    }
    // Pressed twice with the results ignored; what counts is that the shop is gone afterwards.
    Tap("EmployShop/BtnClose");
    Tap("EmployShop/BtnClose");
    if (Shown("EmployShop")) Fail("the employee shop does not close");
}

// Travels over the map to the item shop, opens boxes, takes the video gift and returns to the
// cafe. The day number is used only in a failure's text.
void ShopsBot::ItemShop(int day) {
    if (!Tap("Cafe/Hud/BtnMap")) return Fail("the map does not open");
    Wait(1);  // the map slides in
    if (!Tap("Map/MapPanel/Places/Shop")) return Fail("the map does not lead to the shop");
    if (!WaitForScene("Shop")) return;
    ++shopVisits;
    // The visit has just been counted, so 1 means the first. Prepare cleared the setting, and the
    // help must show then and on no later visit.
    if (Shown("Shop/Tuto") != (shopVisits == 1)) Fail(shopVisits == 1 ? "the shop's help is not shown on the first visit" : "the shop's help is shown again");
    if (Shown("Shop/Tuto")) {
        Wait(1.1);
        Tap("Shop/Tuto");
    }
    Check("in the shop");
    // Boxes until the day's five are used, and one more that must be refused.
    for (int i = 0; i < 7; ++i) {
        const int before = Wallet().Berry();
        // Whether the box is open and how many were used are read before the touch, since the
        // touch may change both.
        const bool open = Interactable(world, "Shop/EventBox");
        const int count = game::SaveLoadMng::LoadTimeInfo() ? game::SaveLoadMng::LoadTimeInfo()->eventNum : 0;
        Tap("Shop/EventBox");
        if (Shown("Shop/EventBox/Prize")) {
            ++boxes;
            if (!open) Fail("a box opened while it was closed for the day");
            // While the prize is showing the wallet must be down by exactly 200: from 1000 to 800.
            if (Wallet().Berry() != before - 200) Fail("a box cost another price");
            if (Interactable(world, "Shop/EventBox")) Fail("the box can be opened again while its prize shows");
            Tap("Shop/EventBox");  // a second touch on the prize changes nothing
            if (Wallet().Berry() != before - 200) Fail("a touch on the prize opened another box");
            Tap("Shop/EventBox/Button");
        } else {
            ++refused;
            if (Wallet().Berry() != before) Fail("a refused box took berries");
            // A refusal is right only when five boxes were used or fewer than 200 berries are
            // left.
            if (count < 5 && before >= 200) Fail("a box was refused before the day's five (day " + std::to_string(day) + ")");
        }
        Check("after a box");
    }
    // The video gift: ready once an hour; its wait counts down on the button.
    Tap("Shop/BtnAd");
    if (!Shown("Shop/AdPopup")) Fail("the video gift's offer does not open");
    // Each visit falls on a new day, more than an hour after the last gift, so the button has to
    // be ready.
    if (Interactable(world, "Shop/AdPopup/BtnYes")) {
        const int before = Wallet().Berry();
        Tap("Shop/AdPopup/BtnYes");
        Wait(0.5);
        // A gift pays between 20 and 100 berries, both included.
        if (Wallet().Berry() - before < 20 || Wallet().Berry() - before > 100) Fail("the video gift paid " + std::to_string(Wallet().Berry() - before));
        else ++gifts;
        // A second passes so that the countdown has left the full hour; the label must then be
        // five characters long and start with "59:".
        Wait(1);
        const std::string label = TextAt(world, "Shop/AdPopup/BtnYes/Label");
        if (label.size() != 5 || label.substr(0, 3) != "59:" || Interactable(world, "Shop/AdPopup/BtnYes")) Fail("after a gift the button reads '" + label + "'");
        Tap("Shop/AdPopup/BtnYes");  // waiting: pays nothing
        Wait(0.5);
        if (Wallet().Berry() - before > 100) Fail("a second gift within the hour");
    } else {
        Fail("the video gift is not ready at the start of a day");
    }
    Tap("Shop/AdPopup/BtnNo");
    Check("after the video gift");
    if (!Tap("Shop/BtnMap")) return Fail("the shop has no way to the map");
    Wait(1);
    if (!Tap("Map/MapPanel/Places/Cafe")) return Fail("the map does not lead back to the cafe");
    WaitForScene("Cafe");
    Dismiss();
}

void ShopsBot::Restart() {
    // A quit and a new start: every record read back from its file, the cafe set up again.
    const std::string store = Describe(Store()), inventory = Describe(Wallet());
    world.NotifyQuit();
    // Drops the records held in memory, so that EnsureLoaded has to read them from the files.
    // Without this the comparison below would only hold memory against itself.
    game::Managers::ResetAll();
    cafe::GameState::EnsureLoaded();
    // The scene is loaded after the records, so the cafe is built from what the files gave.
    world.LoadScene("cafe_scene");
    if (!WaitForScene("Cafe")) return;
    Dismiss();
    if (Describe(Store()) != store) Fail("after a restart the store reads " + Describe(Store()) + ", before it " + store);
    // The barista's earnings may come in at the start; nothing else moves the wallet or the items.
    if (Describe(Wallet()).substr(Describe(Wallet()).find(';')) != inventory.substr(inventory.find(';')))
        Fail("after a restart the items read " + Describe(Wallet()) + ", before " + inventory);
    Check("after a restart");
}

// Runs the whole game session and returns 0 when no check failed, otherwise 1.
int ShopsBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    // One day for each 24 minutes asked for, kept between 1 and 7: 10 minutes give one day, 60
    // give two and 200 give seven.
    const int days = std::clamp(static_cast<int>(minutes / 24), 1, 7);
    GameObject* touch = nullptr;
    // Runs frames for up to ten seconds until the boot screen offers its touch image.
    for (double t = 0; t < 10 && !touch; t += step) {
        if (GameObject* o = world.FindPath("Boot/TouchImg"); o && o->ActiveInHierarchy()) touch = o;
        else frames.Frame();
    }
    if (!touch || !Tap(touch) || !WaitForScene("Cafe")) {
        Fail("the boot screen did not lead to the cafe");
    } else {
        Dismiss();
        Check("at the start");
        for (int day = 1; day <= days; ++day) {
            CafeShop();
            FacilityShop();
            EmployShop();
            ItemShop(day);
            Restart();
            // The next morning.
            const engine::DateTime now = engine::Clock::Now();
            // Sets the clock to ten in the morning of the next date, before the cafe is loaded, so
            // the scene opens on the new day with its boxes and gift available again.
            engine::Clock::SetFixed(now.Date().AddDays(1).AddHours(10));
            world.LoadScene("cafe_scene");
            WaitForScene("Cafe");
            Dismiss();
        }
    }
    int storeEvents = 0;
    // The whole log is counted, so lines left in the data folder by an earlier run would count
    // too. However many days were played, the first visit may appear once.
    std::ifstream analytics(engine::DataFolder::Path() / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);)
        if (line.find("\"store\"") != std::string::npos) ++storeEvents;
    if (shopVisits > 0 && storeEvents != 1) Fail("the shop's first visit was recorded " + std::to_string(storeEvents) + " times");
    // Guards against an empty success: if each purchase had been refused, the checks could all
    // hold without having tested any.
    if (cafesBought + upgrades + piecesBought + hired + boxes == 0) Fail("nothing was bought");
    out << "shops bot: " << days << " days\n"
        << "  cafes bought: " << cafesBought << ", floors opened: " << upgrades << ", pieces bought: " << piecesBought
        << ", put out or away: " << switches << ", employees hired: " << hired << "\n"
        << "  boxes opened: " << boxes << ", refused: " << refused << ", video gifts: " << gifts << "\n"
        << "  wallet: " << Wallet().Berry() << "\n";
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << "shops bot: " << f << "\n";
    return 1;
}

}  // namespace app
