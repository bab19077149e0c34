#include "app/Bot.h"

#include "app/BootBot.h"
#include "app/CafeBot.h"
#include "app/DeliveryBot.h"
#include "app/SandwichBot.h"

namespace app {
namespace {

template <class B>
std::unique_ptr<Bot> Make(engine::World& world, ScriptDriver& frames, double step, uint64_t seed) {
    return std::make_unique<B>(world, frames, step, seed);
}

constexpr BotEntry kBots[] = {
    {"boot", "boot", "a first start: touches the boot screen, checks the cafe and the save files", &Make<BootBot>},
    {"cafe", "cafe_scene", "serves customers, buys materials, taps bonuses", &Make<CafeBot>},
    {"sandwich", "sandwich_scene", "plays sandwich games: slides the paper under the recipe's next ingredient", &Make<SandwichBot>},
    {"delivery", "delivery_scene", "plays delivery games: taps the truck of the lowest parcel", &Make<DeliveryBot>},
};

}  // namespace

std::span<const BotEntry> Bots::All() { return kBots; }

const BotEntry* Bots::Find(std::string_view name) {
    for (const BotEntry& b : kBots)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace app
