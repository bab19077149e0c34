// The floor buttons as a player meets them: each is labelled with its floor, the floor shown is
// marked, and a floor not built yet only says so when pressed, until an upgrade builds it.

#include "cafe/CafeMng.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/GameState.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace cafe::test {
namespace {

class CafeFloorsTest : public CafeSceneTest {
protected:
    void Upgrades(int count) {
        auto& store = game::Singleton<game::StoreMng>::Instance();
        auto cafe = store.Value().Get(game::CafeType::Cafe0);
        ASSERT_TRUE(cafe);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(cafe->Upgrade());
        store.Save();
    }
    std::string Look(int floor) const {
        return world->FindPath("Cafe/Hud/BtnFloor" + std::to_string(floor))->GetComponent<engine::Image>()->Sprite();
    }
    // The floor drawn in front: the one at the floors' front place.
    int Shown() const {
        CafeGO* cafe = world->FindPath("Cafe")->GetComponent<CafeMng>()->curCafe.Get();
        for (size_t i = 0; i < cafe->floors.size(); ++i)
            if (cafe->floors[i]->SiblingIndex() == 2) return static_cast<int>(i);
        return -1;
    }
    bool NoticeShown() const { return world->FindPath("Cafe/Hud/FloorNotice")->ActiveSelf(); }
};

TEST_F(CafeFloorsTest, OnlyBuiltFloorsOpenAndTheOthersSaySo) {
    struct Row {
        int upgrades;
        int pressed;
        int shown;    // the floor in front afterwards
        bool notice;  // "not built yet"
    };
    const Row rows[] = {
        {0, 0, 0, false}, {0, 1, 0, true}, {0, 2, 0, true},
        {1, 1, 1, false}, {1, 2, 0, true},
        {2, 2, 2, false}, {2, 1, 1, false},
    };
    int done = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("upgrades " + std::to_string(row.upgrades) + ", pressed " + std::to_string(row.pressed + 1) + "F");
        Upgrades(row.upgrades - done);
        done = row.upgrades;
        LoadCafe();
        EXPECT_EQ(world->FindPath("Cafe/Hud/BtnFloor0/FirstFloor")->GetComponent<engine::Text>()->GetText(),
                  GameState::English() ? "1F" : "1층");
        ASSERT_TRUE(Tap("Cafe/Hud/BtnFloor" + std::to_string(row.pressed)));
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_EQ(NoticeShown(), row.notice);
        for (int f = 0; f < 3; ++f) {
            const bool built = f <= row.upgrades;
            EXPECT_EQ(Look(f), !built ? "img/ui/tab_floor_off" : f == row.shown ? "img/ui/tab_floor_on" : "img/ui/tab_floor") << f + 1 << "F";
        }
    }
}

}  // namespace
}  // namespace cafe::test
