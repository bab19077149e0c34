/*
 * Plays a part-time job's game several times in a row and compares what it pays with what the
 * level should pay. Play calls PlayOne for each game until one fails; PlayOne alternates a
 * decision of the derived bot with a stretch of frames, pauses once on the way and then checks the
 * wallet, the items and the end panel. All time passes through Frames, which also runs the derived
 * bot's checks. Failures are gathered as text and decide the exit status.
 */
#include "app/JobGameBot.h"

#include <ostream>

#include "app/ScriptDriver.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "parttime/DoneBoard.h"

namespace app {

using engine::GameObject;
using game::Singleton;

JobGameBot::JobGameBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed, game::Parttime j, double sk)
    : world(w), frames(f), step(s), job(j), skill(sk) {
    // Spreads neighbouring seeds apart: seed 1 gives 6180 and seed 2 gives 12331.
    random.seed(seed * 6151 + 29);
}

void JobGameBot::Prepare() {
    cafe::GameState::EnsureLoaded();
    cafe::GameState::SkipCafeHelp();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.SandTuto()) setting.SandTutoDone();
    if (!setting.DeliTuto()) setting.DeliTutoDone();
    MeetFirstFriends(5);
}

// Only the first 20 are kept, so a check that fails on every frame cannot flood the report. The
// time is that of the current game.
void JobGameBot::Fail(const std::string& what) {
    if (failures.size() < 20) failures.push_back("t=" + std::to_string(static_cast<int>(time)) + "s: " + what);
}

GameObject* JobGameBot::Find(const std::string& path) const { return world.FindPath(path); }

// Presses the centre only if a touch there would reach the object, so a covered or hidden button
// counts as a failed tap. The frame afterwards lets the world react before the caller looks at the
// result.
bool JobGameBot::Tap(GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    Frames(step);
    return true;
}

// Runs at least one frame. The half step absorbs rounding: ten additions of 0.1 give slightly less
// than 1, which would otherwise cost an eleventh frame.
void JobGameBot::Frames(double seconds) {
    const double until = time + seconds - step / 2;
    do {
        frames.Frame();
        time += step;
        Check();
    } while (time < until);
}

int JobGameBot::ItemCount() {
    int n = 0;
    Singleton<game::InventoryMng>::Instance().Value().ForEach([&n](game::ItemType, const game::ItemInfo& i) { n += i.cnt; });
    return n;
}

void JobGameBot::PauseAndResume() {
    // The back key pauses; the panel's continue button goes on.
    LetGo();
    world.SetBackHeld(true);
    Frames(step);
    world.SetBackHeld(false);
    GameObject* panel = Find(std::string(game::FactsOf(job).panelChild) + "/Board/Pause");
    if (!panel || !panel->ActiveInHierarchy()) {
        Fail("the back key did not pause the game");
        return;
    }
    const std::string before = Frozen();
    // Between one and two seconds pass, and the snapshot must read the same at the end.
    Frames(1 + Chance());
    if (Frozen() != before) Fail("the game went on during the pause: " + before + " -> " + Frozen());
    if (!Tap(panel->Find("BtnPlay"))) Fail("the pause panel's continue button cannot be pressed");
    if (panel->ActiveInHierarchy()) Fail("the pause panel stays after continue");
}

// Plays one game to its end and checks its pay. The first game uses the scene that is already
// loaded; later ones load it again and run a frame so that the change takes place.
void JobGameBot::PlayOne(int index, std::ostream& out) {
    if (index > 0) {
        world.LoadScene(std::string(game::FactsOf(job).scene));
        frames.Frame();
    }
    // A friend goes along to every game, as the part-time screen sends one.
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    const auto& friends = Singleton<game::FriendMng>::Instance().Value();
    if (!friends.empty()) {
        jobs.ChangeTime(job);
        jobs.ChangeFrd(job, friends[0]->type);
    }
    time = 0;
    Begin();
    Frames(step);
    // Somewhere from 8 to 28 seconds in. A game that ends sooner is not paused.
    const double pauseAt = 8 + 20 * Chance();
    bool paused = false;
    const game::Inventory& wallet = Singleton<game::InventoryMng>::Instance().Value();
    const int berryBefore = wallet.Berry();
    const int itemsBefore = ItemCount();
    // The result board adds the friend's bonus for the job's value.
    int bonus = 0;
    // Worked out before the game ends, because the job no longer holds its friend once the board
    // has paid.
    if (auto frd = jobs.Frd(job)) bonus = parttime::DoneBoard::AddedCost(frd->Status().*game::FactsOf(job).needed);
    while (!Result()) {
        if (time > Limit()) {
            Fail("game " + std::to_string(index + 1) + " has not ended after " + std::to_string(static_cast<int>(Limit())) + " s");
            // The recorded failure also ends the loop in Play, so no further game starts from a
            // stuck one.
            return;
        }
        if (!paused && time >= pauseAt && InPlay()) {
            paused = true;
            PauseAndResume();
            continue;
        }
        Act();
        Frames(Think());
    }
    const parttime::JobGameResult r = *Result();
    const parttime::JobGameResult want = Expected(r.success);
    if (!(r == want))
        Fail("game " + std::to_string(index + 1) + " paid " + std::to_string(r.itemCnt) + " items and " + std::to_string(r.berry) +
             " berries at level " + std::to_string(Level()) + "; the level pays " + std::to_string(want.itemCnt) + " and " +
             std::to_string(want.berry));
    (r.success ? won : lost) += 1;
    levelsReached.push_back(Level());
    // Gives the result board a second to pay before the wallet is compared.
    Frames(1);
    const int berryAfter = wallet.Berry();
    // With 100 berries before, a pay of 30 and a bonus of 5, the wallet must hold 135.
    if (berryAfter != berryBefore + r.berry + bonus)
        Fail("game " + std::to_string(index + 1) + " paid " + std::to_string(berryAfter - berryBefore) + " berries, not " +
             std::to_string(r.berry) + " and the bonus " + std::to_string(bonus));
    if (ItemCount() != itemsBefore + r.itemCnt)
        Fail("game " + std::to_string(index + 1) + " gave " + std::to_string(ItemCount() - itemsBefore) + " items, not " + std::to_string(r.itemCnt));
    if (jobs.Frd(job)) Fail("the job still holds its friend after the result board paid");
    GameObject* panel = Find(std::string(game::FactsOf(job).panelChild) + "/GameDone");
    if (!panel || !panel->ActiveInHierarchy()) Fail("no end panel after game " + std::to_string(index + 1));
    out << "  game " << index + 1 << ": " << (r.success ? "won" : "lost at level " + std::to_string(Level() + 1)) << ", " << r.itemCnt << " items, " << r.berry << " berries (wallet " << berryBefore << " -> " << berryAfter << ")\n";
}

// The minutes are ignored; the number of games sets the length. The first game with a failure is
// the last one played, and the status is 1 if anything failed, else 0.
int JobGameBot::Play(double, std::ostream& out, std::ostream& err) {
    const std::string name(game::Name(job));
    out << name << " bot: " << games << " games at skill " << skill << "\n";
    for (int i = 0; i < games && failures.empty(); ++i) PlayOne(i, out);
    out << "  won " << won << ", lost " << lost << "\n";
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << name << " bot: " << f << "\n";
    return 1;
}

}  // namespace app
