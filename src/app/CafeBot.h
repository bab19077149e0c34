#pragma once
// The cafe screen's bot: it reads the head order on the order display, puts materials into the bowl (now and
// then a wrong one), submits, taps bonus bubbles and buys materials that run short.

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

class CafeBot : public Bot {
public:
    CafeBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    ~CafeBot() override;
    // Installs the bot's save format and prepares a played-in save in the data folder: the first-play
    // tutorial and the cafe's help panels done, Korean, five friends met.
    void Prepare() override;
    int Play(double minutes, std::ostream& out, std::ostream& err) override;
    // Customers served so far.
    int Served() const;

private:
    struct State;

    bool Tap(engine::GameObject* target);
    void Wait(double seconds);
    void Act();
    // Closes what a player closes before playing on (the barista's earnings, a notice); true if it did.
    bool DismissPanels();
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
