#include "app/Bot.h"

#include "app/BootBot.h"
#include "app/CafeBot.h"
#include "app/SalonBot.h"
#include "app/ShopsBot.h"

namespace app {
namespace {

template <class B>
std::unique_ptr<Bot> Make(engine::World& world, ScriptDriver& frames, double step, uint64_t seed) {
    return std::make_unique<B>(world, frames, step, seed);
}

constexpr BotEntry kBots[] = {
    {"boot", "boot", "a first start: touches the boot screen, checks the cafe and the save files", &Make<BootBot>},
    {"cafe", "cafe_scene", "serves customers, buys materials, taps bonuses", &Make<CafeBot>},
    {"shops", "boot", "buys cafes, floors, furniture and employees, opens boxes and takes video gifts, day after day", &Make<ShopsBot>},
    {"salon", "salon_scene", "ten hair salon games: cuts, dyes, washes and dries, now and then a wrong tap or a pause", &Make<SalonBot>},
};

}  // namespace

std::span<const BotEntry> Bots::All() { return kBots; }

const BotEntry* Bots::Find(std::string_view name) {
    for (const BotEntry& b : kBots)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace app
