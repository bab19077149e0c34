/*
 * Keeps the one table of bots, each with its name, scene, help line and factory, and answers
 * lookups in it. Option parsing uses the same table to check a name and to list the choices, so an
 * entry added here reaches both. The file also holds a helper that fills the friend roster.
 */
#include "app/Bot.h"

#include "app/BootBot.h"
#include "app/CafeBot.h"
#include "app/DeliveryBot.h"
#include "app/FindBot.h"
#include "app/FirstHourBot.h"
#include "app/ParttimeBot.h"
#include "app/SalonBot.h"
#include "app/SandwichBot.h"
#include "app/ShopsBot.h"
#include "app/TreeBot.h"
#include "app/VillaBot.h"
#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"

namespace app {
namespace {

// Every instantiation has the same signature, so one table field can point to any of them. B must
// derive from Bot and take these four arguments, or the build fails. The caller owns the result.
template <class B>
std::unique_ptr<Bot> Make(engine::World& world, ScriptDriver& frames, double step, uint64_t seed) {
    return std::make_unique<B>(world, frames, step, seed);
}

// The order here is the order of the help text. Names must differ, since Find stops at the first
// match.
constexpr BotEntry kBots[] = {
    {"boot", "boot", "a first start: touches the boot screen, checks the cafe and the save files", &Make<BootBot>},
    {"cafe", "cafe_scene", "serves customers, buys materials, taps bonuses", &Make<CafeBot>},
    {"shops", "boot", "buys cafes, floors, furniture and employees, opens boxes and takes video gifts, day after day", &Make<ShopsBot>},
    {"villa", "villa_scene", "opens profiles, gives items, unlocks and reads chapters at every font size", &Make<VillaBot>},
    {"find", "find_scene", "plays rope games, spends friend items, gives up, lets the waits pass", &Make<FindBot>},
    {"first-hour", "boot", "a new player's first hour: the tutorials, the lake, the meeting talks, the villa, the first customers", &Make<FirstHourBot>},
    {"salon", "salon_scene", "plays hair salon games: cuts, dyes, washes and dries, now and then a wrong tap or a pause", &Make<SalonBot>},
    {"sandwich", "sandwich_scene", "plays sandwich games: slides the paper under the recipe's next ingredient", &Make<SandwichBot>},
    {"delivery", "delivery_scene", "plays delivery games: taps the truck of the lowest parcel", &Make<DeliveryBot>},
    {"tree", "tree_scene", "invites friends, sets the table, serves in time (--skill), talks, taps berries", &Make<TreeBot>},
    {"parttime", "parttime_scene", "sends friends to the four jobs, collects them, plays the babysitter game", &Make<ParttimeBot>},
};

}  // namespace

// `count` is the roster size to reach, not the number to add: with 3 friends in and a count of 3,
// nothing happens. The size is read again after each Add, and a shorter friend list simply ends
// the loop early.
void Bot::MeetFirstFriends(std::size_t count) {
    auto& roster = game::Singleton<game::MyFrdMng>::Instance().Value();
    const auto& friends = game::Singleton<game::FriendMng>::Instance().Value();
    for (std::size_t i = 0; i < friends.size() && static_cast<std::size_t>(roster.Count()) < count; ++i) roster.Add(friends[i]);
}

std::span<const BotEntry> Bots::All() { return kBots; }

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid for the whole run and must not be freed; null means an unknown name.
const BotEntry* Bots::Find(std::string_view name) {
    for (const BotEntry& b : kBots)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace app
