// The villa's steps of the first-play tutorial, touched as a new player touches them: the visit ends
// the first-play tutorial, each step holds for 0.7 s, the map step waits for its button, and the
// villa's first-visit events are each recorded once.

#include "villa/VillaTutorial.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/TraceMng.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

using game::Singleton;

class VillaTutorialTest : public VillaSceneTest {
protected:
    int Step() const {
        for (int i = 0; i < 4; ++i)
            if (Shown("Villa/Tutorial/" + std::to_string(i))) return i;
        return -1;
    }
    static game::TraceInfo& Trace() { return Singleton<game::TraceMng>::Instance().Value(); }
};

TEST_F(VillaTutorialTest, TheStepsHoldBrieflyAndTheMapStepWaitsForItsButton) {
    Singleton<game::SettingMng>::Instance().Value().isTutorial = true;
    Singleton<game::SettingMng>::Instance().Save();
    LoadVilla();
    ASSERT_TRUE(Shown("Villa/Tutorial"));
    EXPECT_EQ(Step(), 0);
    // The visit itself ends the first-play tutorial, written at once.
    EXPECT_FALSE(Singleton<game::SettingMng>::Instance().Value().IsTutorial());
    const auto saved = game::SaveLoadMng::LoadSetting();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->IsTutorial());
    EXPECT_FALSE(Trace().ApartF()) << "the tutorial's visit is not counted as a first visit";

    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_EQ(Step(), 0) << "a touch within 0.7 s does nothing";
    Run(0.8);
    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_EQ(Step(), 1);
    Run(0.8);
    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_EQ(Step(), 2);
    Run(1);
    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_EQ(Step(), 2) << "the map step waits for its button";
    EXPECT_FALSE(Trace().Home0F());
    ASSERT_TRUE(Tap("Villa/Tutorial/2/BtnMap"));
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(Trace().Home0F());
    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_EQ(Step(), 3) << "the press on the map button does not skip the last step";
    Run(0.8);
    ASSERT_TRUE(Tap("Villa/Tutorial"));
    EXPECT_FALSE(Shown("Villa/Tutorial"));
    // The villa is the player's now.
    EXPECT_TRUE(OpenProfile(game::FriendType::Rabbit));
}

TEST_F(VillaTutorialTest, ALaterVisitRecordsTheFirstVisitOnceAndShowsNoTutorial) {
    LoadVilla();
    EXPECT_FALSE(Shown("Villa/Tutorial"));
    EXPECT_TRUE(Trace().ApartF());
    EXPECT_FALSE(Trace().Home0F());
}

}  // namespace
}  // namespace villa::test
