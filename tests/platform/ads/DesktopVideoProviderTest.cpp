#include "platform/ads/DesktopVideoProvider.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace platform {
namespace {

constexpr double kStep = 0.125;  // exact in binary, so 40 steps are exactly the video's 5 s

struct Counts {
    int rewarded = 0;
    int closed = 0;
};

class DesktopVideoProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        provider.SetOnRewarded([this] { ++counts.rewarded; });
        provider.SetOnClosed([this] { ++counts.closed; });
    }
    engine::GameObject* Panel() const { return provider.Panel().Get(); }
    float Progress() const { return Panel()->Find("Progress")->GetComponent<engine::Slider>()->Value(); }
    // Rounds to the nearest whole step: 2.5 s is 20 steps, and 0 s takes none.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) world.Step(kStep);
    }
    // Calls the button directly, without hit-testing, and needs a panel that is showing.
    void PressClose() { Panel()->Find("Close")->GetComponent<engine::Button>()->Press(); }

    // Declared before the provider so that it is destroyed after it; the provider's panel lives in
    // this world.
    engine::World world;
    DesktopVideoProvider provider;
    Counts counts;
};

TEST_F(DesktopVideoProviderTest, ThePanelIsASurvivorInFrontOfTheScene) {
    // A button over the whole screen would take every hit, so the hit tests below pass only if the
    // panel lies in front of it.
    engine::GameObject* scene = world.CreateObject("Scene");
    scene->SetAnchors({0, 0}, {1, 1});
    scene->SetSize({0, 0});
    scene->AddComponent<engine::Button>();
    provider.Show();
    EXPECT_FALSE(Panel()) << "nothing shows before a load";

    provider.Load("unit");
    EXPECT_TRUE(provider.IsLoaded());
    provider.Show();
    ASSERT_TRUE(Panel());
    // Showing uses up the loaded video.
    EXPECT_FALSE(provider.IsLoaded());
    EXPECT_EQ(Panel()->Name(), "RewardedVideo");
    ASSERT_EQ(world.Survivors().size(), 1u);
    EXPECT_EQ(world.Survivors()[0].get(), Panel());
    for (const char* child : {"Dim", "Title", "Progress", "Progress/Fill", "Close", "Close/Label"}) EXPECT_TRUE(Panel()->Find(child)) << child;
    EXPECT_EQ(Panel()->Find("Title")->GetComponent<engine::Text>()->GetText(), "광고 Ad");
    // The middle and two points near opposite corners, so a panel that covers only part of the
    // screen fails.
    for (engine::Vec2 at : {engine::Vec2{540, 960}, engine::Vec2{10, 10}, engine::Vec2{1070, 1910}}) {
        engine::GameObject* hit = world.HitTest(at);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Panel()->IsAncestorOf(*hit) || hit == Panel()) << hit->Path();
    }
    provider.Show();
    EXPECT_EQ(world.Survivors().size(), 1u) << "a second show while showing does nothing";
}

// One provider serves all rows, so each row also proves that a new load and show work after the
// last close. With 6 s the bar is at 0.5 after 2.5 s, full at 5 s, and stays at 1 for the last
// second without a second reward.
TEST_F(DesktopVideoProviderTest, TheBarFillsThenPaysAndTheButtonCloses) {
    struct Row {
        const char* name;
        double closeAfter;  // seconds of video before the close button is pressed
        int rewarded;
    };
    const Row rows[] = {
        {"watched to the end", 6.0, 1},
        {"closed the moment the bar is full", 5.0, 1},
        {"closed early", 2.0, 0},
        {"closed at once", 0.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The callbacks count into this same member, so clearing it in place starts the row from
        // zero.
        counts = {};
        provider.Load("unit");
        provider.Show();
        // Kept because the provider's own reference is empty after closing, while this id can
        // still show whether the old object is gone.
        const engine::ObjectId panel = provider.Panel();
        // Rows that close before the halfway point cannot check the half-full bar and go straight
        // to the close.
        if (row.closeAfter >= 2.5) {
            Seconds(2.5);
            EXPECT_FLOAT_EQ(Progress(), 0.5f);
            EXPECT_EQ(counts.rewarded, 0);
            Seconds(row.closeAfter - 2.5);
        } else {
            Seconds(row.closeAfter);
        }
        EXPECT_EQ(counts.rewarded, row.rewarded);
        if (row.rewarded) {
            EXPECT_FLOAT_EQ(Progress(), 1.0f);
        }
        EXPECT_EQ(counts.closed, 0) << "the panel stays until it is closed";
        PressClose();
        // The callback has run by the time the press returns; the panel's removal is checked only
        // after the next step.
        EXPECT_EQ(counts.closed, 1);
        world.Step(kStep);
        EXPECT_FALSE(panel.Get()) << "the panel is removed";
        EXPECT_FALSE(provider.Panel());
        // Twice the video's length, enough for a reward to arrive late if the closed video were
        // still running.
        Seconds(10);
        EXPECT_EQ(counts.rewarded, row.rewarded) << "at most one reward per video, none after closing";
        EXPECT_EQ(counts.closed, 1);
        EXPECT_FALSE(provider.IsLoaded()) << "the next video waits for a load";
    }
}

}  // namespace
}  // namespace platform
