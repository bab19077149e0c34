#pragma once
// The find screen's bot: on a played-in save with berries and friend items it plays rope games one
// after another, spends ten items of one friend now and then, gives some games up, taps through both
// meeting talks, and lets the waits pass: a short one on the screen, a long one by moving the clock
// on and coming back to the lake through the map, as a player returning later does.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/BotTouch.h"

namespace app {

class FindBot : public Bot {
public:
    FindBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    // Tutorials done, Korean, three friends of the first star level met, berries, and friend items:
    // ten of a friend not met yet, twenty of one met, three of another.
    void Prepare() override;
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    void Act();
    void Check();
    void StartGame();
    void ChooseItem();
    void Pull();
    void Talk(const std::string& talk, int lastStep);
    void LetTheWaitPass();
    int TotalItems() const;
    void Fail(const std::string& what);

    BotTouch touch;
    std::mt19937 random;
    std::vector<std::string> failures;
    int games = 0, givenUp = 0, itemsUsed = 0, newFriends = 0, oldFriends = 0, clockMoves = 0, waitedOut = 0;
    bool giveUpThisGame = false;
    int pulls = 0;
    int lastGames = 0;
    double lastProgressMinute = 0;
    double startMinute = 0;
};

}  // namespace app
