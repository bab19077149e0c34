/*
 * Turns queued pointer events into clicks and drags. Dispatch replays the queue through OnDown,
 * OnMove and OnUp, which share one Press: OnDown records the start and the object hit, OnMove may
 * turn it into a drag, and OnUp finishes it as a drag or a click. Handlers run game code that can
 * destroy objects, so the press keeps ids and resolves them again before use.
 */
#include "engine/PointerRouter.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 10.0f;  // pixels a press may wander before it becomes a drag

// Offers the click to the hit object's components, then its ancestors', until one takes it.
void DeliverClick(GameObject& hit) {
    const ObjectId hitId = hit.Id();
    for (GameObject* o = &hit; o; o = o->Parent()) {
        const ObjectId oid = o->Id();
        // By index, because a handler that adds a component may reallocate the vector.
        for (size_t i = 0; i < o->Components().size(); ++i) {
            // Both are checked again before each call: the hit object is passed to the handler,
            // and the current one owns the component.
            if (!hitId.Get() || !oid.Get()) return;
            if (o->Components()[i]->OnClick(hit)) return;
        }
    }
}

}  // namespace

struct PointerRouter::Press {
    Vec2 start;
    ObjectId hit;
    bool dragging = false;
    ObjectId dragObject;
    // Not owned, and says nothing about whether the component still exists; resolve dragObject
    // before using it.
    Component* dragTarget = nullptr;
};

PointerRouter::PointerRouter(World& w) : world(w) {}

PointerRouter::~PointerRouter() = default;

void PointerRouter::Down(Vec2 pos) { events.push_back({Event::Kind::Down, pos}); }
void PointerRouter::Move(Vec2 pos) { events.push_back({Event::Kind::Move, pos}); }
void PointerRouter::Up(Vec2 pos) { events.push_back({Event::Kind::Up, pos}); }

void PointerRouter::Dispatch() {
    std::vector<Event> due;
    // Handlers that queue events then append to the emptied member, not to the vector being looped
    // over.
    due.swap(events);
    for (const Event& ev : due) {
        switch (ev.kind) {
            case Event::Kind::Down: OnDown(ev.pos); break;
            case Event::Kind::Move: OnMove(ev.pos); break;
            case Event::Kind::Up: OnUp(ev.pos); break;
        }
    }
}

void PointerRouter::OnDown(Vec2 pos) {
    // A press whose release never came (a lost mouse-up, a second finger) ends first.
    if (press && press->dragging && press->dragTarget && world.Resolve(press->dragObject))
        press->dragTarget->OnEndDrag(pos);
    press = std::make_unique<Press>();
    press->start = pos;
    if (GameObject* hit = HitTest(pos)) press->hit = hit->Id();
}

void PointerRouter::OnMove(Vec2 pos) {
    if (!press) return;
    if (!press->dragging) {
        const Vec2 d = pos - press->start;
        // Measured from the press point, not the last move: an offset of (6, 8) is exactly 10 and
        // starts a drag, (6, 7) is about 9.2 and does not.
        if (std::hypot(d.x, d.y) < kDragThreshold) return;
        // Set even if no component takes the drag, so the release after it is no longer a click.
        // The move that crosses the threshold goes to OnBeginDrag only; OnDrag starts with the
        // next one.
        press->dragging = true;
        // By index: a handler may add components to its object.
        for (GameObject* o = world.Resolve(press->hit); o && !press->dragTarget; o = o->Parent()) {
            const ObjectId oid = o->Id();
            for (size_t i = 0; i < o->Components().size() && world.Resolve(oid); ++i) {
                Component* c = o->Components()[i].get();
                if (c->OnBeginDrag(pos)) {
                    press->dragObject = oid;
                    press->dragTarget = c;
                    break;
                }
            }
            if (!world.Resolve(oid)) break;
        }
    } else if (press->dragTarget && world.Resolve(press->dragObject)) {
        press->dragTarget->OnDrag(pos);
    }
}

void PointerRouter::OnUp(Vec2 pos) {
    if (!press) return;
    // Taken out of the member first, so no press is current while the handlers below run.
    std::unique_ptr<Press> p = std::move(press);
    if (p->dragging) {
        if (p->dragTarget && world.Resolve(p->dragObject)) p->dragTarget->OnEndDrag(pos);
        return;
    }
    GameObject* down = world.Resolve(p->hit);
    if (down && HitTest(pos) == down) DeliverClick(*down);
}

GameObject* PointerRouter::HitTestTree(GameObject& object, Vec2 pos) const {
    if (!object.ActiveSelf()) return nullptr;
    const Affine toLocal = object.LocalToWorld().Inverse();
    const bool inside = object.LocalRect().Contains(toLocal.Apply(pos));
    bool clips = false, takes = false;
    for (auto& c : object.Components()) {
        clips = clips || c->ClipsChildren();
        takes = takes || c->TakesHits();
    }
    // A clipping object hides its children from points outside its rectangle; without clipping,
    // children that stick out can still be hit.
    if (!clips || inside)
        for (int i = object.ChildCount(); i-- > 0;)
            if (GameObject* hit = HitTestTree(*object.Child(i), pos)) return hit;
    return takes && inside ? &object : nullptr;
}

GameObject* PointerRouter::HitTest(Vec2 pos) const {
    const auto& survivors = world.Survivors();
    for (auto it = survivors.rbegin(); it != survivors.rend(); ++it)
        if (GameObject* hit = HitTestTree(**it, pos)) return hit;
    const auto& sceneRoots = world.SceneRoots();
    for (auto it = sceneRoots.rbegin(); it != sceneRoots.rend(); ++it)
        if (GameObject* hit = HitTestTree(**it, pos)) return hit;
    return nullptr;
}

}  // namespace engine
