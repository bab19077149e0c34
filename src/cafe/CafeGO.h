#pragma once
// One cafe of the scene: its floors, the stairs that upgrades open, the facilities in place and the barista.

#include <map>
#include <utility>
#include <vector>

#include "cafe/FacilityGO.h"
#include "content/MenuTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"

namespace cafe {

class CafeGO : public engine::ComponentOf<CafeGO> {
public:
    engine::Atlas stuffs{"img/cafe/barista"};
    game::CafeType type = game::CafeType::Cafe0;
    std::vector<FacilityGO> facilities;
    std::vector<engine::GameObject*> floors;
    std::vector<engine::GameObject*> stairs;
    engine::GameObject* barista = nullptr;
    std::map<std::pair<game::FacilityType, int>, std::vector<engine::GameObject*>> facilityMap;

    void Init();
    void UpdateRooms();
    void UpdateFacilities();
    void ChangeBarista();
    void ChangeRoomTo(int i);
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace cafe
