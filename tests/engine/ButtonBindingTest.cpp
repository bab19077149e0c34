// A button's calls bound in scene data: each one is checked against what it reaches when the scene is
// read, so a binding that would do nothing on every press is a content error at load, and a tap where
// the button is drawn runs the calls that are sound.

#include "engine/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Something a button can call.
class Bell : public ComponentOf<Bell> {
public:
    void Ring(const std::string& arg) { calls.push_back(Object().Name() + " rings " + arg); }
};

class ButtonBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        ComponentRegistry::Register<Bell>("Bell").Method("Ring", &Bell::Ring);
    }
    // A scene with the Bell object and one button whose "onClick" is `binding`, both live.
    void Load(const std::string& binding) {
        const std::string scene = R"({"objects": [
            {"name": "Bell", "components": [{"type": "Bell"}]},
            {"name": "Plain"},
            {"name": "Button", "anchors": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [200, 100],
             "components": [{"type": "Image"}, {"type": "Bell"}, {"type": "Button", "onClick": [)" +
                                  binding + R"(]}]}]})";
        auto roots = SceneLoader::BuildFromText(scene, "bell.json");
        ASSERT_TRUE(roots);
        for (auto& r : *roots) world.Adopt(std::move(r), nullptr);
    }
    void TapButton() {
        world.PointerDown({150, 150});
        world.PointerUp({150, 150});
        world.Step(1.0 / 60);
    }
    World world;
};

TEST_F(ButtonBindingTest, SoundCallsRunOnATapAndBrokenOnesAreReportedAtLoad) {
    struct Row {
        const char* name;
        const char* binding;
        const char* logged;  // the load error, or null
        std::vector<std::string> rung;
    };
    const Row rows[] = {
        {"its own object", R"({"call": "Bell.Ring", "arg": "here"})", nullptr, {"Button rings here"}},
        {"another object", R"({"target": "/Bell", "call": "Bell.Ring", "arg": 3})", nullptr, {"Bell rings 3"}},
        {"a target without that component", R"({"target": "/Plain", "call": "Bell.Ring"})",
         "bell.json:5: 'Button' Button.onClick: 'Plain' has no Bell to call Bell.Ring on", {}},
        {"a method the type does not have", R"({"call": "Bell.Toll"})", "no callable 'Bell.Toll'", {}},
        {"a type nobody registered", R"({"call": "Gong.Ring"})", "no callable 'Gong.Ring'", {}},
        {"a target that is not there", R"({"target": "/Tower", "call": "Bell.Ring"})", "Tower", {}},
        {"one broken call beside a sound one",
         R"({"target": "/Plain", "call": "Bell.Ring"}, {"target": "/Bell", "call": "Bell.Ring", "arg": "still"})",
         "'Plain' has no Bell", {"Bell rings still"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        for (GameObject* r : world.Roots()) world.Destroy(r);
        world.Step(1.0 / 60);
        LogCapture log;
        Load(row.binding);
        if (row.logged) {
            EXPECT_TRUE(log.Contains(row.logged)) << (log.Lines().empty() ? "nothing logged" : log.Lines()[0]);
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        }
        TapButton();
        EXPECT_EQ(calls, row.rung);
    }
}

}  // namespace
}  // namespace engine
