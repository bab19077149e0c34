/*
 * Owns the trees of game objects and drives them frame by frame, calling their components in a
 * fixed order. Objects are referred to by ids, which Resolve turns into a pointer, or into null
 * once the object is gone. The queues and snapshots here pair such an id with a raw component
 * pointer and check the id just before the call, because handlers may change the trees at any
 * time. Trees come in through Adopt and normally leave through DestroyNow, late in Step or when a
 * scene is replaced. Render walks the same trees separately from Step.
 */
#include "engine/World.h"

#include "engine/BoxCollider.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PointerRouter.h"
#include "engine/Prefs.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneLoader.h"

#include <algorithm>

namespace engine {
namespace {

// Null while no world exists; Get dereferences it unchecked, so code that may run without a world
// has to use Current.
World* current = nullptr;

// The list is a function-local static, so a hook can be added before any world exists, and it is
// shared by all worlds.
std::vector<void (*)()>& FrameEndHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

void RunFrameEndHooks() {
    for (void (*hook)() : FrameEndHooks()) hook();
}

}  // namespace

// The scheduler and the router get a reference to a half-built world: members declared after them,
// such as mainQueue, do not exist yet. Their constructors may keep the reference but must not use
// those members.
World::World(Vec2 size)
    : screenSize(size), routines(std::make_unique<RoutineScheduler>(*this)),
      pointer(std::make_unique<PointerRouter>(*this)) {
    RegisterEngineComponents();
    slots.resize(1);  // slot 0 stays empty so that a zero id is never live
    current = this;
}

World::~World() {
    // Worker threads may still share this queue, so it is closed before anything they could post
    // about goes away.
    mainQueue->Close();
    // Routines first: their frames may hold pointers to the components that own them.
    routines->Close();
    // Cleared by hand because members die in reverse order of declaration: left alone, the trees
    // would outlive the slots and queues that objects may still need while they are being
    // destroyed.
    sceneRoots.clear();
    survivors.clear();
    // A world created later may already have taken over as current, and must stay so.
    if (current == this) current = nullptr;
}

World& World::Get() { return *current; }
World* World::Current() { return current; }

// ---------------------------------------------------------------- registry

ObjectId World::Register(GameObject* object) {
    // The slot freed last is reused first; otherwise the table grows. In a new world the first
    // object gets slot 1, generation 1. Once that is unregistered, the next object gets slot 1,
    // generation 2.
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot].object = object;
    return {slot, slots[slot].generation};
}

// A stale id is ignored, so unregistering twice cannot put a slot on the free list twice and hand
// it to two objects.
void World::Unregister(ObjectId id) {
    if (!id || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
    slots[id.slot].object = nullptr;
    // Makes the ids already handed out for this slot stale.
    ++slots[id.slot].generation;
    freeSlots.push_back(id.slot);
}

// Comparing generations keeps an old id from reaching the slot's next user: after slot 1 is
// reused, {1, 1} gives null while {1, 2} gives the new object.
GameObject* World::Resolve(ObjectId id) const {
    if (!id || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return nullptr;
    return slots[id.slot].object;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(name);
    return Adopt(std::move(object), parent);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    // Kept because root is empty once it has been moved into its list.
    GameObject* r = root.get();
    r->parent = parent;
    GameObject::HierarchyChanged();
    (parent ? parent->children : sceneRoots).push_back(std::move(root));
    // Under a parent that is not live, such as one being destroyed, the tree is only attached:
    // nothing in it is woken here.
    if (!parent || parent->live) {
        r->SetLive(true);
        if (r->ActiveInHierarchy()) r->Activate();
    }
    return r;
}

// Builds a detached copy, children in their original order, which Instantiate relies on to pair
// originals with copies. Nothing is woken until the copy is adopted.
std::unique_ptr<GameObject> World::CopyTree(const GameObject& from) {
    auto copy = std::make_unique<GameObject>(from.name);
    copy->tag = from.tag;
    copy->activeSelf = from.activeSelf;
    GameObject::HierarchyChanged();
    copy->anchorMin = from.anchorMin;
    copy->anchorMax = from.anchorMax;
    copy->pivot = from.pivot;
    copy->anchoredPos = from.anchoredPos;
    copy->sizeDelta = from.sizeDelta;
    copy->scale = from.scale;
    copy->rotationZ = from.rotationZ;
    for (auto& c : from.components) copy->AddComponent(c->Clone());
    for (auto& child : from.children) copy->AppendChild(CopyTree(*child));
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy = CopyTree(original);
    // References inside the copied subtree follow the copy.
    std::map<ObjectId, ObjectId> copyOf;
    // The cast is only there to call Descendants; the original's ids are read and nothing in it is
    // changed. Both lists have the same order, so entry i of one matches entry i of the other.
    auto from = const_cast<GameObject&>(original).Descendants();
    auto to = copy->Descendants();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) copyOf[from[i]->id] = to[i]->id;
    // An id from outside the copied subtree maps to itself, so the copy goes on sharing that
    // object with the original.
    const auto map = [&copyOf](ObjectId id) {
        auto it = copyOf.find(id);
        return it == copyOf.end() ? id : it->second;
    };
    // Done before Adopt, so that Awake and OnEnable already see the copy's own references.
    for (GameObject* o : to)
        for (auto& c : o->components) c->RemapObjects(map);
    copy->SetName(original.Name() + "(Clone)");
    return Adopt(std::move(copy), parent);
}

GameObject* World::Instantiate(const std::string& prefabPath, GameObject* parent) {
    std::unique_ptr<GameObject> built = SceneLoader::BuildPrefab(prefabPath);
    if (!built) return nullptr;
    built->SetName(built->Name() + "(Clone)");
    return Adopt(std::move(built), parent);
}

// Only marks the object and queues its id, so pointers to it stay usable for the rest of the
// handler. The mark makes a second call do nothing.
void World::Destroy(GameObject* object) {
    if (!object || object->destroying) return;
    object->destroying = true;
    destroyQueue.push_back(object->id);
}

void World::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    // A nested object becomes a root first, since only whole root trees can be moved to the
    // survivors.
    if (object->parent) object->SetParent(nullptr, true);
    auto it = std::find_if(sceneRoots.begin(), sceneRoots.end(), [object](auto& p) { return p.get() == object; });
    // An object not among the scene's roots, such as one already kept, stays where it is.
    if (it == sceneRoots.end()) return;
    // Ownership moves out first, so the erase removes an empty pointer and not the object.
    survivors.push_back(std::move(*it));
    sceneRoots.erase(it);
}

std::vector<std::unique_ptr<GameObject>>* World::OwnerList(GameObject* root) {
    for (auto* list : {&sceneRoots, &survivors})
        for (auto& p : *list)
            if (p.get() == root) return list;
    return nullptr;
}

// Returns a copy, so a caller's loop is not upset when handlers add or remove roots, though a
// pointer in it can go stale. Survivors come last, and so are drawn over the scene.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : sceneRoots) out.push_back(r.get());
    for (auto& r : survivors) out.push_back(r.get());
    return out;
}

// "/Menu/Panel/Title" and "Menu/Panel/Title" are the same path: "Menu" is matched against the
// roots and "Panel/Title" is looked up below the match. Roots may share a name, so a failed lookup
// moves on to the next one.
GameObject* World::FindPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : Roots()) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    // The callback returns false on a match, which stops the visit; Visit then returns false as
    // well, and that ends the loop over the roots.
    for (GameObject* r : Roots())
        if (r->activeSelf && !r->Visit(false, [&](GameObject& o) { return o.Tag() == tag ? (found = &o, false) : true; }))
            break;
    return found;
}

// The walk goes on after the first match to detect a second, so finding a unique name visits every
// object.
GameObject* World::FindGlobal(const std::string& name) const {
    GameObject* first = nullptr;
    for (GameObject* r : Roots())
        for (GameObject* o : r->Descendants()) {
            if (o->Name() != name) continue;
            if (!first) first = o;
            else {
                Log::Error("two objects are named '" + name + "': '" + first->Path() + "' and '" + o->Path() + "'");
                return first;
            }
        }
    return first;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) { pendingScene = name; }

// The new scene is built before the old one is cleared, so a failed build leaves the running scene
// untouched.
bool World::LoadSceneNow(const std::string& name) {
    auto built = SceneLoader::BuildScene(name);
    if (!built) return false;
    ClearScene();
    // Set between the two steps: handlers of the old scene still see the old name, and Awake in
    // the new one sees the new name.
    sceneName = name;
    // Roots come alive one by one, so Awake in the first root cannot yet find the later ones
    // through Roots.
    for (auto& root : *built) Adopt(std::move(root), nullptr);
    return true;
}

void World::ClearScene() {
    // Handlers run while leaving may make new objects; they go too. The bound only guards against
    // a handler that makes one each time it is destroyed.
    for (int round = 0; round < 8 && !sceneRoots.empty(); ++round) {
        // Ids are collected first because DestroyNow erases from sceneRoots, and a handler may
        // remove other roots too.
        std::vector<ObjectId> ids;
        for (auto& r : sceneRoots) ids.push_back(r->id);
        for (ObjectId id : ids)
            if (GameObject* o = Resolve(id)) DestroyNow(o);
    }
    if (!sceneRoots.empty()) {
        Log::Error("objects kept making new objects while the scene was left; dropping them");
        // These go without DestroyNow, so the world sends them no OnDestroy.
        sceneRoots.clear();
    }
}

// ---------------------------------------------------------------- frame

void World::Step(double dt) {
    unscaledDelta = dt;
    // With a time scale of 0.5, a 0.02 s frame advances game time by 0.01 s; at 0 game time stands
    // still while frames go on.
    deltaTime = dt * timeScale;
    scaledTime += deltaTime;
    ++frameCount;
    // Posts run before starts, so a component that a post queues gets its Start in this same
    // frame. One queued later in the frame waits for the next.
    RunPosts();
    RunStarts();
    pointer->Dispatch();
    routines->Step();
    RunUpdates();
    RunTriggers();
    FlushDestroyQueue();
    if (!pendingScene.empty()) {
        std::string name;
        // Emptied before loading, so a LoadScene call made by a handler during the load is kept
        // for the next frame.
        name.swap(pendingScene);
        LoadSceneNow(name);
    }
    // This frame has now seen the press, so a release from here on takes effect at once, and one
    // that was waiting is carried out.
    backPressUnseen = false;
    if (backReleaseDue) backHeld = backReleaseDue = false;
    Prefs::Flush();
    RunFrameEndHooks();
}

void World::SetBackHeld(bool held) {
    if (held) {
        // Press and release before one frame: backHeld stays true, that frame sees the key down,
        // and Step lets go at its end. A new press in between cancels the waiting release.
        backHeld = backPressUnseen = true;
        backReleaseDue = false;
    } else if (backPressUnseen) {
        backReleaseDue = true;
    } else {
        backHeld = false;
    }
}

void World::RunPosts() {
    for (auto& [fn, owner] : mainQueue->TakeAll()) {
        if (owner && !Resolve(owner)) continue;
        fn();
    }
}

void World::PostToMain(std::function<void()> fn, ObjectId owner) { mainQueue->Post(std::move(fn), owner); }

void World::QueueStart(Component& component) { startQueue.emplace_back(component.Object().id, &component); }

void World::RunStarts() {
    std::vector<std::pair<ObjectId, Component*>> due;
    // Taking the list first means a component queued by a Start handler waits for the next frame
    // and does not disturb this loop.
    due.swap(startQueue);
    for (auto& [id, c] : due) {
        GameObject* o = Resolve(id);
        // An entry that is not ready is dropped, not kept: a component that is disabled or hidden
        // now must be queued again to get its Start.
        if (!o || !o->ActiveInHierarchy() || c->started || !c->enabled) continue;
        // Set before the call, so a duplicate entry later in the list is skipped.
        c->started = true;
        c->Start();
    }
}

void World::RunUpdates() {
    // The whole list is made before the first Update, so objects created by an Update wait until
    // the next frame.
    std::vector<std::pair<ObjectId, Component*>> all;
    for (GameObject* r : Roots()) {
        if (!r->ActiveSelf()) continue;
        std::vector<GameObject*> stack{r};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components) all.emplace_back(o->id, c.get());
            // Pushed in reverse so that the first child is popped first: parents come before
            // children, and siblings keep their order.
            for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
                if ((*it)->activeSelf) stack.push_back(it->get());
        }
    }
    for (auto& [id, c] : all) {
        GameObject* o = Resolve(id);
        // Checked again at each turn, since an earlier Update may have hidden, disabled or removed
        // this one.
        if (!o || !o->ActiveInHierarchy() || !c->started || !c->enabled) continue;
        c->Update();
    }
}

void World::FlushDestroyQueue() {
    // Handlers run here may queue more objects; they go in the same flush.
    for (size_t i = 0; i < destroyQueue.size(); ++i)
        if (GameObject* o = Resolve(destroyQueue[i])) DestroyNow(o);
    // An id may be queued along with its parent's; by its turn it no longer resolves and is passed
    // over.
    destroyQueue.clear();
}

void World::DestroyNow(GameObject* object) {
    // The id outlives the handlers below, while the pointer may not.
    const ObjectId id = object->id;
    object->destroying = true;
    // Read before SetLive(false), which would make the answer false every time.
    const bool wasActive = object->live && object->ActiveInHierarchy();
    // The subtree leaves the running world before its handlers run: what they add to it is never
    // woken and goes with it, and it cannot be shown again or start routines.
    object->SetLive(false);
    if (wasActive) object->Deactivate();
    KillRoutinesBelow(*object);
    std::vector<std::pair<ObjectId, Component*>> dying;
    // Only components that were woken hear OnDestroy, so a tree that was never shown goes quietly.
    for (GameObject* o : object->Descendants())
        for (auto& c : o->components)
            if (c->awoken) dying.emplace_back(o->id, c.get());
    for (auto& [oid, c] : dying)
        if (Resolve(oid)) c->OnDestroy();
    // Handlers may have removed the object or given it another parent, so both it and its owning
    // list are looked up afresh.
    GameObject* o = Resolve(id);
    if (!o) return;
    auto* list = o->parent ? &o->parent->children : OwnerList(o);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [o](auto& p) { return p.get() == o; });
    // Erasing the owning pointer is what frees the object and its subtree.
    if (it != list->end()) list->erase(it);
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) { return routines->Start(owner, std::move(routine)); }

void World::StopRoutine(RoutineHandle handle) { routines->Stop(handle); }

void World::StopAllRoutines(const Component& owner) { routines->StopAll(owner); }

void World::KillRoutinesBelow(GameObject& object) { routines->StopBelow(object); }

size_t World::RoutineCount() const { return routines->Count(); }

// ---------------------------------------------------------------- input

void World::PointerDown(Vec2 pos) { pointer->Down(pos); }
void World::PointerMove(Vec2 pos) { pointer->Move(pos); }
void World::PointerUp(Vec2 pos) { pointer->Up(pos); }

bool World::TouchReaches(const GameObject& target, Vec2 pos) const {
    const GameObject* hit = HitTest(pos);
    return hit && (hit == &target || target.IsAncestorOf(*hit));
}

GameObject* World::HitTest(Vec2 pos) const { return pointer->HitTest(pos); }

// ---------------------------------------------------------------- triggers

void World::RunTriggers() {
    // Gathers the boxes of active objects, tests each pair once, then compares the overlaps with
    // the previous frame's. The cost grows with the square of the count: 40 boxes make 780 tests.
    struct Box {
        ObjectId id;
        Rect rect;
    };
    std::vector<Box> boxes;
    for (GameObject* r : Roots())
        if (r->activeSelf)
            r->Visit(false, [&](GameObject& o) {
                if (auto* box = o.GetComponent<BoxCollider>()) boxes.push_back({o.id, box->WorldBox()});
                return true;
            });

    // Each pair is stored smaller id first, so it equals last frame's entry even if the walk met
    // the two objects in the other order.
    std::set<std::pair<ObjectId, ObjectId>> now;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].rect.Overlaps(boxes[j].rect))
                now.insert(std::minmax(boxes[i].id, boxes[j].id));

    enum class Kind { Enter, Stay, Exit };
    auto send = [this](ObjectId to, ObjectId other, Kind kind) {
        GameObject* a = Resolve(to);
        GameObject* b = Resolve(other);
        // When one of a pair is hidden, only the other hears the exit. When one has been
        // destroyed, neither does.
        if (!a || !b || !a->ActiveInHierarchy()) return;
        // To the components the object has now: one a handler adds hears only later events.
        const size_t count = a->components.size();
        for (size_t i = 0; i < count; ++i) {
            if (!Resolve(to) || !Resolve(other)) return;
            Component* c = a->components[i].get();
            if (kind == Kind::Enter) c->OnTriggerEnter(*b);
            else if (kind == Kind::Stay) c->OnTriggerStay(*b);
            else c->OnTriggerExit(*b);
        }
    };
    for (auto& pair : overlaps)
        if (!now.count(pair)) {
            send(pair.first, pair.second, Kind::Exit);
            send(pair.second, pair.first, Kind::Exit);
        }
    const auto before = std::move(overlaps);
    for (auto& pair : now) {
        // A pair gets Enter in its first frame and Stay from the next one on, never both in one
        // frame.
        const Kind kind = before.count(pair) ? Kind::Stay : Kind::Enter;
        send(pair.first, pair.second, kind);
        send(pair.second, pair.first, kind);
    }
    overlaps = std::move(now);
}

// ---------------------------------------------------------------- application

void World::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<std::pair<ObjectId, Component*>> all;
    for (GameObject* r : Roots())
        if (r->activeSelf)
            r->Visit(false, [&](GameObject& o) {
                for (auto& c : o.components) all.emplace_back(o.id, c.get());
                return true;
            });
    // Only the object's existence is checked, so disabled components and those not yet started are
    // called too.
    for (auto& [id, c] : all)
        if (Resolve(id)) fn(*c);
}

void World::AtEveryFrameEnd(void (*hook)()) {
    auto& hooks = FrameEndHooks();
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void World::NotifyPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) { c.OnAppPause(paused); });
    // Flushed after the handlers, so what they changed is included; a paused app may get no
    // further frame to do it in.
    Prefs::Flush();
    RunFrameEndHooks();
}

void World::NotifyQuit() {
    ForEachActiveComponent([](Component& c) { c.OnAppQuit(); });
    Prefs::Flush();
    RunFrameEndHooks();
}

// ---------------------------------------------------------------- drawing

namespace {

// Whether the object's own picture hides the whole screen with no transparency (a picture that keeps
// its proportions may leave bars).
bool CoversScreen(const GameObject& o, Vec2 screen) {
    const Image* image = o.GetComponent<Image>();
    if (!image || !image->IsOpaque() || image->PreservesAspect()) return false;
    const Rect r = o.WorldRect();
    // On a 1080 by 1920 screen, a picture at x -10 with width 1100 reaches 1090 and covers the
    // width; one starting at x 1 does not.
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= screen.x && r.y + r.h >= screen.y;
}

// The last object in drawing order whose picture covers the whole screen, or null: nothing drawn before
// it can show. A picture inside a clipping parent is cut to that parent, so it never counts.
GameObject* LastCover(GameObject& object, Vec2 screen, bool clipped, GameObject* found) {
    if (!object.ActiveSelf()) return found;
    // Tested against the clipping of its ancestors only, because an object's own clip cuts its
    // children and not its own picture.
    if (!clipped && CoversScreen(object, screen)) found = &object;
    bool clips = clipped;
    for (const auto& c : object.Components()) clips = clips || c->ClipsChildren();
    // Children are visited after their parent, in the order DrawTree uses, so a later cover
    // replaces an earlier one. The two walks must keep the same order.
    for (int i = 0; i < object.ChildCount(); ++i) found = LastCover(*object.Child(i), screen, clips, found);
    return found;
}

}  // namespace

void World::Render(Canvas& canvas) {
    // What a full-screen opaque picture hides is not drawn at all: the floors of the cafe behind the
    // one in front, the scene under a full-screen panel.
    GameObject* cover = nullptr;
    const std::vector<GameObject*> roots = Roots();
    for (GameObject* r : roots) cover = LastCover(*r, screenSize, false, cover);
    // The scene is walked once, into a list the canvas makes its new pictures from and then draws.
    DrawList frame(canvas.Size());
    // With no cover, drawing starts at once, and DrawTree never comes to dereference the null
    // pointer.
    bool reached = cover == nullptr;
    for (GameObject* r : roots) DrawTree(frame, *r, cover, reached);
    canvas.Prepare(frame.Pictures());
    canvas.DrawFrame(frame);
}

void World::DrawTree(Canvas& canvas, GameObject& object, const GameObject* cover, bool& reached) {
    if (!object.activeSelf) return;
    // Set before the cover's own components draw, and shared by reference, so everything later in
    // the walk is drawn as well.
    if (&object == cover) reached = true;
    if (!reached && !object.IsAncestorOf(*cover)) return;  // drawn before the cover, all of it hidden
    bool clips = false;
    for (auto& c : object.components) {
        if (reached) c->Draw(canvas);  // an ancestor of the cover draws under it
        clips = clips || c->ClipsChildren();
    }
    // Pushed after the object's own drawing, so the clip applies to the children alone.
    if (clips) canvas.PushClip(object.WorldRect());
    for (auto& child : object.children) DrawTree(canvas, *child, cover, reached);
    if (clips) canvas.PopClip();
}

}  // namespace engine
