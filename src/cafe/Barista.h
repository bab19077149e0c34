#pragma once
// The barista picture in the kitchen, which strikes a working pose for a moment whenever a material is used.

#include <functional>

#include "content/FacilityTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace cafe {

class Barista : public engine::ComponentOf<Barista> {
public:
    engine::Atlas stuff{"img/cafe/barista"};
    float waitInterval = 0.5f;
    engine::Image* img = nullptr;  // on this object
    game::EmployeeType type = game::EmployeeType::A;
    bool isMove = false;

    Barista() = default;
    Barista(const Barista& o) : engine::ComponentOf<Barista>(o), stuff(o.stuff) {}

    void Awake() override;
    void Init();
    void ChangeBarista(game::EmployeeType t);
    void ChangeMotion(const std::string& dest);
    // Cancels a pending return first, so quick taps never leave two returns waiting.
    void WaitAndBack(std::function<void()> action = {});
    // The barista at work (the first type when none is recorded).
    static game::EmployeeType Current();

private:
    engine::Routine Back(std::function<void()> action);
    engine::RoutineHandle back;
};

}  // namespace cafe
