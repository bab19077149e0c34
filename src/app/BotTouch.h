#pragma once
// A bot's finger and its sense of time: taps the centre of an object as a player would (only when
// nothing else is drawn in front of it), and runs frames while the game's clock moves with them.

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ScriptDriver;

class BotTouch {
public:
    BotTouch(engine::World& world, ScriptDriver& frames, double step) : world(world), frames(frames), step(step) {}

    // The object at the path ("Root/Child/..."), shown or not; null when there is none.
    engine::GameObject* At(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // Presses and releases the object's centre and runs a frame; false when it is hidden or covered.
    bool Tap(engine::GameObject* target);
    bool Tap(const std::string& path) { return Tap(At(path)); }
    void Wait(double seconds);
    // Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class Done>
    bool WaitFor(double seconds, Done done) {
        for (double t = 0; t < seconds; t += step) {
            if (done()) return true;
            Wait(step);
        }
        return done();
    }
    // Game seconds the bot has run.
    double Time() const { return time; }
    double Step() const { return step; }
    engine::World& World() const { return world; }

private:
    engine::World& world;
    ScriptDriver& frames;
    double step;
    double time = 0;
};

}  // namespace app
