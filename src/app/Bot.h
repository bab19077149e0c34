#pragma once
// A player for one screen that acts only through pointer presses on the screen's objects, as a
// player's finger would, while it checks that the game's state stays sound. `--bot NAME` runs one.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>

namespace engine {
class World;
}

namespace app {

class ScriptDriver;

class Bot {
public:
    virtual ~Bot() = default;
    // Readies the data folder and the save format the bot plays on; runs before its screen loads.
    virtual void Prepare() = 0;
    // Plays for the given minutes of game time; 0 when every check held and it made progress, 1 otherwise.
    virtual int Play(double minutes, std::ostream& out, std::ostream& err) = 0;
    // For the bots of job games: how many games to play and how well (0 to 1). Others ignore them.
    virtual void SetGames(int) {}
    virtual void SetSkill(double) {}

protected:
    // The played-in save's roster: the catalogue's first `count` friends met (any met already count).
    static void MeetFirstFriends(std::size_t count);
};

// One bot of the table, by the name `--bot` takes.
struct BotEntry {
    std::string_view name;
    std::string_view scene;  // the screen it plays
    std::string_view about;  // one line for --help
    std::unique_ptr<Bot> (*make)(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
};

class Bots {
public:
    // Every screen's bot; a new screen adds its row in Bot.cpp.
    static std::span<const BotEntry> All();
    // The bot of that name, or null.
    static const BotEntry* Find(std::string_view name);
};

}  // namespace app
