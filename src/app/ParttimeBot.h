#pragma once
// The part-time screens' bot: it sends friends to the four jobs alone, moves the clock past the hour
// and collects them, cheers up friends who are too unhappy to go, and goes along to the babysitter
// job to play its game with a player's skill (a share of right drags and a moment to react), so that
// it wins some games and loses others. Every result is checked against what the job should pay.

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "content/Parttime.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class CafeBotCodec;

class ParttimeBot : public Bot {
public:
    ParttimeBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    ~ParttimeBot() override;
    // A played-in save: the tutorial and the cafe's help done, Korean, the five friends of the first
    // star level met, and a fixed clock the bot can move.
    void Prepare() override;
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

    static constexpr double kSkill = 0.8;  // the share of drags that bring the right thing

    // With BERRY_BOT_SCRIPT=FILE in the environment, the bot also writes what it does, up to the end
    // of its first won babysitter game, as a driver script that replays it on the same save, seed and
    // step, with screenshots of each level's banner and of the end panel.

private:
    bool Tap(engine::GameObject* target);
    bool Tap(const std::string& path);
    bool Drag(engine::GameObject* thing, engine::GameObject* onto);
    void Wait(double seconds);
    // One frame that belongs to an action the driver replays as one command.
    void ActionFrame();
    void Record(const std::string& line);
    void PressBack();
    bool Shown(const std::string& path) const;
    engine::GameObject* Find(const std::string& path) const;
    // Closes a help or notice that covers the screen; true if it did.
    bool Dismiss();
    // One visit to a job's button: collects, sends or looks at the work board. True when it did something.
    bool VisitJob(game::Parttime job, bool together);
    bool SendFrom(game::Parttime job, bool together);
    void Collect(game::Parttime job, int base, int items);
    void PlayBabysitter();
    void Check();
    void CheckSaves();
    void Fail(const std::string& what);
    std::string Text(const std::string& path) const;

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::shared_ptr<CafeBotCodec> codec;
    std::mt19937 random;
    double time = 0;         // seconds played
    double clockMoved = 0;   // seconds the clock was moved on
    int babysitterSends = 0;
    int sent = 0, collected = 0, cheered = 0, wins = 0, losses = 0, rightDrags = 0, wrongDrags = 0;
    double lastProgress = 0;
    std::vector<std::string> failures;
    std::unique_ptr<std::ofstream> script;
    long pendingFrames = 0;
};

}  // namespace app
