#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"

using namespace engine;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(BERRY_TEST_DATA "/engine");
        SceneLoader::ClearCache();
    }
    World world;
};

}  // namespace

TEST_F(SceneTest, BuildsObjectsComponentsAndTemplates) {
    ASSERT_TRUE(world.LoadSceneNow("first"));
    GameObject* card = world.FindPath("Canvas/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->AnchoredPos(), (Vec2{0, 300}));   // overridden where it is used
    EXPECT_EQ(card->Size(), (Vec2{300, 200}));        // from the template
    EXPECT_NE(card->GetComponent<Button>(), nullptr);
    EXPECT_EQ(card->Find("Label")->GetComponent<Text>()->GetText(), "카드 Card");
    EXPECT_FALSE(world.FindPath("Canvas/Hidden")->ActiveSelf());

    GameObject* made = world.Instantiate("prefab/card", card);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Card(Clone)");
    EXPECT_EQ(made->Parent(), card);
}

TEST_F(SceneTest, LoadReplacesTheSceneAtFrameEndButKeepsSurvivors) {
    ASSERT_TRUE(world.LoadSceneNow("first"));
    GameObject* keeper = world.FindPath("Keeper");
    world.KeepAcrossLoads(keeper);
    const ObjectId canvas = world.FindPath("Canvas")->Id();
    world.LoadScene("second");
    EXPECT_NE(canvas.Get(), nullptr);  // not before the frame ends
    world.Step(0.1);
    EXPECT_EQ(canvas.Get(), nullptr);
    EXPECT_EQ(world.SceneName(), "second");
    EXPECT_NE(world.FindPath("Other/Leaf"), nullptr);
    EXPECT_EQ(world.FindPath("Keeper"), keeper);
    EXPECT_EQ(world.FindWithTag("keeper"), keeper);  // survivors are seen by tag lookups
    EXPECT_EQ(world.SceneRoots().size(), 1u);
}

TEST_F(SceneTest, AMissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(world.LoadSceneNow("second"));
    LogCapture capture;
    world.LoadScene("nowhere");
    world.Step(0.1);
    EXPECT_EQ(world.SceneName(), "second");
    EXPECT_TRUE(capture.Contains("missing scene 'scene/nowhere'"));
}

TEST_F(SceneTest, ErrorsNameTheFileLineAndField) {
    struct Row {
        const char* scene;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"broken_syntax", {"scene/broken_syntax.json:5:", "syntax error while parsing object"}},
        {"bad_fields",
         {"scene/bad_fields.json:5:", "Image.sprite: no picture at 'img/none'", "scene/bad_fields.json:6: 'Root': unknown component type 'Wobbler'",
          "scene/bad_fields.json:10: 'Child' field 'size': expected [x, y]", "scene/bad_fields.json:11: 'Root/Child' Text.fontSize: expected a number",
          "Text.align: unknown alignment 'Sideways'"}},
    };
    for (const Row& r : rows) {
        LogCapture capture;
        world.LoadSceneNow(r.scene);
        for (const std::string& e : r.expected) {
            EXPECT_TRUE(capture.Contains(e)) << r.scene << ": expected a line with \"" << e << "\"";
        }
        if (::testing::Test::HasFailure())
            for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;
    }
    // The parts that could be read were built.
    EXPECT_NE(world.FindPath("Root/Child"), nullptr);
}

TEST_F(SceneTest, ATemplateThatUsesItselfStopsWithAnError) {
    LogCapture capture;
    GameObject* made = world.Instantiate("prefab/loop", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(capture.Contains("templates nest deeper than"));
}
