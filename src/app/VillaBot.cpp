/*
 * Plays the villa screen by touch and compares what it shows with the live roster, wallet, star
 * level and font setting, and with the save files read back. Prepare has to run before Play, since
 * it creates the codec whose save count Play reports and sets up a last chapter that Play expects
 * to see unlocked. Play goes round the met friends, opening a profile, giving an item, unlocking a
 * chapter and reading, until a whole round changes nothing, the time is up or 30 failures are
 * noted. Checks don't stop the run: they add a line to the shared state, and a non-empty list
 * makes Play return 1.
 */
#include "app/VillaBot.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

#include "app/CafeBotCodec.h"
#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/MyFrdMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/RegularFile.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/FriendUI.h"
#include "ui/ItemUI.h"
#include "villa/FriendInfo.h"
#include "villa/MyFriendsBoard.h"
#include "villa/MyItemBoard.h"
#include "villa/StoryBoard.h"
#include "villa/Storys.h"

namespace app {

using engine::GameObject;
using game::FriendType;
using game::ItemType;
using game::Singleton;

namespace {

// Scene paths; button and label names are joined onto the first two, so a renamed node in the
// scene shows up here as a failed tap or a missing text.
constexpr const char* kProfile = "Villa/FriendInfo";
constexpr const char* kStory = "Villa/Story";
constexpr const char* kStoryText = "Villa/Story/Scroll/Content/Text";
constexpr double kHelpGuard = 1.1;  // a help panel takes a touch after its first second

// These three hand out references to the live objects, so a value needed for a before-and-after
// comparison has to be copied before the tap.
game::MyFrd& Roster() { return Singleton<game::MyFrdMng>::Instance().Value(); }
game::Inventory& Wallet() { return Singleton<game::InventoryMng>::Instance().Value(); }
game::StarInfo& Star() { return Singleton<game::StoreMng>::Instance().Value().Star(); }

// The friend's chapter text as its story file has it, read apart from the screen; "" when there is none.
std::string ChapterText(FriendType type, int chapter) {
    const auto file = engine::Resources::Find(villa::StoryBoard::PathOf(type), {".json"});
    if (!file) return {};
    const auto bytes = engine::RegularFile::Read(*file, 1 << 20);
    if (!bytes) return {};
    std::string error;
    const auto read = villa::Storys::Parse(bytes.bytes, error);
    // Null both when the file doesn't parse and when it has no such chapter; either way the result
    // is an empty string.
    const villa::Story* s = read ? read->Find(chapter) : nullptr;
    return s ? s->content : std::string();
}

}  // namespace

// The time is simulated seconds and moves forward in Wait alone. The counters feed Play's closing
// line, except levelUps, which Play requires to be above zero.
struct VillaBot::State {
    std::mt19937_64 random;
    double time = 0;
    int visits = 0, gifts = 0, tickets = 0, unlocked = 0, read = 0, fontChanges = 0, drags = 0, levelUps = 0;
    std::vector<std::string> failures;
};

VillaBot::VillaBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : world(w), frames(f), step(s), state(std::make_unique<State>()) {
    // The same seed gives the same chapters, font sizes and optional readings, so a failing run
    // can be repeated. Seed 0 becomes 3 and seed 1 becomes 104732.
    state->random.seed(seed * 104729 + 3);
}

// Defined here because destroying the unique_ptr needs State to be a complete type, and it is
// completed in this file.
VillaBot::~VillaBot() = default;

// Replaces the roster, star progress and held items with a known start, whatever was loaded. The
// codec is installed before the first load and save made here, and Play later asks the same object
// for its save count.
void VillaBot::Prepare() {
    codec = std::make_shared<CafeBotCodec>();
    game::SaveLoadMng::SetCodec(codec);
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    const auto& catalogue = Singleton<game::FriendMng>::Instance();
    std::vector<FriendType> met;
    // The types are collected first, because removing friends inside ForEach would change the
    // container while it is being walked.
    Roster().ForEach([&](FriendType t, const auto&) { met.push_back(t); });
    for (FriendType t : met) Roster().Remove(t);
    for (FriendType t : {FriendType::Rabbit, FriendType::Dog, FriendType::Deer, FriendType::Lesser}) Roster().Add(catalogue.Get(t));
    // The rabbit is one quest short of its last chapter, which is the one the star level still needs.
    auto rabbit = Roster().Get(FriendType::Rabbit);
    // Three chapters are unlocked, so row 3 holds the quests for the fourth. The loop completes
    // that row and the line after it takes one step back from the quest at index 2, which must
    // therefore exist: with times 5 it ends at 4. A quest ticket given in the first visit can then
    // finish the row and bring up the story button.
    rabbit->story = 3;
    for (auto& q : rabbit->quest[3])
        if (q) q->done = q->times;
    rabbit->quest[3][2]->done = rabbit->quest[3][2]->times - 1;
    Roster().Get(FriendType::Dog)->story = 1;
    Singleton<game::MyFrdMng>::Instance().Save();
    // The level is set before the progress because condition is read from the star just set. One
    // below it means that a single last chapter raises the level, which is what UnlockChapter
    // predicts from the same numbers.
    Star().StarSet(*Singleton<game::StarMng>::Instance().Get(game::StarType::Star0));
    Star().done = Star().condition - 1;
    Singleton<game::StoreMng>::Instance().Save();
    game::Inventory& wallet = Wallet();
    // Copied out with the counts for the same reason as the roster: Sub changes the wallet, so it
    // can't run inside the walk.
    std::vector<std::pair<ItemType, int>> held;
    wallet.ForEach([&](ItemType t, const game::ItemInfo& i) { held.emplace_back(t, i.cnt); });
    for (const auto& [t, n] : held) wallet.Sub(t, n);
    wallet.Add(ItemType::quest, 6);
    for (ItemType t : {ItemType::rabbit00, ItemType::rabbit03, ItemType::dog01, ItemType::deer02, ItemType::lesser04, ItemType::bear00})
        wallet.Add(t, 2);
    wallet.Add(ItemType::Dog6, 3);
    wallet.Add(ItemType::Rabbit, 1);
    wallet.Add(500);
}

// Keeps the first 30 messages and drops later ones. Play starts no new round once the list is
// full, but the round in progress runs to its end.
void VillaBot::Fail(const std::string& what) {
    if (state->failures.size() < 30) state->failures.push_back("t=" + std::to_string(static_cast<int>(state->time)) + "s: " + what);
}

// Runs at least one frame, even for zero seconds. Half a step is taken off the target so that
// rounding in the summed time can't add a frame: with a step of 0.02, Wait(0.1) from time 0 aims
// at 0.09 and stops after five frames.
void VillaBot::Wait(double seconds) {
    const double until = state->time + seconds - step / 2;
    do {
        frames.Frame();
        state->time += step;
    } while (state->time < until);
}

// False means that no touch was sent and no time passed: the object is missing, inactive or not
// reachable at its centre. True says that the touch was sent, not that anything answered it, so
// callers check the outcome themselves. The frame after the release lets the screen react before
// they look.
bool VillaBot::Tap(GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    Wait(step);
    return true;
}

bool VillaBot::Tap(const std::string& path) { return Tap(world.FindPath(path)); }

// Moves in eight equal parts with a frame after each, so the scroll view sees a movement and not
// one jump. A dy of 600 goes in parts of 75 and takes ten frames, counting those after the press
// and the release.
void VillaBot::Drag(GameObject* o, float dy) {
    if (!o || !o->ActiveInHierarchy()) return;
    const engine::Vec2 at = o->WorldRect().Center();
    world.PointerDown(at);
    Wait(step);
    for (int k = 1; k <= 8; ++k) {
        world.PointerMove(at + engine::Vec2{0, dy * static_cast<float>(k) / 8});
        Wait(step);
    }
    world.PointerUp(at + engine::Vec2{0, dy});
    Wait(step);
}

// A missing label yields a marker with its path instead of an empty string, so a comparison fails
// and the message tells where the text was expected.
std::string VillaBot::TextOf(const std::string& path) const {
    GameObject* o = world.FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<nothing at " + path + ">";
}

bool VillaBot::Shown(const std::string& path) const {
    GameObject* o = world.FindPath(path);
    return o && o->ActiveInHierarchy();
}

// Goes over the cells whether or not their page is showing, since the total has to match the
// number of characters the star level allows. The friend is identified by the name of the cell's
// object, so those names must stay parseable as friend types.
void VillaBot::CheckBoard() {
    auto* board = world.FindFirst<villa::MyFriendsBoard>(true);
    if (!board) return Fail("the villa has no friend list");
    size_t cells = 0;
    for (const auto& ref : board->friends) {
        ui::FriendUI* cell = ref.Get();
        if (!cell) continue;
        ++cells;
        const auto type = game::Parse<FriendType>(cell->Object().Name());
        if (!type) {
            Fail("a face cell named " + cell->Object().Name());
            continue;
        }
        const std::string who(game::Name(*type));
        if ((cell->info != nullptr) != Roster().Has(*type)) Fail(who + "'s face does not say whether it is met");
        // An unmet friend's face shows the wallet's count for that friend out of ten, such as "3 /
        // 10".
        if (!cell->info) {
            const std::string want = std::to_string(Wallet().CountItem(*type)) + " / 10";
            GameObject* count = cell->Object().Find("count");
            auto* label = count ? count->GetComponent<engine::Text>() : nullptr;
            if (!label || label->GetText() != want) Fail(who + "'s dark face does not count " + want);
        }
    }
    if (cells != static_cast<size_t>(Star().CharCnt()))
        Fail("the list shows " + std::to_string(cells) + " faces for a level of " + std::to_string(Star().CharCnt()));
}

// Compares the open profile with the friend's record. It must be called while the profile shows
// this friend; a friend not in the roster is passed over without a failure.
void VillaBot::CheckProfile(FriendType type) {
    const auto f = Roster().Get(type);
    if (!f) return;
    const std::string who(game::Name(type));
    const game::Status& s = f->status;
    // Friendship is a float and goes through the villa's own formatter, so the expected text
    // follows the same rounding as the screen; the other five are whole numbers.
    const std::pair<const char*, std::string> texts[] = {
        {"FriendshipText", villa::FriendInfo::FriendshipText(s.friendship)}, {"HappinessText", std::to_string(s.happiness)},
        {"CuriosityText", std::to_string(s.curiosity)}, {"CourageText", std::to_string(s.courage)},
        {"ConsiderText", std::to_string(s.consider)}, {"ConfidenceText", std::to_string(s.confidence)}};
    for (const auto& [name, want] : texts)
        if (TextOf(std::string(kProfile) + "/Values/" + name) != want)
            Fail(who + "'s profile shows " + name + " " + TextOf(std::string(kProfile) + "/Values/" + name) + ", the record " + want);
    for (int v : {s.happiness, s.curiosity, s.courage, s.consider, s.confidence})
        if (v > 100) Fail(who + " has a value over 100");
    // Button i replays chapter i, so with two chapters unlocked buttons 0 and 1 show while 2 and 3
    // stay hidden.
    for (int i = 0; i < 4; ++i)
        if (Shown(std::string(kProfile) + "/StoryBtn/" + std::to_string(i)) != (i < f->story))
            Fail(who + "'s replay button " + std::to_string(i) + " is wrong for " + std::to_string(f->story) + " chapters");
    // The story button has to be visible exactly when the friend's current quest row is complete;
    // UnlockChapter relies on this to know that a chapter can be opened.
    const int row = villa::FriendInfo::QuestRow(*f);
    if (Shown(std::string(kProfile) + "/Quest/BtnStory") != villa::FriendInfo::RowComplete(*f, row))
        Fail(who + "'s story button does not follow its quests");
}

// Checks the reader against three sources: the saved setting's index for the font size, the story
// file for the text and the text's own measurement for the height. It is called again after a
// chapter or font change, as any of them can go stale.
void VillaBot::CheckStoryPage(FriendType type) {
    auto* board = world.FindFirst<villa::StoryBoard>(true);
    GameObject* label = world.FindPath(kStoryText);
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!board || !text) return Fail("the story reader has no text");
    const std::string who(game::Name(type));
    const int idx = Singleton<game::SettingMng>::Instance().Value().FontSizeIdx();
    if (text->Style().size != static_cast<float>(villa::StoryBoard::fontSizes[static_cast<size_t>(idx)]))
        Fail("the story is at size " + std::to_string(text->Style().size) + " where the setting says " + std::to_string(idx));
    if (text->GetText() != ChapterText(type, board->story)) Fail(who + "'s chapter " + std::to_string(board->story) + " shows another text");
    // Both the label and its parent, the scrolled content, must be as tall as the wrapped text,
    // within half a unit. A parent of another height would give the scroll view the wrong range.
    const float h = text->PreferredHeight(villa::StoryBoard::textWidth);
    if (std::abs(label->Size().y - h) > 0.5f || std::abs(label->Parent()->Size().y - h) > 0.5f)
        Fail(who + "'s chapter is " + std::to_string(label->Size().y) + " high where it needs " + std::to_string(h));
    // The max lets a friend with no chapter unlocked have the reader resting at chapter 0. With
    // three unlocked, chapters 0 to 2 are allowed.
    const auto f = Roster().Get(type);
    if (f && (board->story < 0 || board->story >= std::max(1, f->story))) Fail(who + "'s reader is on a chapter not unlocked");
}

// Pages through the face list until the friend's cell is active, which means it is on the page in
// view. It looks at most once more than there are pages, so a friend missing from the list ends in
// a failure and not in an endless loop.
bool VillaBot::OpenProfile(FriendType type) {
    GameObject* cell = nullptr;
    auto* board = world.FindFirst<villa::MyFriendsBoard>(true);
    for (int turn = 0; board && turn <= board->PageCount(); ++turn) {
        for (const auto& ref : board->friends)
            if (ui::FriendUI* c = ref.Get(); c && c->Object().Name() == game::Name(type) && c->Object().ActiveInHierarchy()) cell = c->ObjectPtr();
        if (cell || !Tap("Villa/FriendsBoard/Next")) break;
    }
    // The friendship is copied before the tap because opening the profile raises it in this same
    // record.
    const auto f = Roster().Get(type);
    const float friendship = f ? f->status.friendship : 0;
    if (!Tap(cell) || !Shown(kProfile)) {
        Fail("cannot open " + std::string(game::Name(type)) + "'s profile from the list");
        return false;
    }
    // Opening adds 0.1 up to a ceiling of 100, so 42.0 should become 42.1. A value that has
    // reached 100 is not compared, and the tolerance covers float rounding.
    if (f && f->status.friendship < 100 && std::abs(f->status.friendship - std::min(100.0f, friendship + 0.1f)) > 1e-3f)
        Fail("opening " + std::string(game::Name(type)) + "'s profile did not add 0.1 friendship");
    if (Shown("Villa/ProfileTuto")) {
        Wait(kHelpGuard);
        if (!Tap("Villa/ProfileTuto") || Shown("Villa/ProfileTuto")) Fail("the profile's help does not go at a touch");
    }
    CheckProfile(type);
    return true;
}

// Gives one item through the popup and returns true when the gift went through. False without a
// failure means that nothing on the board suits the friend; a popup that won't open or give is
// noted as a failure as well.
bool VillaBot::GiveSomething(FriendType type) {
    auto f = Roster().Get(type);
    auto* items = world.FindFirst<villa::MyItemBoard>(true);
    if (!f || !items) return false;
    // The ticket when it would finish something, else a status item, else the friend's own item.
    GameObject* chosen = nullptr;
    int best = -1;
    for (int turn = 0; turn <= items->PageCount() && best < 2; ++turn) {
        for (const auto& ref : items->items) {
            ui::ItemUI* cell = ref.Get();
            if (!cell || !cell->Object().ActiveInHierarchy() || !cell->info.meta) continue;
            const auto& meta = *cell->info.meta;
            // A usable ticket ranks 2, a status item 1 and other items 0. An unusable ticket gets
            // -1, which can't beat the starting value, so it is never chosen. The comparison is
            // strict, so the first item found in a rank wins, and rank 2 ends the search.
            const int rank = meta.type == ItemType::quest ? (villa::MyItemBoard::TicketUsable(*f) ? 2 : -1)
                                                          : meta.option == game::ItemOption::stat ? 1 : 0;
            if (rank > best) {
                best = rank;
                chosen = cell->ObjectPtr();
            }
        }
        if (best >= 2 || !Tap("Villa/ItemBoard/Next")) break;
    }
    if (!chosen || best < 0) return false;
    // Back to the page that holds it.
    for (int turn = 0; turn < items->PageCount() && !chosen->ActiveInHierarchy(); ++turn) Tap("Villa/ItemBoard/Next");
    // Type, count and status are copied before the gift, since the tap changes the wallet and the
    // friend's record and the cell may then show something else.
    const ItemType item = chosen->GetComponent<ui::ItemUI>()->info.meta->type;
    const auto meta = Singleton<game::ItemMng>::Instance().Get(item);
    const int held = Wallet().CountItem(item);
    const game::Status before = f->status;
    if (!Tap(chosen) || !Shown("Villa/Option")) {
        Fail("the item " + std::string(game::Name(item)) + " opens no popup");
        return false;
    }
    const bool ticket = item == ItemType::quest;
    // A ticket's popup shows the function part and hides the status part; for other items it is
    // the reverse.
    if (Shown("Villa/Option/Func") != ticket || Shown("Villa/Option/Status") == ticket) Fail("the popup shows the wrong part for " + std::string(game::Name(item)));
    if (!ticket && TextOf("Villa/Option/Status/CourageText") != "+" + std::to_string(meta->status.courage)) Fail("the popup's courage is not the item's");
    if (!Tap("Villa/Option/BtnGive")) {
        Fail("the popup's give button cannot be pressed");
        return false;
    }
    if (Wallet().CountItem(item) != held - 1) Fail("giving " + std::string(game::Name(item)) + " did not take one from the wallet");
    if (ticket) {
        ++state->tickets;
        // A ticket is chosen when TicketUsable says that it would finish something, so the current
        // row has to be complete after it.
        if (!villa::FriendInfo::RowComplete(*f, villa::FriendInfo::QuestRow(*f))) Fail("the ticket left a quest unfinished");
        if (Shown("Villa/Option")) Fail("the popup stays after the ticket");
    } else {
        ++state->gifts;
        // The expected status is built from the copy with the game's own Add, so a limit applied
        // there holds for both sides of the comparison.
        game::Status want = before;
        want.Add(meta->status);
        if (!(f->status == want)) Fail("the gift of " + std::string(game::Name(item)) + " did not add its values");
        if (Shown("Villa/Option") && !Tap("Villa/Option/BtnClose")) Fail("the popup does not close");
    }
    // While some are left, a cell must still hold the item and show the new count. Once the last
    // one is gone there is no count to compare.
    if (Wallet().CountItem(item) > 0) {
        bool counted = false;
        for (const auto& ref : items->items)
            if (ui::ItemUI* cell = ref.Get(); cell && cell->info.meta && cell->info.meta->type == item) {
                counted = true;
                GameObject* count = cell->Object().Find("count");
                auto* label = count ? count->GetComponent<engine::Text>() : nullptr;
                if (!label || label->GetText() != std::to_string(Wallet().CountItem(item))) Fail("the item's cell counts another number");
            }
        if (!counted) Fail("an item still held left the board");
    }
    CheckProfile(type);
    return true;
}

// Presses the story button when it is offered and checks everything the press should move. Returns
// false without a failure when the friend has all four chapters or the button is hidden.
bool VillaBot::UnlockChapter(FriendType type) {
    auto f = Roster().Get(type);
    if (!f || f->story >= 4 || !Shown(std::string(kProfile) + "/Quest/BtnStory")) return false;
    // The old chapter count is also the index of the chapter about to open: with three unlocked,
    // the press opens chapter 3. The level is expected to rise when that is the last chapter, it
    // fills the star's condition (4 done of 5, for instance) and the level is below Star6.
    const int story = f->story, berry = Wallet().Berry(), done = Star().done;
    const game::StarType level = Star().Level();
    const bool levelUp = story == 3 && done + 1 == Star().condition && level < game::StarType::Star6;
    if (!Tap(std::string(kProfile) + "/Quest/BtnStory")) {
        Fail("the story button cannot be pressed");
        return false;
    }
    ++state->unlocked;
    if (f->story != story + 1) Fail("the story button did not open the next chapter");
    // Reaching three chapters pays 200 berries; the first, second and fourth pay 100.
    if (Wallet().Berry() != berry + (story + 1 == 3 ? 200 : 100)) Fail("the chapter paid " + std::to_string(Wallet().Berry() - berry) + " berries");
    // Only a friend's fourth chapter counts towards the star. The count is expected to run on
    // through a level-up, not to start again from zero.
    if (Star().done != done + (story == 3 ? 1 : 0)) Fail("the star progress moved wrongly");
    if ((Star().Level() != level) != levelUp) Fail("the star level moved wrongly");
    if (Shown("Villa/StarUp") != levelUp) Fail("the level-up notice does not follow the level");
    auto* board = world.FindFirst<villa::StoryBoard>(true);
    if (!Shown(kStory) || !board || board->story != story) Fail("the reader does not open on the chapter just unlocked");
    if (TextOf("Villa/StarShow/Info/Progress") != Star().StatusText()) Fail("the star display's progress is stale");
    CheckStoryPage(type);
    // The reader is closed before the notice is touched. The face list is checked again afterwards
    // because the number of faces follows the level that has just changed.
    if (levelUp) {
        ++state->levelUps;
        if (!Tap(std::string(kStory) + "/BtnClose")) Fail("the reader cannot be closed");
        Wait(kHelpGuard);
        if (!Tap("Villa/StarUp") || Shown("Villa/StarUp")) Fail("the level-up notice does not go at a touch");
        CheckBoard();
    }
    return true;
}

// Replays a random unlocked chapter and tries the font buttons, scrolling and paging on it. The
// early return for zero chapters also keeps the modulo below from dividing by zero.
void VillaBot::ReadChapters(FriendType type) {
    auto f = Roster().Get(type);
    if (!f || f->story == 0) return;
    const int chapter = static_cast<int>(state->random() % static_cast<uint64_t>(f->story));
    // UnlockChapter can leave the reader open, and the replay buttons belong to the profile behind
    // it.
    if (Shown(kStory) && !Tap(std::string(kStory) + "/BtnClose")) Fail("the reader cannot be closed");
    if (!Tap(std::string(kProfile) + "/StoryBtn/" + std::to_string(chapter)) || !Shown(kStory)) {
        Fail("replay button " + std::to_string(chapter) + " opens nothing");
        return;
    }
    ++state->read;
    CheckStoryPage(type);
    // Through every size one way, then back to a size of its own choosing.
    const bool up = state->random() % 2 == 0;
    float lastHeight = world.FindPath(kStoryText)->Size().y;
    // The index runs from 0 to 6, so six presses reach the end from any start and the seventh
    // tests that the button stops there. Equal heights pass, since a step may leave the text as
    // tall as before.
    for (int i = 0; i < 7; ++i) {
        Tap(std::string(kStory) + (up ? "/FontUp" : "/FontDown"));
        ++state->fontChanges;
        const float h = world.FindPath(kStoryText)->Size().y;
        if (up ? h < lastHeight : h > lastHeight) Fail("a larger font made the chapter shorter, or a smaller one taller");
        lastHeight = h;
    }
    const int idx = Singleton<game::SettingMng>::Instance().Value().FontSizeIdx();
    if (idx != (up ? 6 : 0)) Fail("the font stopped at " + std::to_string(idx));
    const int target = static_cast<int>(state->random() % 7);
    // Counts the presses from the index and not from the screen: going from 6 to 2 takes four
    // presses of FontDown. The setting file and the page are then checked against the target.
    for (int i = idx; i != target; i += up ? -1 : 1) Tap(std::string(kStory) + (up ? "/FontDown" : "/FontUp"));
    const auto saved = game::SaveLoadMng::LoadSetting();
    if (!saved || saved->FontSizeIdx() != target) Fail("the font size is not saved");
    CheckStoryPage(type);
    // Scroll down through a long chapter and back, as a reader does.
    GameObject* view = world.FindPath(std::string(kStory) + "/Scroll");
    GameObject* content = world.FindPath(std::string(kStory) + "/Scroll/Content");
    for (float dy : {600.0f, -300.0f}) {
        Drag(view, dy);
        ++state->drags;
        const engine::Rect v = view->WorldRect(), c = content->WorldRect();
        // A chapter taller than the view must cover it at both edges, within half a unit. With the
        // view at y 100 and 400 high, a chapter 900 high may sit between -400 and 100. A shorter
        // chapter is held to the upper edge alone.
        const bool inside = c.y + c.h >= v.y + v.h - 0.5f && (c.h <= v.h || c.y <= v.y + 0.5f);
        if (!inside) Fail("the chapter scrolled out of its page");
    }
    // Page through the chapters unlocked.
    for (const char* button : {"/NextStory", "/PrevStory", "/PrevStory", "/NextStory"}) {
        Tap(std::string(kStory) + button);
        CheckStoryPage(type);
    }
    if (!Tap(std::string(kStory) + "/BtnClose") || Shown(kStory)) Fail("the reader does not close");
}

// Returns whether something was given or unlocked, which is what keeps Play going round. The gift
// comes before the unlocking because a ticket can complete the row that brings up the story
// button.
bool VillaBot::Visit(FriendType type) {
    if (!OpenProfile(type)) return false;
    ++state->visits;
    bool changed = GiveSomething(type);
    // The call stands on the left of the "or" so that it runs even when a gift has already been
    // made.
    changed = UnlockChapter(type) || changed;
    if (changed || state->random() % 3 == 0) ReadChapters(type);
    if (Shown("Villa/StarUp")) {
        Wait(kHelpGuard);
        Tap("Villa/StarUp");
    }
    // Closing the profile has to take the item board with it, so that the next visit starts from
    // the plain face list.
    if (!Tap(std::string(kProfile) + "/BtnClose") || Shown(kProfile) || Shown("Villa/ItemBoard")) Fail("the profile does not close");
    CheckBoard();
    CheckSaves();
    return changed;
}

// Loads the three files back and compares them with memory. It runs after the profile is closed,
// so whatever the visit changed, down to the 0.1 friendship for opening, must have been saved by
// then.
void VillaBot::CheckSaves() {
    const auto frd = game::SaveLoadMng::LoadMyFrd();
    if (!frd || frd->Count() != Roster().Count()) return Fail("the roster file does not read back");
    // Equal counts, together with a match in memory for each friend in the file, mean that the two
    // rosters hold the same friends.
    frd->ForEach([&](FriendType t, const std::shared_ptr<game::Friend>& f) {
        auto mine = Roster().Get(t);
        if (!mine || !f || !(*mine == *f)) Fail("the roster file differs for " + std::string(game::Name(t)));
    });
    const auto inv = game::SaveLoadMng::LoadInventory();
    if (!inv || inv->berry != Wallet().berry) return Fail("the inventory file does not read back");
    Wallet().ForEach([&](ItemType t, const game::ItemInfo& i) {
        if (inv->CountItem(t) != i.cnt) Fail("the inventory file has another count of " + std::string(game::Name(t)));
    });
    const auto store = game::SaveLoadMng::LoadStore();
    if (!store || !(store->Star() == Star())) Fail("the store file's star level differs");
}

// Returns 0 when no failure was noted and 1 otherwise, with the failures on err. The time limit is
// looked at between visits, so a visit under way is finished and the run may go somewhat over.
int VillaBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    Wait(1);
    if (world.SceneName() != "villa_scene") Fail("the villa did not open");
    CheckBoard();
    const double limit = minutes * 60;
    int changes = 0;
    bool moved = true;
    // Gifts use up items and chapters end at four, so the rounds run dry by themselves when the
    // time allows it.
    while (moved && state->time < limit && state->failures.size() < 30) {
        moved = false;
        // The list is taken afresh for each round, and it is a copy, so a visit doesn't run inside
        // a walk over the roster.
        std::vector<FriendType> met;
        Roster().ForEach([&](FriendType t, const auto&) { met.push_back(t); });
        for (FriendType t : met) {
            if (state->time >= limit) break;
            if (Visit(t)) {
                moved = true;
                ++changes;
            }
        }
    }
    // A run in which nothing happened counts as a failure, because the checks would have had
    // little to test. With 0 minutes no visit takes place, so this and the next check both fail.
    if (changes == 0) Fail("nothing could be given or unlocked");
    if (state->levelUps == 0) Fail("the prepared last chapter never raised the star level");
    out << "villa bot: " << state->visits << " profile visits, " << state->gifts << " gifts, " << state->tickets
        << " quest tickets, " << state->unlocked << " chapters unlocked, " << state->read << " chapters read, "
        << state->fontChanges << " font changes, " << state->drags << " scrolls, star level " << static_cast<int>(Star().Level())
        << " (" << Star().StatusText() << "), " << codec->Saves() << " saves, " << static_cast<int>(state->time) << " s\n";
    if (state->failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : state->failures) err << "villa bot: " << f << "\n";
    return 1;
}

}  // namespace app
