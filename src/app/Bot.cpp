#include "app/Bot.h"

#include "app/BootBot.h"
#include "app/CafeBot.h"
#include "app/ParttimeBot.h"

namespace app {
namespace {

template <class B>
std::unique_ptr<Bot> Make(engine::World& world, ScriptDriver& frames, double step, uint64_t seed) {
    return std::make_unique<B>(world, frames, step, seed);
}

constexpr BotEntry kBots[] = {
    {"boot", "boot", "a first start: touches the boot screen, checks the cafe and the save files", &Make<BootBot>},
    {"cafe", "cafe_scene", "serves customers, buys materials, taps bonuses", &Make<CafeBot>},
    {"parttime", "parttime_scene", "sends friends to the four jobs, collects them, plays the babysitter game", &Make<ParttimeBot>},
};

}  // namespace

std::span<const BotEntry> Bots::All() { return kBots; }

const BotEntry* Bots::Find(std::string_view name) {
    for (const BotEntry& b : kBots)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace app
