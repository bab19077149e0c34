// The town map shows each place once, as the button that takes the player there: no other picture
// drawn on the map (its background, a name plate, a lock) draws a place again. Each place's drawing
// carries its mark (`data-place="cafe"`) wherever the art puts it, so a place drawn twice shows up
// as two marked pictures; the test opens the map as a player does and reads every picture on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

class MapPlacesTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        SeeEveryFirstHelp();
    }
};

// The places a shipped picture draws, by their marks.
std::vector<std::string> PlacesDrawnBy(const std::string& sprite) {
    std::ifstream file(fs::path(BERRY_ASSETS_DIR) / (sprite + ".svg"));
    std::ostringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    const std::string mark = "data-place=\"";
    std::vector<std::string> places;
    for (std::size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
        const std::size_t from = at + mark.size(), to = svg.find('"', from);
        if (to == std::string::npos) break;
        places.push_back(svg.substr(from, to - from));
    }
    return places;
}

TEST_F(MapPlacesTest, TheMapDrawsEachPlaceOnceAsItsButton) {
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("cafe_scene"));
    Frames(world);
    engine::GameObject* open = world.FindPath("Cafe/Hud/BtnMap");
    ASSERT_TRUE(open && world.TouchReaches(*open, open->WorldRect().Center()));
    world.PointerDown(open->WorldRect().Center());
    world.PointerUp(open->WorldRect().Center());
    Frames(world);
    engine::GameObject* panel = world.FindPath("Map/MapPanel");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());

    // Where each place is drawn: the paths of the pictures that draw it.
    std::map<std::string, std::vector<std::string>> drawnAt;
    for (engine::GameObject* o : panel->Descendants()) {
        if (!o->ActiveInHierarchy()) continue;
        const auto* image = o->GetComponent<engine::Image>();
        if (!image || image->Sprite().empty()) continue;
        for (const std::string& place : PlacesDrawnBy(image->Sprite())) drawnAt[place].push_back(o->Path());
    }
    const std::map<std::string, std::string> buttons = {
        {"cafe", "Map/MapPanel/Places/Cafe"},         {"lake", "Map/MapPanel/Places/Lake"},
        {"villa", "Map/MapPanel/Places/Villa"},       {"parttime", "Map/MapPanel/Places/Parttime"},
        {"shop", "Map/MapPanel/Places/Shop"},         {"tree", "Map/MapPanel/Places/Tree"},
    };
    for (const auto& [place, button] : buttons) {
        SCOPED_TRACE(place);
        ASSERT_EQ(drawnAt[place].size(), 1u) << place << " is drawn " << drawnAt[place].size() << " times, the first by "
                                             << (drawnAt[place].empty() ? "nothing" : drawnAt[place].front());
        EXPECT_EQ(drawnAt[place].front(), button);
        // And that picture takes the player there: a touch at its centre reaches the button.
        engine::GameObject* b = world.FindPath(button);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(world.TouchReaches(*b, b->WorldRect().Center()));
    }
    EXPECT_EQ(drawnAt.size(), buttons.size());
}

}  // namespace
