#include "cafe/CafeGO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "content/EnumNames.h"
#include "content/FacilityMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace cafe::test {
namespace {

using game::FacilityType;
using game::Singleton;

class CafeGOTest : public CafeSceneTest {
protected:
    // The centre of an object in canvas pixels from the top left, as the spots are written.
    static engine::Vec2 CentreFromTop(const engine::GameObject& o) {
        const engine::Vec2 c = o.WorldRect().Center();
        return {c.x, 1920 - c.y};
    }
};

TEST_F(CafeGOTest, EachCafeWearsItsOwnRoomPictures) {
    LoadCafe();
    const auto cafes = world->FindAll<CafeGO>(true);
    ASSERT_EQ(cafes.size(), 3u);
    for (CafeGO* cafe : cafes) {
        const std::string room = "img/cafe/cafe" + std::to_string(static_cast<int>(cafe->type)) + "/";
        SCOPED_TRACE(room);
        cafe->Object().SetActive(true);  // as when the player opens that cafe
        ASSERT_EQ(cafe->floors.size(), 3u);
        for (size_t i = 0; i < cafe->floors.size(); ++i) {
            EXPECT_EQ(cafe->floors[i]->GetComponent<engine::Image>()->Sprite(), room + "floor" + std::to_string(i));
            engine::GameObject* tables = cafe->floors[i]->FindChecked("Table");
            ASSERT_NE(tables, nullptr);
            int pictures = 0;
            for (int l = 0; l < tables->ChildCount(); ++l)
                if (engine::GameObject* pic = tables->Child(l)->Find("TablePic")) {
                    EXPECT_EQ(pic->GetComponent<engine::Image>()->Sprite(), room + "table") << pic->Path();
                    ++pictures;
                }
            EXPECT_EQ(pictures, 5);
        }
        for (size_t i = 0; i < cafe->stairs.size(); ++i)
            EXPECT_EQ(cafe->stairs[i]->GetComponent<engine::Image>()->Sprite(), room + "stairs" + std::to_string(i));
    }
}

TEST_F(CafeGOTest, EveryCatalogueFacilityHasHiddenPicturesOnItsFloor) {
    LoadCafe();
    const auto cafes = world->FindAll<CafeGO>(true);
    ASSERT_EQ(cafes.size(), 3u);
    for (CafeGO* cafe : cafes) {
        SCOPED_TRACE(std::string(game::Name(cafe->type)));
        size_t sold = 0;
        for (const auto& info : Singleton<game::FacilityMng>::Instance().Value()) {
            if (info->cafeType != cafe->type) continue;
            ++sold;
            // The open cafe has also been set up: its map finds each facility's pictures.
            const bool current = cafe->type == game::CafeType::Cafe0;
            if (current) {
                EXPECT_TRUE(cafe->facilityMap.count({info->type, info->floor})) << game::Name(info->type) << " on floor " << info->floor;
            }
            const FacilityGO* f = nullptr;
            for (const FacilityGO& g : cafe->facilities)
                if (g.type == info->type && g.floor == info->floor) f = &g;
            ASSERT_NE(f, nullptr) << game::Name(info->type) << " on floor " << info->floor;
            ASSERT_FALSE(f->go.empty());
            const std::string cafeName = "cafe" + std::to_string(static_cast<int>(cafe->type));
            for (engine::GameObject* o : f->go) {
                EXPECT_TRUE(cafe->floors[static_cast<size_t>(info->floor)]->IsAncestorOf(*o));
                EXPECT_EQ(o->GetComponent<engine::Image>()->Sprite(), "img/cafe/" + cafeName + "/room/" + std::string(game::Name(info->type)));
                EXPECT_FALSE(o->GetComponent<engine::Image>()->TakesHits());
                // Only the first background of the open cafe is in place at the start.
                EXPECT_EQ(o->ActiveSelf(), current && info->type == FacilityType::Bg00) << o->Path();
            }
        }
        EXPECT_EQ(cafe->facilities.size(), sold);
    }
}

TEST_F(CafeGOTest, PicturesStandAtTheirSpotsAndDrawInFloorOrder) {
    LoadCafe();
    struct Row {
        const char* path;
        engine::Vec2 centre;  // canvas pixels from the top left
    };
    const Row rows[] = {
        {"Cafe/Room/Cafe0/Floor0/F_DoorMat00_0", {540, 600}},
        {"Cafe/Room/Cafe0/Floor0/F_Chair01_3", {660, 1130}},
        {"Cafe/Room/Cafe0/Floor2/F_AboveTable00_1", {830, 450}},
        {"Cafe/Room/Cafe0/Floor1/F_Bg01_0", {540, 280}},  // hung from the top left corner
        {"Cafe/Room/Cafe1/Floor0/F_AboveCounter11_0", {540, 1470}},
        {"Cafe/Room/Cafe1/Floor2/Table/2b/F_TableColor10_1", {830, 700 - 40}},  // on the table picture, 40 up
        {"Cafe/Room/Cafe2/Floor0/Table/5b/F_TableDeco21_4", {250, 1180 - 85}},
        {"Cafe/Room/Cafe2/Floor0/F_DoorUpper22_0", {540, 45}},
    };
    for (const Row& r : rows) {
        engine::GameObject* o = world->FindPath(r.path);
        ASSERT_NE(o, nullptr) << r.path;
        EXPECT_EQ(CentreFromTop(*o), r.centre) << r.path;
    }
    // The second table's picture, for the row above: its table top, 120 above the table's place.
    EXPECT_EQ(CentreFromTop(*world->FindPath("Cafe/Room/Cafe1/Floor2/Table/2b/TablePic")), (engine::Vec2{830, 700}));
    EXPECT_EQ(CentreFromTop(*world->FindPath("Cafe/Room/Cafe1/Floor2/Table/2")), (engine::Vec2{830, 820}));

    // Walls behind everything, then the other pictures in catalogue order, then the floor's own objects.
    engine::GameObject* floor = world->FindPath("Cafe/Room/Cafe0/Floor0");
    EXPECT_EQ(floor->Child(0)->Name(), "F_Bg00_0");
    EXPECT_EQ(floor->Child(1)->Name(), "F_Bg01_0");
    EXPECT_EQ(floor->Child(2)->Name(), "F_DoorMat00_0");
    EXPECT_EQ(world->FindPath("Cafe/Room/Cafe0/Floor0/Stairs0")->SiblingIndex(), floor->ChildCount() - 4);
    // On a table: right in front of the table picture, the catalogue's first slot in front of the later ones.
    engine::GameObject* layer = world->FindPath("Cafe/Room/Cafe0/Floor0/Table/1b");
    std::vector<std::string> names;
    for (int i = 0; i < layer->ChildCount(); ++i) names.push_back(layer->Child(i)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"TablePic", "F_TableMat01_0", "F_TableMat00_0", "F_TableDeco01_0", "F_TableDeco00_0"}));
}

TEST_F(CafeGOTest, ACafeWithoutSpotsOrFloorsForItsFacilitiesSaysSo) {
    LoadCafe();
    engine::LogCapture capture;
    // Cafe2 sells facilities for three floors; this one has one floor and good spots for one kind.
    auto roots = engine::SceneLoader::BuildFromText(R"({"objects": [
  {"name": "Cafe2",
   "components": [{"type": "CafeGO", "cafe": "Cafe2", "floors": ["Floor0"],
                   "spots": {"Chair": {"at": [[100, 200], [300, 400]]},
                             "DoorMat": {"at": [[1, 2]], "onTable": true},
                             "TableDeco": {"onTable": "yes"},
                             "WindowDeco": {"at": [[1]], "colour": 1}}}],
   "children": [{"name": "Floor0"}]}
]})",
                                                    "test.json");
    ASSERT_TRUE(roots);
    ASSERT_EQ(roots->size(), 1u);
    for (const char* e : {"test.json:4: 'Cafe2' CafeGO.spots: 'DoorMat' needs either \"at\" places or \"onTable\": true",
                          "test.json:3: 'Cafe2' CafeGO.floors: no floor 1 for the facilities sold for it",
                          "test.json:4: 'Cafe2' CafeGO.spots: no spots for the facilities 'DoorDeco'",
                          "test.json:4: 'Cafe2' CafeGO.spots: 'TableDeco' onTable: expected true or false",
                          "test.json:4: 'Cafe2' CafeGO.spots: 'WindowDeco' at: expected a list of [x, y]",
                          "test.json:4: 'Cafe2' CafeGO.spots: 'WindowDeco' has an unknown field 'colour'",
                          "test.json:4: 'Cafe2' CafeGO.spots: no spots for the facilities 'WindowDeco'"})
        EXPECT_TRUE(capture.Contains(e)) << "expected a line with \"" << e << "\"";
    // One error per bad field, and one per kind left without spots (six of Cafe2's seven) and per
    // missing floor, not one per facility.
    EXPECT_EQ(capture.Lines().size(), 4u + 6 + 2);
    if (::testing::Test::HasFailure())
        for (auto& l : capture.Lines()) ADD_FAILURE() << "logged: " << l;
    // What could be placed was: both chairs of Cafe2's ground floor.
    auto* cafe = roots->front()->GetComponent<CafeGO>();
    ASSERT_EQ(cafe->facilities.size(), 2u);
    EXPECT_EQ(cafe->facilities[0].type, FacilityType::Chair20);
    EXPECT_EQ(cafe->facilities[0].go.size(), 2u);
    EXPECT_NE(roots->front()->Find("Floor0/F_Chair21_1"), nullptr);
}

// Every field of the cafe's scene data is read through the checked path: a wrong type or a number no
// float holds is one line naming the file, line and field, never a thrown error.
TEST_F(CafeGOTest, AWrongTypedFieldIsLoggedWithItsLineAndNeverThrown) {
    LoadCafe();
    struct Row {
        const char* fields;
        const char* expected;
    };
    const Row rows[] = {
        {R"("floors": "0")", "test.json:3: 'Cafe0' CafeGO.floors: expected a list of object paths"},
        {R"("floors": [0])", "test.json:3: 'Cafe0' CafeGO.floors: expected a list of object paths"},
        {R"("stairs": {"a": 1})", "test.json:3: 'Cafe0' CafeGO.stairs: expected a list of object paths"},
        {R"("barista": 5)", "test.json:3: 'Cafe0' CafeGO.barista: expected an object path"},
        {R"("cafe": 3)", "test.json:3: 'Cafe0' CafeGO.cafe: expected a text"},
        {R"("cafe": "Cafe9")", "test.json:3: 'Cafe0' CafeGO.cafe: not a cafe type"},
        {R"("stuffs": [])", "test.json:3: 'Cafe0' CafeGO.stuffs: expected a text"},
        {R"("spots": 5)", "test.json:3: 'Cafe0' CafeGO.spots: expected {"},
        {R"("spots": {"Chair": {"onTable": true, "above": 1e300}})", "CafeGO.spots: 'Chair' above: expected a number of pixels"},
        {R"("spots": {"Chair": {"at": [[1e39, 0]]}})", "CafeGO.spots: 'Chair' at: expected a list of [x, y]"},
        {R"("spots": {"Chair": {"at": [[1, 2]], "pivot": ["0", 1]}})", "CafeGO.spots: 'Chair' pivot: expected [x, y]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fields);
        engine::LogCapture capture;
        const std::string text = std::string(R"({"objects": [
  {"name": "Cafe0",
   "components": [{"type": "CafeGO", )") + r.fields + R"(}],
   "children": [{"name": "Floor0"}]}
]})";
        std::optional<engine::SceneLoader::Roots> roots;
        EXPECT_NO_THROW(roots = engine::SceneLoader::BuildFromText(text, "test.json"));
        ASSERT_TRUE(roots);
        EXPECT_EQ(roots->size(), 1u);
        EXPECT_TRUE(capture.Contains(r.expected)) << (capture.Lines().empty() ? "nothing logged" : capture.Lines().front());
    }
}

}  // namespace
}  // namespace cafe::test
