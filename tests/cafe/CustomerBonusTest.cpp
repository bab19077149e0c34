#include "cafe/Customer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/CustomerMng.h"
#include "core/InventoryMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace cafe::test {
namespace {

using game::FriendType;
using game::Singleton;

int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }

std::string TextAt(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}

// The bonus a customer's bubble pays shows on the cafe's berry counter, wherever the scene puts the
// counter: the customer reaches it through its cafe, not by counting its way up the tree. The bubble
// is touched where it is drawn.
TEST_F(CafeSceneTest, ABonusShowsOnTheCafesCounterWhereverTheSceneHasIt) {
    struct Row {
        const char* name;
        const char* counterUnder;  // where the counter is moved; null: where the scene has it
        const char* counterPath;
    };
    const Row rows[] = {
        {"as the scene has it", nullptr, "Cafe/Room/MyBerry"},
        {"the counter moved onto the controls", "Cafe/Hud", "Cafe/Hud/MyBerry"},
        {"the counter moved to the top of the cafe", "Cafe", "Cafe/MyBerry"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetRoster({FriendType::Bear});
        LoadCafe();
        if (row.counterUnder) world->FindPath("Cafe/Room/MyBerry")->SetParent(world->FindPath(row.counterUnder), false);
        Customer* c = customers->TryArrive();
        ASSERT_NE(c, nullptr);
        c->isBonus = true;  // as for a customer who was served
        engine::GameObject* bonus = c->Object().Find("Bonus");
        ASSERT_NE(bonus, nullptr);
        for (int i = 0; i < 40 && !bonus->ActiveInHierarchy(); ++i) Run(kStep);
        ASSERT_TRUE(bonus->ActiveInHierarchy());

        const int before = Berry();
        const engine::Vec2 at = bonus->WorldRect().Center();
        ASSERT_EQ(world->HitTest(at), bonus);
        world->PointerDown(at);
        world->PointerUp(at);
        Run(kStep);

        const int paid = Berry() - before;
        EXPECT_GE(paid, 2);
        EXPECT_LE(paid, 4);
        EXPECT_FALSE(bonus->ActiveSelf());
        EXPECT_EQ(TextAt(*world, std::string(row.counterPath) + "/Num"), std::to_string(Berry()));
        EXPECT_EQ(TextAt(*world, std::string(row.counterPath) + "/Diff"), "+" + std::to_string(paid));
    }
}

// A copy of a customer works its own bubbles and texts, not the original's.
TEST_F(CafeSceneTest, ACopiedCustomerHoldsItsOwnParts) {
    SetRoster({FriendType::Bear});
    LoadCafe();
    Customer* original = customers->TryArrive();
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = world->Instantiate(original->Object(), original->Object().Parent());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Customer>();
    ASSERT_NE(c, nullptr);
    const char* parts[] = {"Bonus", "Order1", "Order2", "Texts"};
    for (size_t i = 0; i < c->bubbles.size(); ++i) {
        ASSERT_NE(copy->Find(parts[i]), nullptr) << parts[i];
        EXPECT_EQ(c->bubbles[i].Get(), copy->Find(parts[i])) << parts[i];
    }
    EXPECT_EQ(c->text[0].Get(), copy->Find("Texts/Happy")->GetComponent<engine::Text>());
    EXPECT_EQ(c->text[1].Get(), copy->Find("Texts/Berry")->GetComponent<engine::Text>());
}

}  // namespace
}  // namespace cafe::test
