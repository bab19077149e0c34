#pragma once
// A new player's first hour, from an empty data folder, only through taps on what the screen shows:
// the boot screen, the cafe tutorial's pages over the map and the cafe, the map's lake, the find
// tutorial's two free passes with both meeting talks, the yes that leads to the villa, the villa's
// tutorial, the way back to the cafe through the map, and the first customer served there.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/BotTouch.h"

namespace app {

class FirstHourBot : public Bot {
public:
    FirstHourBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    // The data folder is used as it is: empty, for a first start.
    void Prepare() override {}
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    bool Boot();
    bool CafeTutorial();
    bool FindTutorial();
    bool FindPass(const std::string& hint, bool lastPass);
    bool VillaLeg();
    bool Expect(bool holds, const std::string& what);

    BotTouch touch;
    ScriptDriver& frames;
    double step;
    uint64_t seed;
    std::vector<std::string> failures;
    std::vector<std::string> done;
};

}  // namespace app
