/*
 * Loads scenes and templates from the test data into a World and checks the tree that results
 * through path lookups, component getters and captured log lines. Each test starts with an empty
 * loader cache and its own world. LoadSceneNow has built the scene by the time it returns, while
 * LoadScene only asks for one and needs a Step to carry it out. Where log lines matter, the
 * LogCapture is made before the load so that it sees them. Override tests compare values that
 * differ between scene, outer template and inner template, which shows whose value won.
 */
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "engine/World.h"

using namespace engine;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The suffix is joined to BERRY_TEST_DATA at compile time, so the macro has to be a string
        // literal.
        Resources::SetRoot(BERRY_TEST_DATA "/engine");
        // The cache is not part of the world, so a new fixture alone would not empty it between
        // tests.
        SceneLoader::ClearCache();
    }
    // GoogleTest makes a new fixture for each test, so object pointers taken from this world must
    // not outlive the test.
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
    // The lookup has to reach objects that are switched off, or this would dereference null.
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
    // An id is kept here instead of a pointer because the canvas is destroyed during the step:
    // Get() then gives null, where a plain pointer would dangle.
    const ObjectId canvas = world.FindPath("Canvas")->Id();
    world.LoadScene("second");
    EXPECT_NE(canvas.Get(), nullptr);  // not before the frame ends
    world.Step(0.1);
    EXPECT_EQ(canvas.Get(), nullptr);
    EXPECT_EQ(world.SceneName(), "second");
    EXPECT_NE(world.FindPath("Other/Leaf"), nullptr);
    EXPECT_EQ(world.FindPath("Keeper"), keeper);
    EXPECT_EQ(world.FindWithTag("keeper"), keeper);  // survivors are seen by tag lookups
    // "Other" is the one root counted. Keeper can still be found by path and tag, but a survivor
    // is not among the scene's roots.
    EXPECT_EQ(world.SceneRoots().size(), 1u);
}

TEST_F(SceneTest, AMissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(world.LoadSceneNow("second"));
    LogCapture capture;
    world.LoadScene("nowhere");
    // The request is carried out at the end of this frame, so the name is compared only after the
    // step.
    world.Step(0.1);
    EXPECT_EQ(world.SceneName(), "second");
    EXPECT_TRUE(capture.Contains("missing scene 'scene/nowhere'"));
}

TEST_F(SceneTest, ErrorsNameTheFileLineAndField) {
    struct Row {
        const char* scene;
        std::vector<std::string> expected;
    };
    // Each string is looked for on its own, so a place and its message given as two strings need
    // not share a logged line.
    const Row rows[] = {
        {"broken_syntax", {"scene/broken_syntax.json:5:", "syntax error while parsing object"}},
        {"bad_fields",
         {"scene/bad_fields.json:5:", "Image.sprite: no picture at 'img/none'", "scene/bad_fields.json:6: 'Root': unknown component type 'Wobbler'",
          "scene/bad_fields.json:10: 'Child' field 'size': expected [x, y]", "scene/bad_fields.json:11: 'Root/Child' Text.fontSize: expected a number",
          "Text.align: unknown alignment 'Sideways'"}},
    };
    for (const Row& r : rows) {
        LogCapture capture;
        // The result is left unchecked because rows are judged by their log. Both rows load into
        // the same world, so the checks after the loop see what the last row built.
        world.LoadSceneNow(r.scene);
        for (const std::string& e : r.expected) {
            EXPECT_TRUE(capture.Contains(e)) << r.scene << ": expected a line with \"" << e << "\"";
        }
        // HasFailure covers the whole test so far: after one row fails, later rows print their log
        // too.
        if (::testing::Test::HasFailure())
            for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;
    }
    // The parts that could be read were built.
    EXPECT_NE(world.FindPath("Root/Child"), nullptr);
}

TEST_F(SceneTest, ATemplateThatUsesItselfStopsWithAnError) {
    LogCapture capture;
    GameObject* made = world.Instantiate("prefab/loop", nullptr);
    // Reaching the nesting limit cuts the recursion short but still returns the object built up to
    // there, not null.
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(capture.Contains("templates nest deeper than"));
}

TEST_F(SceneTest, AnInstanceOverridesItsTemplatesComponentsAndChildren) {
    LogCapture capture;
    ASSERT_TRUE(world.LoadSceneNow("overrides"));
    // A valid scene must log nothing, so any captured line fails the test and shows its text.
    for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;

    GameObject* table = world.FindPath("Canvas/Table3");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->AnchoredPos(), (Vec2{100, 200}));
    EXPECT_EQ(table->Size(), (Vec2{280, 220}));  // untouched template field
    // The root's own component: the overridden field changes, the others stay the template's.
    auto* image = table->GetComponent<Image>();
    EXPECT_EQ(image->GetColor(), (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_FALSE(image->TakesHits());
    // A child's component and the child's object fields, the child renamed on the way.
    EXPECT_EQ(table->Find("Top/Mat"), nullptr);
    GameObject* cloth = table->Find("Top/Cloth");
    ASSERT_NE(cloth, nullptr);
    auto* text = cloth->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "tea");
    EXPECT_EQ(text->Style().size, 44);
    EXPECT_EQ(text->Style().align, TextAlign::MiddleCenter);
    EXPECT_FALSE(cloth->ActiveSelf());
    EXPECT_EQ(cloth->AnchoredPos(), (Vec2{5, 6}));
    EXPECT_EQ(cloth->Size(), (Vec2{90, 30}));
    // Children added under a template's child come after its own and read paths from the scene.
    GameObject* top = table->Find("Top");
    // One child from the template plus two added ones: Cloth is 0, Cup 1 and Lamp 2. It is an
    // ASSERT because Child(1) is dereferenced next.
    ASSERT_EQ(top->ChildCount(), 3);
    EXPECT_EQ(top->Child(1)->Name(), "Cup");
    EXPECT_EQ(top->Child(1)->GetComponent<ScrollArea>()->Content(), world.FindPath("Canvas/Back"));
    // Lamp has a Top/Mat of its own, which keeps its name: the rename to Cloth touched only the
    // outer one.
    EXPECT_EQ(top->Find("Lamp/Top/Mat")->GetComponent<Text>()->GetText(), "lamp");

    // The template's "/Table/Top" still means its own root after the instance is renamed; a path in an
    // override starts from the scene's roots.
    EXPECT_EQ(table->GetComponent<ScrollArea>()->Content(), table->Find("Top"));
    EXPECT_EQ(world.FindPath("Canvas/Pointing")->GetComponent<ScrollArea>()->Content(), world.FindPath("Canvas/Back"));

    // Another instance of the same template keeps every template value.
    GameObject* plain = world.FindPath("Canvas/Plain");
    // This would show the other table's 0x10, 0x20, 0x30 if overrides were written into template
    // data that instances share.
    EXPECT_EQ(plain->GetComponent<Image>()->GetColor(), (Color{0xa0, 0xa0, 0xa0, 255}));
    EXPECT_EQ(plain->Find("Top/Mat")->GetComponent<Text>()->GetText(), "mat");
    EXPECT_TRUE(plain->Find("Top/Mat")->ActiveSelf());
}

TEST_F(SceneTest, OverridesReachIntoTemplatesInsideTemplates) {
    LogCapture capture;
    ASSERT_TRUE(world.LoadSceneNow("overrides"));
    for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;
    GameObject* desk = world.FindPath("Canvas/Room/Desk");
    ASSERT_NE(desk, nullptr);
    // The scene's override of the inner instance wins over the room template's own override of it...
    EXPECT_EQ(desk->GetComponent<Image>()->GetColor(), (Color{0, 255, 0, 255}));
    // ...and what the scene leaves alone keeps the room template's override, then the table's value.
    EXPECT_EQ(desk->Find("Top/Mat")->GetComponent<Text>()->GetText(), "room");
    EXPECT_EQ(desk->Find("Top/Mat")->GetComponent<Text>()->Style().size, 30);
    EXPECT_EQ(desk->Find("Top")->Size(), (Vec2{210, 70}));
    EXPECT_EQ(desk->Find("Top/Mat")->Tag(), "outer");
    EXPECT_EQ(desk->GetComponent<ScrollArea>()->Content(), desk->Find("Top"));

    // Made at run time the same way.
    GameObject* made = world.Instantiate("prefab/room", nullptr);
    ASSERT_NE(made, nullptr);
    // With no scene above it, the room template's red shows where the scene had put green, and the
    // tag below falls back from "outer" to "Untagged".
    EXPECT_EQ(made->Find("Desk")->GetComponent<Image>()->GetColor(), (Color{255, 0, 0, 255}));
    EXPECT_EQ(made->Find("Desk/Top/Mat")->GetComponent<Text>()->GetText(), "room");
    EXPECT_EQ(made->Find("Desk/Top/Mat")->Tag(), "Untagged");
}

TEST_F(SceneTest, ABadOverrideIsLoggedWithItsLineAndTheRestLoads) {
    LogCapture capture;
    // Bad overrides do not make the load fail; they are reported only through the log.
    ASSERT_TRUE(world.LoadSceneNow("bad_overrides"));
    // A missing child is reported against the instance, 'T', with the path that failed, while a
    // missing component is reported against the object the path reached, 'T/Top/Mat'.
    const std::vector<std::string> expected = {
        "scene/bad_overrides.json:5: 'T' override: no child 'Nope/Mat' in template 'prefab/table'",
        "scene/bad_overrides.json:6: 'T/Top/Mat' override: no component 'Wobbler' there",
        "scene/bad_overrides.json:7: 'T' override: no component 'Text' there",
        "scene/bad_overrides.json:8: 'T/Top': unknown field 'colour'",
        "scene/bad_overrides.json:9: 'T' Image.color: expected a colour",
        "scene/bad_overrides.json:12: 'Loose': \"overrides\" needs a \"prefab\" to override",
    };
    for (const std::string& e : expected) EXPECT_TRUE(capture.Contains(e)) << "expected a line with \"" << e << "\"";
    // Six faults must give exactly six lines, so a repeated or follow-on message fails the test.
    EXPECT_EQ(capture.Lines().size(), expected.size());
    if (::testing::Test::HasFailure())
        for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;

    GameObject* t = world.FindPath("T");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Find("Top/Mat")->GetComponent<Text>()->GetText(), "still read");
    EXPECT_EQ(t->GetComponent<Image>()->GetColor(), (Color{0xa0, 0xa0, 0xa0, 255}));  // the bad value falls back
    EXPECT_TRUE(world.FindPath("Loose")->ActiveSelf());
}
