#pragma once
// The routines running in a world: which component owns each, what it waits for, and the frame step
// that resumes the ones that are due. World owns one and runs it after the frame's input.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class GameObject;
class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Refused (logged) when the owner's object is
    // hidden or not in the running world (being destroyed); refused quietly once closed.
    RoutineHandle Start(Component& owner, Routine routine);
    // A finished, stopped or unknown handle is a no-op. Safe from inside the routine it stops: that
    // one ends when it next yields.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Ends every routine whose object is this one or lies below it.
    void StopBelow(GameObject& object);
    // Ends every routine now and starts no more: the world is going, and the frames unwind while
    // the objects they point to still exist.
    void Close();
    size_t Count() const;

    // The frame's routine step: resumes each routine that is due. Routines started meanwhile, and
    // those started earlier in this frame, wait for the next frame.
    void Step();

private:
    struct Entry;

    // Whether the entry's wait is over this frame; may end the entry (a failed condition).
    bool Due(Entry& entry);
    void Resume(Entry& entry);
    std::string OwnerPath(const Entry& entry) const;

    World& world;
    std::vector<std::unique_ptr<Entry>> routines;
    uint64_t nextId = 1;
    bool closed = false;
};

}  // namespace engine
