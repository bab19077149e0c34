#pragma once
// A player for the cafe screen that acts only through pointer presses on the screen's objects: it reads the
// head order on the order display, puts materials into the bowl (now and then a wrong one), submits, taps
// bonus bubbles and buys materials that run short, while it checks that the game's state stays sound.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class CafeBotCodec;
class ScriptDriver;

class CafeBot {
public:
    // Installs the bot's save format and prepares a played-in save in the data folder: the first-play
    // tutorial and the cafe's help panels done, Korean, five friends met. Call before the cafe scene loads.
    static std::shared_ptr<CafeBotCodec> Prepare();

    CafeBot(engine::World& world, ScriptDriver& frames, double step, std::shared_ptr<CafeBotCodec> codec, uint64_t seed);
    ~CafeBot();
    // Plays for the given minutes of game time; 0 when every check held, 1 otherwise.
    int Play(double minutes, std::ostream& out, std::ostream& err);

private:
    struct State;

    bool Tap(engine::GameObject* target);
    void Wait(double seconds);
    void Act();
    void ServeHead();
    bool BuyMaterial(const std::string& material);
    void TapBubbles();
    void Check();
    void CheckSaves();
    void Fail(const std::string& what);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::shared_ptr<CafeBotCodec> codec;
    std::unique_ptr<State> state;
};

}  // namespace app
