/*
 * These tests check which back-key mode the cafe leaves on the map's InputController, with the
 * scene as loaded by the fixture and with scene data written here. Each test loads a world, then
 * KeyAfterTheMap works the map in it and returns the mode for comparison.
 */
#include "cafe/CafeMng.h"

#include <gtest/gtest.h>

#include <string>

#include "cafe/CafeSceneTest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "town/InputController.h"

namespace cafe::test {
namespace {

using game::BackOption;

class CafeBackKeyTest : public CafeSceneTest {
protected:
    // A cafe whose controller's scene data reads `fields`, with the town map.
    void LoadDeclaringCafe(const std::string& fields) {
        // A fresh world for each call keeps one row's objects and key mode out of the next.
        world = std::make_unique<engine::World>();
        const std::string text = R"({"objects": [{"name": "Cafe", "components": [{"type": "CafeMng")" + fields +
                                 R"(}]}, {"prefab": "prefab/town/Map"}]})";
        auto roots = engine::SceneLoader::BuildFromText(text, "declaring.json");
        ASSERT_TRUE(roots);
        for (auto& r : *roots) world->Adopt(std::move(r), nullptr);
        world->Step(kStep);
    }
    // Opens the map with the back key and closes it with its button; the key's mode afterwards.
    BackOption KeyAfterTheMap() {
        // The key is held for one step, then released. The map must be closed beforehand.
        world->SetBackHeld(true);
        world->Step(kStep);
        world->SetBackHeld(false);
        EXPECT_TRUE(world->FindPath("Map/MapPanel")->ActiveInHierarchy());
        EXPECT_TRUE(world->FindPath("Cafe")->ActiveInHierarchy()) << "the map opens over the cafe";
        EXPECT_TRUE(Tap("Map/MapPanel/BtnClose"));
        EXPECT_FALSE(world->FindPath("Map/MapPanel")->ActiveInHierarchy());
        return world->FindPath("Map")->GetComponent<game::InputController>()->back;
    }
};

TEST_F(CafeBackKeyTest, TheCafeDeclaresTheMapOverItAsItsBackKey) {
    LoadCafe();
    EXPECT_EQ(KeyAfterTheMap(), BackOption::MapWithout);
}

TEST_F(CafeBackKeyTest, TheCafesSceneDataSetsItsBackKey) {
    struct Row {
        const char* name;
        const char* fields;
        BackOption expected;
        const char* logged;  // null: nothing about the key is logged
    };
    // An unknown mode ends as MapWithout, just like a missing one, so only the log tells those two
    // rows apart.
    const Row rows[] = {
        {"declared", R"(, "back": "MapWithAction")", BackOption::MapWithAction, nullptr},
        {"left out", "", BackOption::MapWithout, nullptr},
        {"no such mode", R"(, "back": "Sideways")", BackOption::MapWithout, "declaring.json:1: 'Cafe' CafeMng.back: unknown back-key mode 'Sideways'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The capture must exist before the load, since the message is expected from loading.
        engine::LogCapture capture;
        LoadDeclaringCafe(row.fields);
        if (row.logged) {
            EXPECT_TRUE(capture.Contains(row.logged));
        } else {
            // Looking for the field's name lets unrelated log lines pass.
            EXPECT_FALSE(capture.Contains("CafeMng.back"));
        }
        EXPECT_EQ(KeyAfterTheMap(), row.expected);
    }
}

}  // namespace
}  // namespace cafe::test
