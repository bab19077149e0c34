// Customers in the queue are drawn by where they stand: one further down the screen is drawn in front
// of one further up, so a newcomer never hides the order bubble of the friend ahead of it.

#include "cafe/Customer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cafe/CafeSceneTest.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace cafe::test {
namespace {

using game::FriendType;

class CustomerDrawOrderTest : public CafeSceneTest {};

TEST_F(CustomerDrawOrderTest, TheFriendFurtherDownIsDrawnInFront) {
    SetRoster({FriendType::Rabbit, FriendType::Dog, FriendType::Deer, FriendType::Lesser, FriendType::Dog6});
    LoadCafe();
    int checkedPairs = 0;
    for (int second = 0; second < 120; ++second) {
        Run(1);
        // Customers grouped by the layer they are drawn in, in drawing order.
        std::map<engine::GameObject*, std::vector<engine::GameObject*>> layers;
        for (Customer* c : world->FindAll<Customer>()) layers[c->Object().Parent()].push_back(&c->Object());
        for (auto& [layer, people] : layers) {
            std::sort(people.begin(), people.end(),
                      [](engine::GameObject* a, engine::GameObject* b) { return a->SiblingIndex() < b->SiblingIndex(); });
            for (size_t i = 1; i < people.size(); ++i) {
                const float behind = people[i - 1]->LocalPosition().y, front = people[i]->LocalPosition().y;
                // Only friends standing close, as in the queue, can hide each other.
                if (std::abs(behind - front) > 200 || std::abs(people[i - 1]->LocalPosition().x - people[i]->LocalPosition().x) > 150)
                    continue;
                ++checkedPairs;
                EXPECT_GE(behind, front) << "at " << second << " s: '" << people[i]->Name() << "' (y " << front
                                         << ") is drawn over '" << people[i - 1]->Name() << "' (y " << behind << ")";
            }
        }
    }
    EXPECT_GT(checkedPairs, 20) << "the queue never formed";
}

}  // namespace
}  // namespace cafe::test
