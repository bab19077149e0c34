#pragma once
// What a dragged thing does when let go over a baby: the next physics step hands it to the baby
// whose area it lies on and puts it back on the shelf. A thing's name begins with its number, a
// baby's area is tagged "col" and its name begins with the baby's number.

#include "engine/Component.h"

namespace parttime {

class Giving : public engine::ComponentOf<Giving> {
public:
    bool isTrigger = false;  // the thing lies on an area now
    bool done = false;       // it was let go there
    engine::Vec2 initPos;    // where it goes back to

    void OnTriggerStay(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject&) override { isTrigger = false; }
};

}  // namespace parttime
