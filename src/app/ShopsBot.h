#pragma once
// The shops' bot: on a save with a large wallet it buys cafes, floors, furniture and employees, puts
// furniture out and away, opens the item shop's boxes and takes its video gifts over several days,
// checking after each step that the store, the inventory, their files and the screen agree, and again
// after each day's restart.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Bot.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ShopsBot : public Bot {
public:
    ShopsBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);
    // A played-in save, the cafe's help panels done but the item shop's not, and a large wallet.
    void Prepare() override;
    // One simulated day per 24 minutes asked for (at least one, at most seven).
    int Play(double minutes, std::ostream& out, std::ostream& err) override;

private:
    bool Tap(engine::GameObject* target);
    bool Tap(const std::string& path);
    void Wait(double seconds);
    bool WaitForScene(const std::string& root);
    bool Shown(const std::string& path) const;
    void Dismiss();
    void CafeShop();
    void FacilityShop();
    bool TapOffer(engine::GameObject* offer);
    void EmployShop();
    void ItemShop(int day);
    void Restart();
    void Check(const std::string& step);
    void Fail(const std::string& what);

    engine::World& world;
    ScriptDriver& frames;
    double step;
    std::mt19937_64 random;
    std::vector<std::string> failures;
    int cafesBought = 0, upgrades = 0, piecesBought = 0, switches = 0, hired = 0, boxes = 0, refused = 0, gifts = 0;
    int shopVisits = 0;
    std::string whyNot;  // why the last offer could not be pressed
};

}  // namespace app
