#pragma once
// One cafe of the scene: its floors, the stairs that upgrades open, the facilities in place and the barista.
// The floors, stairs and tables wear the cafe's own pictures ("img/cafe/cafe1/floor0", ".../table"), so
// one template serves the three cafes.
// The facility pictures are built from the facility catalogue when the scene is read, each kind at its
// spots on the floors it is sold for, hidden until the player puts that facility in place.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cafe/FacilityGO.h"
#include "content/MenuTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace cafe {

class CafeGO : public engine::ComponentOf<CafeGO> {
public:
    // Where the pictures of one kind of facility ("Chair", "TableDeco": the type's name without its
    // digits) stand on a floor: at fixed places, or one on each table of the floor's "Table".
    struct Spot {
        std::vector<engine::Vec2> at;  // canvas pixels from the floor's top left, y down
        engine::Vec2 pivot{0.5f, 0.5f};
        bool onTable = false;
        float above = 0;    // on a table: how far above the table picture's centre
        bool back = false;  // drawn behind every other facility of the floor (the walls)
    };

    engine::Atlas stuffs{"img/cafe/barista"};
    game::CafeType type = game::CafeType::Cafe0;
    std::vector<FacilityGO> facilities;
    std::vector<engine::GameObject*> floors;
    std::vector<engine::GameObject*> stairs;
    engine::GameObject* barista = nullptr;
    std::map<std::string, Spot> spots;
    std::map<std::pair<game::FacilityType, int>, std::vector<engine::GameObject*>> facilityMap;

    // The first time the cafe is shown: puts its floor, stairs and table pictures on the template's objects.
    void Awake() override { DressRoom(); }
    void Init();
    void UpdateRooms();
    void UpdateFacilities();
    void ChangeBarista();
    void ChangeRoomTo(int i);
    // Reads the cafe, its floors and the spots, then builds the facility pictures.
    void Configure(const engine::ComponentData& data) override;

private:
    void DressRoom();
    void ReadSpots(const engine::ComponentData& data);
    void BuildFacilities(const engine::ComponentData& data);
};

}  // namespace cafe
