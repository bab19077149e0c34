#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-9;  // accumulated float steps that fall this short still count

struct IdHash {
    size_t operator()(ObjectId id) const { return (static_cast<size_t>(id.slot) << 32) ^ id.generation; }
};

void Kill(auto& e) {
    if (e.dead) return;
    e.dead = true;
    // A routine cannot be torn down while it runs; Resume does that when it yields.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

// Why a routine cannot start on the object now, or null when it can.
const char* RefusalOf(const GameObject& o) {
    if (!o.IsLive()) {
        for (const GameObject* a = &o; a; a = a->Parent())
            if (a->IsDestroying()) return "is being destroyed";
        return "is not in the scene yet";
    }
    return o.ActiveInHierarchy() ? nullptr : "is hidden";
}

}  // namespace

struct RoutineScheduler::Entry {
    uint64_t id = 0;
    const Component* owner = nullptr;
    ObjectId object;
    Routine::Handle handle;
    bool dead = false;
    bool running = false;
    uint64_t startFrame = 0;  // its first wait counts from the frame after this one
};

RoutineScheduler::RoutineScheduler(World& w) : world(w) {}

RoutineScheduler::~RoutineScheduler() { Close(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (closed) return {};
    GameObject* o = owner.ObjectPtr();
    const char* refusal = o ? RefusalOf(*o) : "is not in the scene yet";
    if (refusal) {
        Log::Warning("a routine was not started: '" + (o ? o->Path() : std::string("?")) + "' " + refusal);
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = &owner;
    entry->object = o->Id();
    entry->handle = h;
    entry->startFrame = world.FrameCount();
    Entry& e = *entry;
    routines.push_back(std::move(entry));
    Resume(e);
    return {e.id};
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.dead) {
        e.handle.destroy();
        e.handle = {};
        e.dead = true;
    }
}

// The loops below go by index: a frame's locals may start routines as it unwinds.

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->id == handle.id) {
            Kill(*routines[i]);
            return;
        }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == &owner) Kill(*routines[i]);
}

void RoutineScheduler::StopBelow(GameObject& object) {
    if (routines.empty()) return;
    std::unordered_set<ObjectId, IdHash> below;
    for (GameObject* o : object.Descendants()) below.insert(o->Id());
    for (size_t i = 0; i < routines.size(); ++i)
        if (!routines[i]->dead && below.count(routines[i]->object)) Kill(*routines[i]);
}

void RoutineScheduler::Close() {
    closed = true;
    for (size_t i = 0; i < routines.size(); ++i) Kill(*routines[i]);
    routines.clear();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(), [](auto& e) { return !e->dead; }));
}

bool RoutineScheduler::Due(Entry& e) {
    auto& p = e.handle.promise();
    switch (p.wait) {
        case Routine::promise_type::Wait::Seconds:
            p.remaining -= world.DeltaTime();
            if (p.remaining > kTimeEpsilon) return false;
            p.carry = std::min(p.remaining, 0.0);
            return true;
        case Routine::promise_type::Wait::Until: {
            // The condition lives in the routine's frame: while it runs, a stop from inside it (or a
            // hidden object) only marks the routine, and the frame goes once the condition returns.
            bool met = false;
            e.running = true;
            try {
                met = p.until();
            } catch (const std::exception& ex) {
                Log::Error(OwnerPath(e) + ": a routine's wait condition failed: " + ex.what());
                e.dead = true;
            } catch (...) {
                Log::Error(OwnerPath(e) + ": a routine's wait condition failed");
                e.dead = true;
            }
            e.running = false;
            if (e.dead) {
                e.handle.destroy();
                e.handle = {};
                return false;
            }
            if (!met) return false;
            p.until = nullptr;
            p.carry = 0;
            return true;
        }
        default:
            p.carry = 0;
            return true;
    }
}

std::string RoutineScheduler::OwnerPath(const Entry& e) const {
    GameObject* o = world.Resolve(e.object);
    return o ? o->Path() : std::string("?");
}

void RoutineScheduler::Step() {
    const uint64_t frame = world.FrameCount();
    const size_t count = routines.size();  // routines started while these run wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *routines[i];
        if (e.dead || e.startFrame == frame) continue;
        GameObject* o = world.Resolve(e.object);
        if (!o || !o->ActiveInHierarchy()) {
            Kill(e);
            continue;
        }
        if (!Due(e)) continue;
        e.handle.promise().wait = Routine::promise_type::Wait::None;
        Resume(e);
    }
    std::erase_if(routines, [](auto& e) { return e->dead && !e->running; });
}

}  // namespace engine
