#pragma once
// The berry tree's bot: visit after visit it invites two friends (now and then touching one who cannot
// come, a face already picked, or a third friend), picks whom to talk with, sets the table from the
// basket, serves it with taps timed on the smiles as well as its skill allows, reads the talk, answers,
// taps falling berries, pauses now and then, and leaves for the map and comes back. It checks that the
// basket, the wallet, the friends' friendship, happiness and tree quests move exactly as the screen showed.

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

class CafeBotCodec;

class TreeBot : public Bot {
public:
    TreeBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    ~TreeBot() override;
    // A played-in save in a fresh folder: the help panels of the cafe done, five friends met with stories
    // read (Rabbit 1, Dog 2, Deer 4 and away at the babysitter job, Lesser 3, Dog6 none), a filled basket.
    // A folder it prepared before is played on as it is.
    void Prepare() override;
    int Play(double minutes, std::ostream& out, std::ostream& err) override;
    // How often a tap on the serving button waits for a smile at the mark (0 to 1).
    void SetSkill(double s) override { skill = s; }

private:
    struct State;

    bool Tap(engine::GameObject* target);
    bool Tap(const std::string& path);
    void Wait(double seconds);
    // Waits until `ready` holds, at most `limit` seconds; false (a failure) when it never does.
    template <class Pred>
    bool WaitFor(Pred ready, double limit, const std::string& what);
    engine::GameObject* At(const std::string& path) const;
    bool Shown(const std::string& path) const;

    void Visit();
    bool Invite();
    bool SetTable();
    bool Serve();
    bool Talk();
    void Leave();
    void TapBerries();
    void Check();
    void CheckSaves();
    void Fail(const std::string& what);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    double skill = 0.8;
    std::shared_ptr<CafeBotCodec> codec;
    std::unique_ptr<State> state;
};

}  // namespace app
