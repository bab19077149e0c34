#pragma once
// A scene object: a name, a tag, an active flag, a place in the tree, a rectangle and its components.
// Children are owned; the parent is a back-pointer. Structural removal (Destroy) is deferred to the
// end of the frame, so an object keeps its place in child lists until then.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {

class World;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    // "A/B/C" from the root.
    std::string Path() const;

    // --- Tree
    GameObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Null when out of range.
    GameObject* Child(int index) const;
    GameObject* LastChild() const { return children.empty() ? nullptr : children.back().get(); }
    // A direct child by exact name at each step of "A/B/C", first in sibling order, hidden ones
    // included; null quietly when absent.
    GameObject* Find(std::string_view path) const;
    // As Find, but logs "no child 'PATH' under 'THIS'" when absent.
    GameObject* FindChecked(std::string_view path) const;
    // This object and everything below it, in hierarchy order.
    std::vector<GameObject*> Descendants();
    // Moves the object under `newParent` (null: to the scene's roots) at the end of its children.
    // keepLocal keeps the local layout; otherwise the world position is kept.
    void SetParent(GameObject* newParent, bool keepLocal = true);
    // Adds a child to a tree that is still being built (not yet in the world); live trees use SetParent.
    void AppendChild(std::unique_ptr<GameObject> child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsAncestorOf(const GameObject& other) const;

    // --- Activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable (and a first Awake) over the affected part of the tree at once;
    // hiding stops every routine below.
    void SetActive(bool active);
    // Queued for destruction at the end of this frame.
    bool IsDestroying() const { return destroying; }
    // Part of the running world: false while its tree is still being built, and from the moment its
    // destruction begins at the end of the frame.
    bool IsLive() const { return live; }

    // --- Transform. World positions are canvas pixels, y up.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    void SetLocalPosition(Vec3 p) { SetLocalPosition(Vec2{p.x, p.y}); }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 s) { scale = s; }
    // Degrees, signed in (-180, 180].
    float RotationZ() const { return rotationZ; }
    void SetRotationZ(float degrees);
    Affine LocalToWorld() const;

    // --- Rectangle: anchors and pivot in 0..1 of the parent's rectangle, y up.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 p) { pivot = p; }
    Vec2 AnchoredPos() const { return anchoredPos; }
    void SetAnchoredPos(Vec2 p) { anchoredPos = p; }
    // The size beyond what stretched anchors give; equals the size for unstretched anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSize(Vec2 s) { sizeDelta = s; }
    // The rectangle's actual size.
    Vec2 Size() const;
    // The rectangle in the object's own space (the pivot at the origin).
    Rect LocalRect() const;
    // The rectangle's bounds on the screen.
    Rect WorldRect() const;

    // --- Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Components of this object and its descendants in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        if (!includeInactive && !ActiveInHierarchy()) return out;
        Visit(includeInactive, [&out](GameObject& o) {
            for (auto& c : o.components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // The first of them, found without gathering the rest.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        Visit(includeInactive, [&found](GameObject& o) {
            for (auto& c : o.components)
                if ((found = dynamic_cast<T*>(c.get()))) return false;
            return true;
        });
        return found;
    }
    // The nearest such component on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    // Walks this object and its descendants depth-first in sibling order, leaving out hidden subtrees
    // unless `includeInactive`, until `fn` returns false; false when it stopped early. The tree must not
    // change during the walk (callers that run game code walk a Descendants() copy instead).
    template <class Fn>
    bool Visit(bool includeInactive, Fn&& fn) {
        if (!fn(*this)) return false;
        for (auto& c : children)
            if ((includeInactive || c->activeSelf) && !c->Visit(includeInactive, fn)) return false;
        return true;
    }

    friend class World;

    Component* Attach(std::unique_ptr<Component> component);
    // The parent's rectangle (the screen for a root): its lower-left corner in the parent's space and size.
    void ParentRect(Vec2& min, Vec2& size) const;
    Vec2 AnchorReference() const;
    // Lifecycle passes over the subtree that just became active / inactive in the hierarchy.
    void Activate();
    void Deactivate();
    // Marks the subtree as part of the running world, or (while it is destroyed) as no longer in it.
    void SetLive(bool isLive);

    ObjectId id;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    // ActiveInHierarchy as last worked out, good while no object anywhere has been shown, hidden or
    // moved since (the version below counts those changes).
    mutable bool activeInHierarchy = false;
    mutable uint64_t activeVersion = 0;
    static inline uint64_t hierarchyVersion = 1;
    static void HierarchyChanged() { ++hierarchyVersion; }
    bool live = false;  // part of the running world (false while a scene or template is being built)
    bool destroying = false;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPos;
    Vec2 sizeDelta{100, 100};
    Vec3 scale{1, 1, 1};
    float rotationZ = 0;
};

// Shows or hides the object `id` names; nothing when it names none (any more).
inline void Show(ObjectId id, bool shown) {
    if (GameObject* o = id.Get()) o->SetActive(shown);
}

}  // namespace engine
