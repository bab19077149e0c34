// libFuzzer entry: any bytes as a scene file, and after the first NUL byte as a template the scene may
// use ("prefab/t"); both are built through the real loader and put into a world, which must log what
// it refuses and never crash, hang or leak.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& AssetsRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "berry-scene-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(std::filesystem::path(pattern) / "prefab");
        engine::Resources::SetRoot(pattern);
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});  // thousands of refusals a second
        return std::filesystem::path(pattern);
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& root = AssetsRoot();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string scene = input.substr(0, split);
    {
        std::ofstream t(root / "prefab" / "t.json", std::ios::binary | std::ios::trunc);
        if (split != std::string::npos) t << input.substr(split + 1);
    }
    engine::SceneLoader::ClearCache();
    engine::World world;
    if (auto roots = engine::SceneLoader::BuildFromText(scene, "scene/fuzz.json"))
        for (auto& r : *roots) world.Adopt(std::move(r), nullptr);
    world.Step(1.0 / 60);
    (void)engine::SceneLoader::BuildPrefab("prefab/t");
    return 0;
}
