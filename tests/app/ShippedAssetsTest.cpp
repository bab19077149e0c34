// Every scene and template the game ships builds without a logged error: every object and component,
// configured and brought to life in a world as the game does, on a first start's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"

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

// A picture marked opaque in scene data hides what is drawn before it, which is then not drawn at all:
// a see-through pixel in it would show a stale frame. Each is rasterised at the size it is drawn and
// must have none.
TEST_F(ShippedAssetsTest, EveryPictureMarkedOpaqueHasNoSeeThroughPixel) {
    engine::sdl::SdlHeadlessBackend backend;
    std::vector<std::string> paths = Files("scene");
    for (const std::string& t : Files("prefab")) paths.push_back(t);
    int checked = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::World world;
        if (path.rfind("scene/", 0) == 0) world.LoadSceneNow(path.substr(std::string("scene/").size()));
        else world.Instantiate(path, nullptr);
        for (engine::Image* image : world.FindAll<engine::Image>(true)) {
            if (!image->IsOpaque() || image->Sprite().empty()) continue;
            const engine::Rect r = image->Object().WorldRect();
            SDL_Texture* texture = backend.GetSdlCanvas().Images().Get(image->Sprite(), static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)));
            ASSERT_NE(texture, nullptr) << image->Sprite();
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(texture, &mode);
            EXPECT_EQ(mode, SDL_BLENDMODE_NONE) << image->Sprite() << " at " << r.w << "x" << r.h << " has see-through pixels";
            ++checked;
        }
    }
    EXPECT_GE(checked, 5) << "the cafe's floors, the boot screen, the lake, the villa and the map";
}

}  // namespace
