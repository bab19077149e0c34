/*
 * Implements the scene tree: ownership of children and components, the hooks run as objects become
 * active or hidden, and layout from anchors to world space. Parents own their children, roots are
 * owned by lists in the World, and ids resolved through the World stand in for pointers where a
 * hook might destroy an object. Changes to parent or active state read the old state, apply the
 * change, call HierarchyChanged, and then run Activate or Deactivate only if the effective state
 * of a live object differs. Positions and sizes are computed on demand by walking up the parents.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* ObjectId::Get() const {
    World* w = World::Current();
    return w ? w->Resolve(*this) : nullptr;
}

// Without a current World the object gets no registered id.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    if (World* w = World::Current()) id = w->Register(this);
}

GameObject::~GameObject() {
    // Children go first, so that every handle below resolves to null before this one does.
    children.clear();
    // Components are destroyed before the object is unregistered and while its own fields still
    // exist.
    components.clear();
    if (World* w = World::Current()) w->Unregister(id);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)].get();
}

// Takes one name per step among direct children, hidden ones included: "Panel/NoBerry" finds
// "Panel", then "NoBerry" inside it. The first child with a matching name wins and later namesakes
// are not tried, even if the rest of the path fails. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children)
            if (c->name == step) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindChecked(std::string_view path) const {
    GameObject* found = Find(path);
    if (!found) Log::Error("no child '" + std::string(path) + "' under '" + Path() + "'");
    return found;
}

std::vector<GameObject*> GameObject::Descendants() {
    std::vector<GameObject*> out;
    Visit(true, [&out](GameObject& o) {
        out.push_back(&o);
        return true;
    });
    return out;
}

// An object is not its own ancestor, which is why SetParent tests for itself separately.
bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* o = other.parent; o; o = o->parent)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool keepLocal) {
    if (newParent == parent) return;
    if (newParent == this || (newParent && IsAncestorOf(*newParent))) {
        Log::Error("cannot move '" + Path() + "' under its own descendant");
        return;
    }
    World& world = World::Get();
    // Position and active state are read before the move, since both depend on the old parent.
    const Vec2 worldBefore = WorldPosition();
    const bool wasActive = ActiveInHierarchy();

    std::vector<std::unique_ptr<GameObject>>* from = parent ? &parent->children : world.OwnerList(this);
    if (!from) return;
    auto it = std::find_if(from->begin(), from->end(), [this](auto& p) { return p.get() == this; });
    if (it == from->end()) return;
    // Ownership is taken out before the erase; otherwise erasing the list entry would destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);

    parent = newParent;
    HierarchyChanged();
    auto& to = newParent ? newParent->children : world.sceneRoots;
    to.push_back(std::move(self));

    // The same world point gives a different anchored position under the new parent, so it is
    // worked out after the move. With keepLocal the anchored position stays and the object may
    // shift on screen.
    if (!keepLocal) SetWorldPosition(worldBefore);
    if (!live) return;
    const bool nowActive = ActiveInHierarchy();
    if (!wasActive && nowActive) Activate();
    else if (wasActive && !nowActive) Deactivate();
}

// Only links the child in: its live flag is left alone and no hooks run, unlike SetParent.
void GameObject::AppendChild(std::unique_ptr<GameObject> child) {
    child->parent = this;
    HierarchyChanged();
    children.push_back(std::move(child));
}

int GameObject::SiblingIndex() const {
    const auto* list = parent ? &parent->children : World::Get().OwnerList(const_cast<GameObject*>(this));
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent ? &parent->children : World::Get().OwnerList(this);
    if (!list) return;
    const int from = SiblingIndex();
    // The index is the place in the finished order. Moving A to 2 in A B C D leaves B C D after
    // the erase, then the insert gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
}

// The answer is cached until hierarchyVersion moves on, so code that writes activeSelf or parent
// must call HierarchyChanged before asking again.
bool GameObject::ActiveInHierarchy() const {
    if (activeVersion != hierarchyVersion) {
        activeInHierarchy = activeSelf && (!parent || parent->ActiveInHierarchy());
        activeVersion = hierarchyVersion;
    }
    return activeInHierarchy;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    HierarchyChanged();
    // Before the object is live only the flag changes, and no hooks run.
    if (!live) return;
    const bool nowActive = ActiveInHierarchy();
    if (!wasActive && nowActive) Activate();
    else if (wasActive && !nowActive) Deactivate();
}

void GameObject::Activate() {
    // Hooks may add components or children, or hide this object again: walk by index and re-check.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!ActiveInHierarchy()) return;
        Component* c = components[i].get();
        if (!c->awoken) {
            // Each flag is set before its hook, so a hook that hides and shows the object again
            // does not run Awake twice.
            c->awoken = true;
            c->Awake();
            if (!ActiveInHierarchy()) return;
        }
        if (!c->enabled) {
            c->enabled = true;
            c->OnEnable();
        }
        if (!c->started) World::Get().QueueStart(*c);
    }
    // Ids are collected first because a child's hooks may add, move or destroy siblings, which
    // would break a loop over the list itself. Each child is then looked up again and skipped if
    // it is gone, has moved, or this object has been hidden meanwhile.
    std::vector<ObjectId> kids;
    for (auto& c : children) kids.push_back(c->id);
    for (ObjectId k : kids) {
        GameObject* child = k.Get();
        if (!child || child->parent != this || !ActiveInHierarchy()) continue;
        // A child switched off by itself stays off when its parent is shown.
        if (child->activeSelf) child->Activate();
    }
}

void GameObject::SetLive(bool isLive) {
    live = isLive;
    for (auto& c : children) c->SetLive(isLive);
}

void GameObject::Deactivate() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Components that were never enabled get no OnDisable, so the two hooks stay paired.
        if (c->enabled) {
            c->enabled = false;
            c->OnDisable();
        }
    }
    World::Get().KillRoutinesBelow(*this);
    std::vector<ObjectId> kids;
    for (auto& c : children) kids.push_back(c->id);
    for (ObjectId k : kids) {
        GameObject* child = k.Get();
        // A child with activeSelf off was already inactive, so its branch needs no hooks.
        if (child && child->parent == this && child->activeSelf) child->Deactivate();
    }
}

// On an object that is not live or is hidden the component is only stored, and Activate runs its
// hooks later.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject = this;
    components.push_back(std::move(component));
    if (live && ActiveInHierarchy()) {
        c->awoken = true;
        c->Awake();
        // Awake may have hidden the object, or shown it again and so enabled this component
        // already.
        if (ActiveInHierarchy() && !c->enabled) {
            c->enabled = true;
            c->OnEnable();
        }
        World::Get().QueueStart(*c);
    }
    return c;
}

// The rectangle is in the parent's own space, whose origin is its pivot: a 200 by 100 parent with
// pivot (0.5, 0.5) gives min (-100, -50). A root uses the screen, starting at (0, 0).
void GameObject::ParentRect(Vec2& min, Vec2& size) const {
    if (parent) {
        size = parent->Size();
        min = Vec2{-parent->pivot.x * size.x, -parent->pivot.y * size.y};
    } else {
        World* w = World::Current();
        size = w ? w->ScreenSize() : Vec2{};
        min = {};
    }
}

Vec2 GameObject::AnchorReference() const {
    Vec2 min, size;
    ParentRect(min, size);
    // With anchors apart, the pivot picks the point between them: anchors 0 and 1 with pivot 0.5
    // give 0.5.
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return min + anchor * size;
}

// With equal anchors sizeDelta is the size itself. Otherwise it is added to the span between them:
// anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180.
Vec2 GameObject::Size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    Vec2 min, size;
    ParentRect(min, size);
    return sizeDelta + (anchorMax - anchorMin) * size;
}

Vec2 GameObject::LocalPosition() const { return AnchorReference() + anchoredPos; }

void GameObject::SetLocalPosition(Vec2 p) { anchoredPos = p - AnchorReference(); }

// The local transform is applied first, then each parent's in turn up to the root.
Affine GameObject::LocalToWorld() const {
    const Affine local = Affine::Make(LocalPosition(), rotationZ, {scale.x, scale.y});
    return parent ? parent->LocalToWorld() * local : local;
}

Vec2 GameObject::WorldPosition() const { return parent ? parent->LocalToWorld().Apply(LocalPosition()) : LocalPosition(); }

void GameObject::SetWorldPosition(Vec2 p) {
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Apply(p) : p);
}

void GameObject::SetRotationZ(float degrees) {
    // fmod keeps the sign, so one correction is enough to land above -180 and up to 180: 270
    // becomes -90, and -180 becomes 180.
    float r = std::fmod(degrees, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    rotationZ = r;
}

Rect GameObject::LocalRect() const {
    const Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The upright box around the four transformed corners, so a turned object gets a box larger than
// itself: a square of side 100 at 45 degrees and scale 1 gives about 141 each way.
Rect GameObject::WorldRect() const {
    const Rect r = LocalRect();
    const Affine m = LocalToWorld();
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                             m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
