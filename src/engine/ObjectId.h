#pragma once
// A handle to a scene object that outlives it: once the object is gone the handle resolves to null.

#include <compare>
#include <cstdint>

namespace engine {

class GameObject;

struct ObjectId {
    uint32_t slot = 0;        // 0 is never a live object
    uint32_t generation = 0;  // bumped each time the slot is reused

    explicit operator bool() const { return slot != 0; }
    auto operator<=>(const ObjectId&) const = default;
    // The live object, or null once it was destroyed (or when there is no world).
    GameObject* Get() const;
};

}  // namespace engine
