#pragma once
// The villa's bot: it opens friends' profiles, gives them items, unlocks and reads their chapters at
// every font size and scrolls them, only by pressing and dragging what the screen shows, and checks the
// records and the save files against what the screen says after each step.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "content/FriendTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class CafeBotCodec;

class VillaBot : public Bot {
public:
    VillaBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    ~VillaBot() override;
    // Installs the counted save format and prepares the villa's save in the data folder: the first-play
    // tutorial done, four friends of the first star level met (the fifth has three of its ten items),
    // one friend a ticket short of its last chapter with the star level a friend short of the next,
    // quest tickets, status items and berries.
    void Prepare() override;
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    struct State;

    bool Tap(engine::GameObject* target);
    bool Tap(const std::string& path);
    void Drag(engine::GameObject* target, float dy);
    void Wait(double seconds);
    // One visit to a friend's profile; true when it changed something (a gift, a chapter, a read).
    bool Visit(game::FriendType type);
    bool OpenProfile(game::FriendType type);
    bool GiveSomething(game::FriendType type);
    bool UnlockChapter(game::FriendType type);
    void ReadChapters(game::FriendType type);
    void CheckBoard();
    void CheckProfile(game::FriendType type);
    void CheckStoryPage(game::FriendType type);
    void CheckSaves();
    std::string TextOf(const std::string& path) const;
    bool Shown(const std::string& path) const;
    void Fail(const std::string& what);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::shared_ptr<CafeBotCodec> codec;
    std::unique_ptr<State> state;
};

}  // namespace app
