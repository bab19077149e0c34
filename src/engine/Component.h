#pragma once
// A piece of behaviour or display attached to a scene object. Game classes derive from it and
// override the hooks they need; every hook runs on the main thread inside the frame loop.

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class ComponentData;
class Canvas;

class Component {
public:
    Component() = default;
    // A copy starts detached, with a fresh lifecycle; only the derived fields are copied.
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }
    virtual ~Component() = default;

    GameObject& Object() const { return *gameObject; }
    GameObject* ObjectPtr() const { return gameObject; }

    // Lifecycle. Awake runs once, when the object is first active in a live scene (inside
    // Instantiate before it returns); OnEnable after it and at every later activation; Start once
    // before the component's first Update, at the start of the next frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Pointer hooks. A hook that returns false leaves the event to the next component or ancestor.
    // `hit` is the object the pointer touched (this object or a descendant).
    virtual bool OnClick(GameObject& /*hit*/) { return false; }
    virtual bool OnBeginDrag(Vec2 /*screenPos*/) { return false; }
    virtual void OnDrag(Vec2 /*screenPos*/) {}
    virtual void OnEndDrag(Vec2 /*screenPos*/) {}
    // Whether this component makes its object a target for the pointer.
    virtual bool TakesHits() const { return false; }

    // Drawing, parent before children, later siblings in front. A component that clips keeps its
    // object's children inside its rectangle, for drawing and for the pointer.
    virtual void Draw(Canvas& /*canvas*/) {}
    virtual bool ClipsChildren() const { return false; }

    // Trigger hooks, sent to every component of both objects whose boxes overlap.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerStay(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}

    // Reads the component's fields from scene data. Errors are reported through `data` and the
    // field keeps its default.
    virtual void Configure(const ComponentData& /*data*/) {}
    // A copy of this component for a copied object: fields copied, no routines, fresh lifecycle.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a copy: points references into the original's subtree at the matching copies.
    virtual void RemapObjects(const std::function<ObjectId(ObjectId)>& /*copyOf*/) {}

    // Starts a routine owned by this component: it runs at once up to its first wait, and ends when
    // the object is hidden or destroyed. On a hidden object, or one being destroyed (from its
    // OnDisable or OnDestroy), it is not started (logged).
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine; a finished, stopped or foreign handle is a no-op. Safe from inside it.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject = nullptr;
    bool awoken = false;
    bool started = false;
    bool enabled = false;  // OnEnable ran more recently than OnDisable
};

// The usual base: supplies Clone through the copy constructor.
template <class Derived>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace engine
