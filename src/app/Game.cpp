/*
 * Turns a command line into one of four runs: the contact sheets, a window, a bot's play or a
 * driver script. Main answers bad options and the help itself; Run then settles the process-wide
 * state before it builds anything that may read it. The backend is made before the world, which
 * keeps pointers to its text metrics and music, and the component types are registered before the
 * first scene loads. The window loop, the bot and the script all drive that same world, and each
 * path that plays it through notifies it of quitting before the status goes back.
 */
#include "app/Game.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/Gallery.h"
#include "app/Bot.h"
#include "app/GameRegistry.h"
#include "app/SaveNotice.h"
#include "app/ScriptDriver.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/World.h"
#include "services/Config.h"
#include "services/ServiceProviders.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SdlHeadlessBackend.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace app {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFirstScene = "boot";
constexpr double kLongestFrame = 0.1;  // a stall is played as one ordinary frame, not caught up

// Each pass drains the events, then steps, draws and presents once. The steady clock keeps a
// change of the system time out of the frame length.
int WindowLoop(engine::World& world, engine::Backend& backend) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    bool paused = false;
    SaveNotice notice;
    while (!world.QuitRequested()) {
        for (const engine::PlatformEvent& e : backend.PollEvents()) {
            using K = engine::PlatformEvent::Kind;
            switch (e.kind) {
                case K::PointerDown: world.PointerDown(e.pos); break;
                case K::PointerMove: world.PointerMove(e.pos); break;
                case K::PointerUp: world.PointerUp(e.pos); break;
                case K::BackDown: world.SetBackHeld(true); break;
                case K::BackUp: world.SetBackHeld(false); break;
                case K::Quit: world.QuitApp(); break;
                case K::Pause:
                    // The flag lets the world hear of a pause or resume just once, even when the
                    // backend reports the same state twice.
                    if (!paused) world.NotifyPause(true);
                    paused = true;
                    break;
                case K::Resume:
                    if (paused) world.NotifyPause(false);
                    paused = false;
                    last = clock::now();  // time stood still in the background
                    break;
            }
        }
        // The events just handled may have asked to quit, so no further frame is stepped or drawn.
        if (world.QuitRequested()) break;
        const auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        // Moved on even while paused, so the idle passes do not add up to one long frame.
        last = now;
        if (paused) {
            // Events are still polled about twenty times a second, which is enough to notice a
            // resume without spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // A frame that took 2.5 s is stepped as 0.1 s.
        world.Step(std::min(dt, kLongestFrame));
        world.Render(backend.GetCanvas());
        backend.Present();
        notice.Check(backend);
    }
    world.NotifyQuit();
    return 0;
}

}  // namespace

// A given option is taken as it is, without a look at the disk. Otherwise the walk goes up from
// the binary's folder: for /a/b/bin/x it tries /a/b/bin, /a/b and /a, but not the root. A folder
// counts only if it holds assets/scene.
fs::path Game::FindAssets(const std::string& option) {
    if (!option.empty()) return option;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (fs::is_directory(dir / "assets" / "scene", ec)) return dir / "assets";
    return BERRY_ASSETS_DIR;
}

int Game::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "berrycafe: " << error << "\n" << AppOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    return Run(*options);
}

int Game::Run(const AppOptions& options) {
    // The data folder comes first because the hold, the clean-up and the saves all depend on it.
    if (!engine::DataFolder::SetPath(options.dataDir.empty() ? engine::DataFolder::Default() : fs::path(options.dataDir))) {
        std::cerr << "berrycafe: cannot use the data folder " << engine::DataFolder::Path().string() << "\n";
        return 1;
    }
    engine::Resources::SetRoot(FindAssets(options.assetsDir));
    engine::Random::Seed(options.seed ? *options.seed : std::random_device{}());
    // The parsed value is dereferenced directly, so the option must already be a readable date and
    // time here.
    if (options.clock) engine::Clock::SetFixed(*engine::DateTime::Parse(*options.clock));
    engine::SystemLanguage::Force(options.language);
    if (options.promoServer) services::Config::Override("promoServer", *options.promoServer);

    if (!options.gallery.empty()) return Gallery::Write(options.gallery);

    std::string held;
    // The hold must come before the clean-up: a half-written file may be removed only once no
    // other run can still be writing it.
    if (!engine::DataFolder::Hold(held)) {
        std::cerr << "berrycafe: " << held << "\n";
        return 1;
    }
    engine::AtomicFile::RemoveStale(engine::DataFolder::Path());  // what a killed run left half written

    // Pictures rasterised once are kept between runs ($XDG_CACHE_HOME/berrycafe/raster).
    engine::sdl::RasterCache::SetFolder(engine::sdl::RasterCache::DefaultFolder());
    std::unique_ptr<engine::Backend> backend;
    try {
        if (options.headless) backend = std::make_unique<engine::sdl::SdlHeadlessBackend>();
        else backend = std::make_unique<engine::sdl::SdlWindowBackend>();
    } catch (const std::exception& e) {
        std::cerr << "berrycafe: cannot open a window (" << e.what() << ").\n"
                  << "Run it headless with a driver script instead:\n"
                  << "  berrycafe --headless --script FILE [--data DIR]\n";
        return 1;
    }

    services::ServiceProviders::SetRewardedVideo(services::MakeRewardedVideoProvider(options.ads));
    engine::World world;
    // The providers' threads post into the world: they go first.
    struct ProvidersGoFirst {
        // Locals are destroyed in reverse order, so this runs before the world's destructor on
        // every return below.
        ~ProvidersGoFirst() { services::ServiceProviders::Reset(); }
    } providersGoFirst;
    world.SetTextMetrics(&backend->GetTextMetrics());
    world.SetMusic(&backend->GetMusic());
    GameRegistry::RegisterAll();

    ScriptDriver frames(world, nullptr, options.step);  // a bot's frames: it draws nothing
    const BotEntry* botEntry = options.bot.empty() ? nullptr : Bots::Find(options.bot);
    std::unique_ptr<Bot> bot =
        botEntry ? botEntry->make(world, frames, options.step, options.seed ? *options.seed : 1) : nullptr;
    if (bot) {
        bot->SetGames(options.games);
        if (options.skill) bot->SetSkill(*options.skill);
        // The save is arranged before the scene loads, so the scene starts from what the bot
        // prepared.
        bot->Prepare();
    }
    // An explicit scene wins over the bot's own, and the boot scene is used when neither is given.
    const std::string first =
        !options.scene.empty() ? options.scene : botEntry ? std::string(botEntry->scene) : kFirstScene;
    if (!world.LoadSceneNow(first)) {
        std::cerr << "berrycafe: cannot load the scene '" << first << "' from " << engine::Resources::Root() << "\n";
        return 1;
    }

    if (!options.headless) return WindowLoop(world, *backend);

    ScriptDriver driver(world, backend.get(), options.step);
    // A script takes precedence over the bot's play, though the bot has by then prepared the save
    // and may have chosen the scene.
    if (bot && options.script.empty()) {
        const int status = bot->Play(options.minutes, std::cout, std::cerr);
        world.NotifyQuit();
        return status;
    }
    std::string error;
    if (!driver.Load(options.script, error)) {
        std::cerr << error << "\n";
        return ScriptDriver::kScriptError;
    }
    const int status = driver.Run(std::cout, std::cerr);
    world.NotifyQuit();
    return status;
}

}  // namespace app
