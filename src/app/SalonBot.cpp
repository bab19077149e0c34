/*
 * Plays the salon game through touches and the back key, while reading the boards' own fields to
 * choose each tap and judge the result. Play runs the games, PlayGame loops over NextTap and Tap,
 * and time passes in Wait alone, which calls Check after each frame, so checking goes on through
 * taps, pauses and idle spells alike. PlayGame notes berries, items and bonus before play, because
 * CheckEnd compares the pay with them on the first frame that shows the game over. Failures gather
 * in State and decide the exit code.
 */
#include "app/SalonBot.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonOrder.h"

namespace app {

using engine::GameObject;
using game::Singleton;
using parttime::Salon2Board;
using parttime::SalonBoard;
using parttime::SalonOrder;

namespace {

constexpr double kTapGap = 0.25;        // seconds between a player's taps
constexpr double kGameLimit = 5 * 34 + 10;  // no game lasts longer: five clocks, the title, the walks
// Kept above one second so that a clock counting whole seconds has half a second to spare before
// it is called still.
constexpr double kStillLimit = 1.5;     // a running clock changes at least this often
constexpr double kPauseRate = 0.004;    // chance per tap of a pause
constexpr double kPauseSeconds = 2.5;

const char* const kChair = "SalonGame/Salon";
const char* const kStation = "SalonGame/Salon2";

// Adds up the counts of every item type, so the difference between two calls gives the items paid
// without knowing which types they were.
int ItemsHeld() {
    int total = 0;
    Singleton<game::InventoryMng>::Instance().Value().items.ForEach([&](const game::ItemType&, const game::ItemInfo& item) { total += item.Cnt(); });
    return total;
}

// Cuts a sprite path down to its name for the lives check: "a/b/hit2" gives "hit2", and a name
// without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// What the bot remembers between frames. PlayGame resets the baselines and clock marks of a game,
// while the totals and failures run on until Play reports them.
struct SalonBot::State {
    std::mt19937_64 random;
    double time = 0;
    double nextCheck = 0;
    // This game.
    double gameStart = 0;
    double lastClockChange = 0;
    int lastTimeCnt = -1;
    int lastSerial = 0;
    // Kept apart from lastSerial because the order is noted once per customer, while lastSerial
    // moves together with the clock marks.
    int orderSerial = 0;  // the customer whose order letter is `order`
    char order = 0;       // what they asked for as they sat down
    int berryBefore = 0, itemsBefore = 0, bonus = 0;
    bool dawdling = false;
    bool endSeen = false;
    bool paused = false;
    // All games.
    int games = 0, wins = 0, losses = 0, timeouts = 0, customers = 0, mistakes = 0, lifeLost = 0, pauses = 0, taps = 0;
    std::vector<std::string> failures;

    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(random); }
};

SalonBot::SalonBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : world(w), frames(f), step(s), state(std::make_unique<State>()) {
    state->random.seed(seed * 6151 + 29);
}

SalonBot::~SalonBot() = default;

void SalonBot::Prepare() {
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    MeetFirstFriends(5);
    SendFriend();
}

// Leaves the job data untouched when the star level has no friends; the game then starts without a
// worker and PlayGame counts a bonus of 0.
void SalonBot::SendFriend() {
    // The first friend of the star level goes to the salon with the player.
    const game::StarInfo& star = Singleton<game::StoreMng>::Instance().Value().Star();
    if (star.CharCnt() == 0) return;
    game::ParttimeData& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    jobs.ChangeSalonTime();
    jobs.ChangeSalonFrd(star.CharAt(0));
}

void SalonBot::Fail(const std::string& what) {
    // Keeps the first 20 messages, so a fault that repeats each frame cannot flood the report. The
    // game number is one above the finished games: during the first game, games is still 0 and the
    // message says game 1.
    if (state->failures.size() < 20)
        state->failures.push_back("game " + std::to_string(state->games + 1) + ", t=" + std::to_string(static_cast<int>(state->time)) + "s: " + what);
}

// Presses the middle of the object only if it is active and a touch there would reach it, so a
// covered button counts as a failed tap. A refused tap returns false before any frame has run; a
// made one runs one frame, so the caller can read its effect at once.
bool SalonBot::Tap(const std::string& path) {
    GameObject* o = world.FindPath(path);
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    ++state->taps;
    Wait(step);
    return true;
}

void SalonBot::Wait(double seconds) {
    // Half a step of slack keeps rounding in the summed time from adding a frame. With a step of
    // 0.05, Wait(0.25) from 0 stops once time passes 0.225, after five frames; the do loop runs at
    // least one frame even for a shorter wait.
    const double until = state->time + seconds - step / 2;
    do {
        frames.Frame();
        state->time += step;
        Check();
    } while (state->time < until);
}

// Looks from the top layer down: a tutorial page first, then the washing station if it is open,
// then the chair. It changes nothing, so WrongTap can ask it again for the same moment.
std::string SalonBot::NextTap() const {
    if (GameObject* t = world.FindPath(std::string(kChair) + "/Tuto1"); t && t->ActiveInHierarchy()) return std::string(kChair) + "/Tuto1";
    if (GameObject* t = world.FindPath(std::string(kChair) + "/Tuto2"); t && t->ActiveInHierarchy()) return std::string(kChair) + "/Tuto2";
    const SalonBoard* chair = world.FindFirst<SalonBoard>(true);
    const Salon2Board* station = world.FindFirst<Salon2Board>(true);
    // Between customers and after the end there is nothing right to tap, so the caller waits.
    if (!chair || chair->gameOver || chair->gameSuccess || chair->loadNxt) return {};
    const std::string at = std::string(kChair) + "/";
    if (station && station->Object().ActiveInHierarchy()) {
        const std::string st = std::string(kStation) + "/";
        switch (station->process) {
            case Salon2Board::kBand: return st + "BtnBand";
            case Salon2Board::kShower:
            // Once the shower has been clicked, or the water count has reached 3, the bot waits
            // for the station to move on to its next process.
            case Salon2Board::kRinse: return station->clicked || station->cntWater == 3 ? std::string() : st + "BtnShower";
            case Salon2Board::kShampoo: return station->clicked ? std::string() : st + "BtnShampoo";
            case Salon2Board::kTowel: return st + "BtnTowel";
            default: return st + "BtnBack";
        }
    }
    // Cuts left to make come before whatever the order letter says, so the scissors are chosen
    // until cut reaches 0.
    if (chair->cut > 0) return at + "Scissors";
    if (chair->job == SalonOrder::kCutAndDry || chair->job == SalonOrder::kFinalDry) return chair->clicked ? std::string() : at + "Dryer";
    if (chair->job == SalonOrder::kWash) return at + "BtnWash";
    // The dyes are bits, and this keeps those the order needs and the bowl lacks. If the order
    // needs red and blue and red is already in, only the blue bit is left, and Blue is tapped
    // next.
    const int wanted = SalonOrder::ColourOf(chair->job) & ~chair->color;
    if (wanted & SalonOrder::kRed) return at + "Red";
    if (wanted & SalonOrder::kBlue) return at + "Blue";
    if (wanted & SalonOrder::kYellow) return at + "Yellow";
    return {};
}

std::string SalonBot::WrongTap() const {
    const Salon2Board* station = world.FindFirst<Salon2Board>(true);
    std::vector<std::string> buttons;
    if (station && station->Object().ActiveInHierarchy()) {
        for (const char* b : {"BtnBand", "BtnShower", "BtnShampoo", "BtnTowel"}) buttons.push_back(std::string(kStation) + "/" + b);
    } else {
        for (const char* b : {"Scissors", "Dryer", "Red", "Blue", "Yellow"}) buttons.push_back(std::string(kChair) + "/" + b);
    }
    const std::string right = NextTap();
    // The right button is taken out so the pick is really wrong. BtnBack, BtnWash and the tutorial
    // pages are in neither list, so then nothing is removed; at least three buttons remain, and
    // the random range is never empty.
    std::erase(buttons, right);
    return buttons[static_cast<size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(buttons.size()) - 1)(state->random))];
}

void SalonBot::PauseAndResume() {
    SalonBoard* chair = world.FindFirst<SalonBoard>(true);
    if (!chair || chair->gameOver) return;
    ++state->pauses;
    // The key is held for one frame and then released, so the game sees both the press and the
    // release.
    world.SetBackHeld(true);
    Wait(step);
    world.SetBackHeld(false);
    if (!chair->isPause) {
        Fail("the back key did not pause the salon");
        return;
    }
    state->paused = true;
    // The serial is noted along with the clock because the customer may change during the pause,
    // and the two cases are judged by different rules.
    const int before = chair->timeCnt;
    const int lives = chair->failCnt;
    const int customer = chair->Serial();
    Wait(kPauseSeconds);
    // Only the clock stops: a customer whose finish had begun still makes way for the next, whose
    // clock then waits for the game to go on.
    if (chair->Serial() == customer && chair->timeCnt != before) Fail("the clock ran during the pause");
    if (chair->Serial() != customer && chair->timeCnt != SalonBoard::kSeconds) Fail("the next customer's clock ran during the pause");
    if (chair->failCnt != lives) Fail("the lives changed during the pause");
    if (!Tap("SalonGame/Pause/BtnPlay")) Fail("the pause panel's continue button could not be pressed");
    state->paused = false;
    // The still-clock timer starts again here, so the time spent paused is not held against the
    // customer.
    state->lastClockChange = state->time;
    if (chair->isPause) Fail("continue left the salon paused");
}

// Compares the boards with the rules and with what the screen shows. It runs after every frame
// from Wait, so it only reads the game and must not tap or wait itself.
void SalonBot::Check() {
    SalonBoard* chair = world.FindFirst<SalonBoard>(true);
    if (!chair) return;
    const Salon2Board* station = world.FindFirst<Salon2Board>(true);
    if (chair->failCnt < 0 || chair->failCnt > SalonBoard::kLives) Fail("lives out of range: " + std::to_string(chair->failCnt));
    if (chair->timeCnt < 0 || chair->timeCnt > SalonBoard::kSeconds) Fail("clock out of range: " + std::to_string(chair->timeCnt));
    if (chair->cut < 0 || chair->cut > 3 || chair->cutCnt < 0 || chair->cutCnt > 2) Fail("the haircut count is out of range");
    if (chair->color < 0 || chair->color > 7) Fail("the dye mix is out of range");
    const std::string letters = "RBPYOGADWF";
    if (chair->Serial() > 0 && letters.find(chair->job) == std::string::npos) Fail(std::string("an unknown order letter '") + chair->job + "'");
    // The letter is copied when the serial changes, because job can move on to later steps of the
    // same order while the dye check still needs the first one.
    if (chair->Serial() != state->orderSerial) {
        state->orderSerial = chair->Serial();
        state->order = chair->job;
    }
    // Any bit outside the order's colour is a fault: with an order of red alone, a mix holding red
    // and blue leaves the blue bit and fails.
    if (chair->color & ~SalonOrder::ColourOf(state->order)) Fail("a dye the order does not ask for was mixed in");
    if (chair->cuInfo && chair->meInfo && chair->cuInfo->type == chair->meInfo->type) Fail("the friend at work sat down as a customer");
    if (chair->cuInfo) {
        const game::StarInfo& star = Singleton<game::StoreMng>::Instance().Value().Star();
        bool ofStar = false;
        for (int i = 0; i < star.CharCnt(); ++i) ofStar = ofStar || star.CharAt(i) == chair->cuInfo->type;
        if (!ofStar) Fail("a customer from outside the star level");
    }
    if (station && station->Object().ActiveSelf() && !chair->gameOver && chair->job != SalonOrder::kWash) Fail("the station is open for an order that is no wash");
    if (GameObject* hit = world.FindPath("SalonGame/Hit"))
        if (auto* image = hit->GetComponent<engine::Image>(); image && LastPart(image->Sprite()) != "hit" + std::to_string(chair->failCnt))
            Fail("the lives show " + LastPart(image->Sprite()) + " with " + std::to_string(chair->failCnt) + " lives left");
    if (GameObject* clock = world.FindPath("SalonGame/Time/Down"))
        if (auto* label = clock->GetComponent<engine::Text>(); label && chair->Serial() > 0 && label->GetText() != std::to_string(chair->timeCnt))
            Fail("the clock shows " + label->GetText() + " with " + std::to_string(chair->timeCnt) + " seconds left");
    if (GameObject* panel = world.FindPath(std::string(kChair) + "/Info")) {
        int hints = 0;
        for (int i = 0; i < panel->ChildCount(); ++i) hints += panel->Child(i)->Name() == "Hint";
        if (hints > 1) Fail("the hint panel holds " + std::to_string(hints) + " hint pictures");
    }
    // Whatever customer is in the chair, their clock runs while the game is not paused.
    if (chair->timeCnt != state->lastTimeCnt || chair->Serial() != state->lastSerial) {
        state->lastTimeCnt = chair->timeCnt;
        state->lastSerial = chair->Serial();
        state->lastClockChange = state->time;
    }
    // Time in which the clock may rightly stand, before play, in a pause or after the end, keeps
    // pushing the mark forward.
    if (!chair->inPlay || chair->isPause || chair->gameOver) state->lastClockChange = state->time;
    if (state->time - state->lastClockChange > kStillLimit) {
        Fail("the clock of customer " + std::to_string(chair->Serial()) + " stands still at " + std::to_string(chair->timeCnt));
        // Moving the mark makes a stuck clock report again only after another 1.5 s, not on each
        // frame.
        state->lastClockChange = state->time;
    }
    // endSeen lets the end be judged once per game, on the first frame that shows it; PlayGame
    // clears it for the next one.
    if (chair->gameOver && !state->endSeen) {
        state->endSeen = true;
        CheckEnd();
    }
}

void SalonBot::CheckEnd() {
    SalonBoard* chair = world.FindFirst<SalonBoard>(true);
    if (chair->Object().ActiveSelf()) Fail("the chair is still shown after the game ended");
    if (const Salon2Board* station = world.FindFirst<Salon2Board>(true); station && station->Object().ActiveSelf())
        Fail("the washing station is still shown after the game ended");
    // Both directions are tested at once: success must be set exactly when the count of finished
    // customers equals kCustomers.
    if (chair->gameSuccess != (chair->gameCnt == SalonBoard::kCustomers)) Fail("a win without five customers, or five without a win");
    // A loss needs a reason, so either the lives or the clock must have reached 0.
    if (!chair->gameSuccess && chair->failCnt > 0 && chair->timeCnt > 0) Fail("a game lost with lives and time left");
    // The end panel pays at once: 40 berries and the friend's bonus whatever the result, items by it.
    GameObject* panel = world.FindPath("SalonGame/GameDone");
    if (!panel || !panel->ActiveInHierarchy()) Fail("no end panel after the game");
    // Only the gain since PlayGame's start counts, so what the save already held does not matter.
    // With a bonus of 10, the gain must be 40 + 10 = 50.
    const int berries = Singleton<game::InventoryMng>::Instance().Value().Berry() - state->berryBefore;
    const int items = ItemsHeld() - state->itemsBefore;
    const int wantItems = chair->gameSuccess ? 3 : SalonOrder::ItemsForLoss(chair->gameCnt);
    if (berries != SalonBoard::kBerries + state->bonus)
        Fail("the game paid " + std::to_string(berries) + " berries, not " + std::to_string(SalonBoard::kBerries + state->bonus));
    if (items != wantItems)
        Fail("the game paid " + std::to_string(items) + " items after " + std::to_string(chair->gameCnt) + " customers, not " + std::to_string(wantItems));
    if (Singleton<game::ParttimeDataMng>::Instance().Value().SalonFrd()) Fail("the salon job still holds its friend after the pay");
}

// Needs the scene loaded and the friend already sent. It returns false when the chair is missing,
// the game runs too long or no tap comes up for 10 s; wrong pay or a failed tap is noted and play
// goes on.
bool SalonBot::PlayGame() {
    state->gameStart = state->time;
    state->berryBefore = Singleton<game::InventoryMng>::Instance().Value().Berry();
    state->itemsBefore = ItemsHeld();
    // The bonus has to be worked out now, since the job is expected to have let its friend go by
    // the time the pay is checked.
    const auto worker = Singleton<game::ParttimeDataMng>::Instance().Value().SalonFrd();
    state->bonus = worker ? game::ParttimeData::ParttimeCost(worker->Status().curiosity) : 0;
    state->endSeen = false;
    // No valid clock is -1, so the first check of the game sees a change and starts the
    // still-clock timer afresh.
    state->lastTimeCnt = -1;
    state->lastSerial = 0;
    int lastSerial = 0;
    double idle = 0;
    while (true) {
        SalonBoard* chair = world.FindFirst<SalonBoard>(true);
        if (!chair) {
            Fail("the salon scene has no chair");
            return false;
        }
        if (chair->gameOver) break;
        if (state->time - state->gameStart > kGameLimit) {
            Fail("the game did not end in " + std::to_string(static_cast<int>(kGameLimit)) + " s");
            return false;
        }
        if (chair->Serial() != lastSerial) {
            lastSerial = chair->Serial();
            // Drawn once per customer, not per tap, so a customer chosen for dawdling is left
            // alone until the serial changes or the game ends.
            state->dawdling = state->Uniform() < kDawdleRate;
        }
        if (state->dawdling) {
            Wait(kTapGap);
            continue;
        }
        // The pause comes before NextTap is asked, because another customer may have sat down by
        // the time play goes on.
        if (state->Uniform() < kPauseRate) PauseAndResume();
        std::string tap = NextTap();
        if (tap.empty()) {
            Wait(step);
            // Adds up waits with nothing to tap, and any tap sets it back to 0. Dawdling skips
            // this count and is bounded by kGameLimit instead.
            if ((idle += step) > 10) {
                Fail("no tap to make for 10 s");
                return false;
            }
            continue;
        }
        idle = 0;
        // Tutorial pages are never answered wrongly on purpose, so the help is always tapped
        // through.
        const bool tutorial = tap.ends_with("Tuto1") || tap.ends_with("Tuto2");
        if (!tutorial && state->Uniform() < kMistakeRate) {
            tap = WrongTap();
            ++state->mistakes;
        }
        // Read before the tap so that a life lost within the tap's own frame is counted; lives
        // lost while waiting are not in lifeLost.
        const int lives = chair->failCnt;
        if (!Tap(tap)) Fail("could not tap " + tap);
        if (chair->failCnt < lives) ++state->lifeLost;
        Wait(kTapGap);
    }
    SalonBoard* chair = world.FindFirst<SalonBoard>(true);
    state->customers += chair->gameCnt;
    if (chair->gameSuccess) ++state->wins;
    else ++state->losses;
    if (!chair->gameSuccess && chair->timeCnt == 0) ++state->timeouts;
    Wait(1);
    return true;
}

int SalonBot::Play(double minutes, std::ostream& out, std::ostream& err) {
    const double limit = minutes * 60;
    Wait(step);  // the screen's first frame sets it up before a finger can reach it
    // The time limit is looked at between games, so a game already begun is played out even if it
    // runs past the minutes.
    while (state->games < games && state->time < limit) {
        // The first game uses the scene already open and the friend sent by Prepare. Later ones
        // send a friend before loading the scene, then run a frame to let it set up.
        if (state->games > 0) {
            SendFriend();
            world.LoadScene("salon_scene");
            Wait(step);
        }
        // A game that could not be finished ends the run and is not counted.
        if (!PlayGame()) break;
        ++state->games;
    }
    out << "salon bot: " << state->games << " games in " << static_cast<int>(state->time) << " s\n"
        << "  won " << state->wins << ", lost " << state->losses << " (" << state->timeouts << " on the clock)\n"
        << "  customers finished: " << state->customers << ", taps " << state->taps << ", wrong on purpose " << state->mistakes
        << ", lives lost " << state->lifeLost << ", pauses " << state->pauses << "\n";
    // Too few games is a failure of its own only when nothing else was noted, as an earlier
    // failure may already explain it.
    if (state->games < games && state->failures.empty()) Fail("only " + std::to_string(state->games) + " games in the minutes given");
    if (state->failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : state->failures) err << "salon bot: " << f << "\n";
    return 1;
}

}  // namespace app
