#pragma once
// What the bots of the part-time job games share: a played-in save with a friend sent along to the
// job, games played one after another on the job's screen through taps and drags only, a pause and
// resume in each game that must keep its state, the checks of every frame, and the tally of games
// won and lost. A game that does not end in time, or ends with a pay its level does not give, fails.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "content/Parttime.h"
#include "parttime/JobGameEnd.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class JobGameBot : public Bot {
public:
    JobGameBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed, game::Parttime job, double skill);
    // The cafe's save with the help panels seen, five friends met, and the first of them on the job.
    void Prepare() override;
    // Plays its games, however many minutes are asked.
    int Play(double minutes, std::ostream& out, std::ostream& err) override;
    void SetGames(int n) override { games = n; }
    void SetSkill(double s) override { skill = s; }

protected:
    // One decision of the player, taken every `Think()` seconds while a game runs.
    virtual void Act() = 0;
    // The game's checks, after every frame.
    virtual void Check() = 0;
    // The game's result once it has ended.
    virtual std::optional<parttime::JobGameResult> Result() const = 0;
    // The level the game is at (0 first).
    virtual int Level() const = 0;
    // The result the game had to end with, now that it has.
    virtual parttime::JobGameResult Expected(bool won) const = 0;
    // A snapshot of what a pause must not change; compared before and after one.
    virtual std::string Frozen() const = 0;
    // Whether the game is in play (a pause then freezes it).
    virtual bool InPlay() const = 0;
    // Seconds a game may take before the bot counts it as stuck.
    virtual double Limit() const = 0;
    virtual double Think() const { return 0.1; }
    // Called when a new game's scene has loaded.
    virtual void Begin() {}
    // Lifts the finger from what it holds, before the bot pauses the game.
    virtual void LetGo() {}

    bool Tap(engine::GameObject* target);
    void Frames(double seconds);
    void Fail(const std::string& what);
    engine::GameObject* Find(const std::string& path) const;
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random); }

    engine::World& world;
    ScriptDriver& frames;
    double step;
    game::Parttime job;
    double skill;
    int games = 10;
    double time = 0;      // in the current game
    double lastCheck = 0;
    std::mt19937_64 random;

private:
    void PlayOne(int index, std::ostream& out);
    void PauseAndResume();
    // Items in the wallet, all kinds together.
    static int ItemCount();

    std::vector<std::string> failures;
    int won = 0, lost = 0;
    std::vector<int> levelsReached;
};

}  // namespace app
