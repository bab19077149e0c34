// Every scene and template the game ships builds without a logged error: every object and component,
// configured and brought to life in a world as the game does, on a first start's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

// The resource paths ("scene/cafe_scene", "prefab/town/Map") of the JSON files under a folder of assets.
std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> out;
    const fs::path root = BERRY_ASSETS_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

class ShippedAssetsTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ShippedGameTest::TearDown();
    }

    std::vector<std::string> errors;
};

TEST_F(ShippedAssetsTest, EverySceneBuildsWithoutAnError) {
    const std::vector<std::string> scenes = Files("scene");
    ASSERT_GE(scenes.size(), 2u);
    for (const std::string& path : scenes) {
        SCOPED_TRACE(path);
        errors.clear();
        engine::World world;
        EXPECT_TRUE(world.LoadSceneNow(path.substr(std::string("scene/").size())));
        EXPECT_FALSE(world.SceneRoots().empty());
        Frames(world);
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }
}

TEST_F(ShippedAssetsTest, EveryTemplateBuildsWithoutAnError) {
    const std::vector<std::string> templates = Files("prefab");
    ASSERT_GE(templates.size(), 10u);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        errors.clear();
        engine::World world;
        EXPECT_NE(world.Instantiate(path, nullptr), nullptr);
        Frames(world);
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }
}

}  // namespace
