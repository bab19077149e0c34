#pragma once
// A typed reference to a component on a scene object, safe to hold across frames: it keeps the
// object's ObjectId and looks the component up at each use, so it is null once the object is gone
// (destroyed, or its scene left). Screens hold these, never raw pointers to other objects' parts.

#include "engine/GameObject.h"
#include "engine/ObjectId.h"

namespace ui {

template <class T>
class Ref {
public:
    Ref() = default;
    // The component's object; null refers to nothing.
    Ref(T* component) : id(component ? component->Object().Id() : engine::ObjectId{}) {}
    // The T on the object `object` names.
    explicit Ref(engine::ObjectId object) : id(object) {}
    // The T on `object` (its first), if it has one.
    static Ref On(engine::GameObject* object) { return Ref(object ? object->GetComponent<T>() : nullptr); }

    // The component, or null when its object is gone.
    T* Get() const {
        engine::GameObject* o = id.Get();
        return o ? o->GetComponent<T>() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    engine::ObjectId Id() const { return id; }
    bool operator==(const Ref&) const = default;

private:
    engine::ObjectId id;
};

}  // namespace ui
