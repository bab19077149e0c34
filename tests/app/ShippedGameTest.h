#pragma once
// The fixture of the tests that run the whole shipped game: a fresh data folder, a fixed clock and
// seed, the shipped assets, every component type known and the game's state booted; all of it is
// started over afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Language.h"

#include "engine/GameObject.h"

namespace engine {
class World;
}

namespace app::test {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A few frames of the world, so that Start and the first updates run too.
    static void Frames(engine::World& world);
    // Each shipped scene, by name in order, in a world of its own after a few frames, for `check`; the
    // scene is named in every failure. A scene that does not load fails the test and is passed over.
    // Shows `o` and every hidden object above it, outermost first, as the game opens its panels; what it
    // showed, outermost first, for Hide.
    static std::vector<engine::ObjectId> ShowWithAncestors(engine::GameObject* o);
    static void Hide(const std::vector<engine::ObjectId>& shown);
    static void ForEachScene(const std::function<void(const std::string& scene, engine::World& world)>& check);
    // Every screen's first-visit help marked as read, so that a test meets each screen as a returning
    // player does, its buttons uncovered (the help pages have tests of their own).
    static void SeeEveryFirstHelp();
    // Switches the game to `language` and has every label of the world follow, as the settings do.
    static void ShowLanguage(engine::World& world, game::Language language);

    std::filesystem::path folder;
};

// The pictures with a header band, and the share of their height the band takes from the top
// (`img/ui/popup` draws it over the top 116 of its 560 pixels, `img/ui/panel` of its 1400, the star
// level's `img/ui/popup_small` over 56 of its 270).
struct Banded {
    const char* sprite;
    float band;
};
inline constexpr Banded kBanded[] = {{"img/ui/popup", 116.0f / 560.0f}, {"img/ui/panel", 116.0f / 1400.0f}, {"img/ui/popup_small", 56.0f / 270.0f}};
// Every picture of the world with a header band, shown or not, with the share of its height the band takes.
std::vector<std::pair<engine::ObjectId, float>> BandedPictures(engine::World& world);

}  // namespace app::test
