#pragma once
// The boot screen's bot: on a first start it waits for the touch-to-start image, touches it where it
// is drawn and checks that the cafe opens with the first start's save files in place.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Bot.h"

namespace app {

class BootBot : public Bot {
public:
    BootBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    // A first start: the data folder is used as it is (empty for a first start).
    void Prepare() override {}
    // One start of the game, however many minutes are asked: the boot screen runs once per run.
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    // Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class Done>
    bool WaitFor(double seconds, Done done);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::vector<std::string> failures;
};

}  // namespace app
