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
    std::string ads = "desktop";  // rewarded videos: desktop | reward | close | none
    std::string gallery;  // write the contact sheet of every catalogue picture here and stop
    std::optional<std::string> clock;
    std::optional<uint64_t> seed;
    std::optional<std::string> promoServer;  // the cross-promotion server's base address, over the settings
    std::optional<std::string> language;  // "ko" or "en": overrides the desktop's locale
    double step = 1.0 / 60;  // seconds per frame when headless
    std::string bot;          // "cafe": the cafe bot plays (or a script runs) on its prepared save
    double minutes = 10;      // how long the bot plays, in game minutes
    int games = 10;                // how many games a job game's bot plays
    std::optional<double> skill;   // how well a job game's bot plays, 0 to 1

    // Nothing, with a message in `error`, on an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace app
