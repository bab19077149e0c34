#pragma once
// What catches a falling sandwich ingredient: the bowl's base and every caught ingredient carry it,
// and the one tagged "stack" (the top of the stack) hands what falls into it to the game's board.

#include "engine/Component.h"

namespace parttime {

class StackIng : public engine::ComponentOf<StackIng> {
public:
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace parttime
