#pragma once
// The first-play tutorial of the cafe scene: pages shown one at a time over the town map and the
// cafe, each advanced by a touch once its first 0.7 s have passed. Page 4 waits for the map's cafe
// (ToCafe) and the last page for the cafe's map button (ToMap); after the last page the map is left
// open for the player to go on to the lake.
//
// The pages are the panel's children, in order. The map panel, the cafe and its first cafe are found
// by path from the roots of the scene ("map", "cafe", "cafeRoom" in scene data).

#include <string>
#include <vector>

#include "engine/Component.h"

namespace cafe {

class CafeTutorial : public engine::ComponentOf<CafeTutorial> {
public:
    static constexpr double kGuardSeconds = 0.7;
    // The page a touch never advances: it waits for the map's cafe.
    static constexpr int kCafePage = 4;
    // The last page a touch reaches.
    static constexpr int kLastTouchPage = 8;

    std::string mapPath = "Map/MapPanel";
    std::string cafePath = "Cafe";
    std::string cafeRoomPath = "Cafe/Room/Cafe0";
    engine::ObjectId map;
    engine::ObjectId cafe;
    std::vector<engine::ObjectId> tutos;
    int process = 0;
    bool canNext = false;

    // Finds the map and the cafe, collects the pages and shows page 0 over the map.
    void StartTutorial();
    // The map's cafe: the first time records "tutorial_1"; shows the cafe and advances one page.
    void ToCafe();
    // The cafe's map button: shows the map over the cafe's place and advances one page.
    void ToMap();
    int Process() const { return process; }
    bool CanNext() const { return canNext; }

    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }
    void Configure(const engine::ComponentData& data) override;

private:
    void Init();
    // Shows page `process` alone; past the last page the tutorial's pages are done.
    void Tutorial();
    void Advance();
    engine::Routine Guard();
    engine::RoutineHandle guard;
};

}  // namespace cafe
