#pragma once
// The objects of one cafe that show one facility on one floor.

#include <vector>

#include "content/FacilityTypes.h"

namespace engine {
class GameObject;
}

namespace cafe {

struct FacilityGO {
    game::FacilityType type = game::FacilityType::Bg00;
    int floor = 0;
    std::vector<engine::GameObject*> go;
};

}  // namespace cafe
