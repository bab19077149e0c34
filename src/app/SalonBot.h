#pragma once
// The hair salon's bot: it reads the customer's order and the station's step as a player reads the
// bubble and the hint, taps the buttons in turn at a player's pace, now and then a wrong one or none
// for a while, pauses and goes on, and plays game after game. It checks the lives, the clock, the
// orders and the pay of every game as it goes.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/Bot.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class SalonBot : public Bot {
public:
    // Share of its taps the bot gets wrong on purpose, and the chance that it leaves a customer
    // waiting until their clock runs out.
    static constexpr double kMistakeRate = 0.018;
    static constexpr double kDawdleRate = 0.02;

    SalonBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    ~SalonBot() override;
    // A played-in save: the first-play tutorial done, five friends met, Korean, and a friend sent to
    // the salon. The salon's own help is left for the first game to show.
    void Prepare() override;
    void SetGames(int n) override { games = n; }
    // Plays the games asked for (ten unless told) within the minutes.
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    struct State;

    int games = 10;

    // Sends a friend to the salon, as the part-time screen does before the game.
    static void SendFriend();
    bool Tap(const std::string& path);
    void Wait(double seconds);
    // One game from the scene's load to its end; false when it could not be played to an end.
    bool PlayGame();
    // The tap a player makes now; empty when the right thing is to wait.
    std::string NextTap() const;
    std::string WrongTap() const;
    void PauseAndResume();
    void Check();
    void CheckEnd();
    void Fail(const std::string& what);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::unique_ptr<State> state;
};

}  // namespace app
