#pragma once
// A toggle that moves an interface element between its resting place and a second place.

#include "engine/Component.h"

namespace cafe {

class Seat : public engine::ComponentOf<Seat> {
public:
    engine::Vec2 pos;
    engine::Vec2 chair{-221, -960};

    void Move();
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace cafe
