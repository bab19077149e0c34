/*
 * Starts the game once as a player would, with a single tap, and turns whatever went wrong into an
 * exit status. Play waits for the touch image, taps its centre, waits for the scene to change and
 * then looks for the save files on disk. The game moves on only through the frames that WaitFor
 * runs. Failures gather in one list, so a failed tap does not skip the file check.
 */
#include "app/BootBot.h"

#include <filesystem>
#include <ostream>

#include "app/ScriptDriver.h"
#include "core/SaveLoadMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {
namespace {

constexpr double kStartLimit = 10;  // seconds the boot may take to offer the touch
constexpr double kOpenLimit = 5;    // seconds from the touch to the cafe

}  // namespace

// The seed goes unused, as this bot draws nothing at random; the parameter keeps the constructor
// in the shape the bot table's factory calls.
BootBot::BootBot(engine::World& w, ScriptDriver& f, double s, uint64_t) : world(w), frames(f), step(s) {}

template <class Done>
bool BootBot::WaitFor(double seconds, Done done) {
    // Time is counted in steps, not by the wall clock: at 1/60 a limit of 10 seconds is about 600
    // frames. `step` must be above zero or `t` never grows. Testing before each frame means a
    // condition that already holds costs none.
    for (double t = 0; t < seconds; t += step) {
        if (done()) return true;
        frames.Frame();
    }
    return done();
}

int BootBot::Play(double, std::ostream& out, std::ostream& err) {
    // Looks the image up afresh on each call and treats an inactive one as absent.
    const auto touch = [this] {
        engine::GameObject* o = world.FindPath("Boot/TouchImg");
        return o && o->ActiveInHierarchy() ? o : nullptr;
    };
    if (!WaitFor(kStartLimit, [&] { return touch() != nullptr; })) {
        failures.push_back("the touch-to-start image never showed");
    } else {
        engine::GameObject* image = touch();
        const engine::Vec2 at = image->WorldRect().Center();
        // Asked before the tap, so that a covered image is reported as such and not as a cafe that
        // failed to open.
        if (!world.TouchReaches(*image, at)) {
            failures.push_back("the touch-to-start image is covered at its centre");
        } else {
            world.PointerDown(at);
            world.PointerUp(at);
            if (!WaitFor(kOpenLimit, [&] { return world.SceneName() == "cafe_scene"; }))
                failures.push_back("touching the boot screen did not open the cafe");
        }
    }
    // A first start writes seven of the eight records; the part-time one waits for the first job.
    for (std::string_view file : {game::SaveLoadMng::inventorySaveDir, game::SaveLoadMng::storeSaveDir,
                                  game::SaveLoadMng::employeeSaveDir, game::SaveLoadMng::timeSaveDir,
                                  game::SaveLoadMng::settingSaveDir, game::SaveLoadMng::myfrdSaveDir,
                                  game::SaveLoadMng::traceSaveDir})
        if (!std::filesystem::exists(game::SaveLoadMng::PathOf(file)))
            failures.push_back("no save file " + std::string(file) + " after the first start");
    out << "boot bot: first start, scene now " << world.SceneName() << "\n";
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << "boot bot: " << f << "\n";
    return 1;
}

}  // namespace app
