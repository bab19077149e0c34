#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    std::string script;
    std::string dataDir;
    std::string assetsDir;
    std::string scene;
    std::optional<std::string> clock;
    std::optional<uint64_t> seed;
    double step = 1.0 / 60;  // seconds per frame when headless
    std::string bot;          // "cafe": the cafe bot plays (or a script runs) on its prepared save
    double minutes = 10;      // how long the bot plays, in game minutes

    // Nothing, with a message in `error`, on an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace app
