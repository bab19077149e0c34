// Friends going to a table upstairs climb the stairs drawn at the back on the left and vanish at the
// top of the room; friends coming down from the floor above arrive at its front. Neither ever shows
// across the berry counter or the buttons drawn over the room.

#include "cafe/Customer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace cafe::test {
namespace {

using game::FriendType;

class CustomerStairsTest : public CafeSceneTest {};

// What of the object's rectangle is drawn: its rectangle cut by every clipping layer above it.
std::optional<engine::Rect> DrawnRect(const engine::GameObject& o) {
    engine::Rect r = o.WorldRect();
    for (const engine::GameObject* p = o.Parent(); p; p = p->Parent()) {
        bool clips = false;
        for (const auto& c : p->Components()) clips = clips || c->ClipsChildren();
        if (!clips) continue;
        const engine::Rect c = p->WorldRect();
        const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        const float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

TEST_F(CustomerStairsTest, ClimbingFriendsNeverCrossTheCounterOrTheButtons) {
    auto& store = game::Singleton<game::StoreMng>::Instance();
    auto cafe0 = store.Value().Get(game::CafeType::Cafe0);
    ASSERT_TRUE(cafe0);
    ASSERT_TRUE(cafe0->Upgrade());
    ASSERT_TRUE(cafe0->Upgrade());
    store.Save();
    SetRoster({FriendType::Rabbit, FriendType::Dog, FriendType::Deer, FriendType::Lesser, FriendType::Dog6});
    LoadCafe();
    const std::vector<std::string> hud{"Cafe/Room/MyBerry", "Cafe/Hud/BtnFloor0", "Cafe/Hud/BtnFloor1",
                                       "Cafe/Hud/BtnFloor2", "Cafe/Hud/BtnKitchen", "Cafe/Hud/BtnMatShop",
                                       "Cafe/Hud/BtnMap"};
    std::vector<engine::Rect> covered;
    for (const std::string& path : hud) {
        engine::GameObject* o = world->FindPath(path);
        ASSERT_NE(o, nullptr) << path;
        covered.push_back(o->WorldRect());
    }
    int onStairs = 0, vanished = 0;
    for (int step = 0; step < 4 * 600; ++step) {
        Run(kStep);
        // Every order is served at once: the walk to the tables is what is watched here.
        for (Customer* c : world->FindAll<Customer>())
            if (c->isWaiting) c->OrderGet();
        for (Customer* c : world->FindAll<Customer>()) {
            const engine::GameObject& o = c->Object();
            if (!o.ActiveInHierarchy() || o.Parent()->Name() != "Stairwell") continue;
            ++onStairs;
            const auto drawn = DrawnRect(o);
            if (!drawn) {
                ++vanished;
                continue;
            }
            for (size_t i = 0; i < hud.size(); ++i)
                EXPECT_FALSE(drawn->Overlaps(covered[i]))
                    << "at " << step * kStep << " s '" << o.Name() << "' on the stairs shows across " << hud[i];
        }
    }
    EXPECT_GT(onStairs, 0) << "nobody took the stairs";
    EXPECT_GT(vanished, 0) << "nobody left a floor by its stairs";
}

}  // namespace
}  // namespace cafe::test
