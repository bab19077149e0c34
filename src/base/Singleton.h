#pragma once
// The one process-wide instance of a manager, created with its default constructor at first use.
//
// Every instance joins `Managers` when it is made, so one call starts the whole game state over (as a
// restart of the app does) with no list of managers to keep up to date.

#include <memory>

namespace game {

class Managers {
public:
    // Drops every manager made so far, the newest first; the next use of each makes a fresh one. The
    // game never calls it; tests and tools that play several runs in one process do.
    static void ResetAll();

    using Drop = void (*)();

    // What must happen before any manager is dropped, with every manager still there (the save files
    // waiting to be written are written). One hook; a later one replaces it.
    static void BeforeDrop(void (*hook)());
    // Runs that hook, if any.
    static void Settle();

private:
    template <class T>
    friend class Singleton;
    // Remembers how to drop one manager; a manager enlisted before is not listed twice.
    static void Enlist(Drop drop);
};

template <class T>
class Singleton {
public:
    // The live instance; the first call creates it.
    static T& Instance() {
        if (!Slot()) Create();
        return *Slot();
    }
    // Drops the instance and all its state for a newly constructed one. The game never calls it; tests do.
    static void Clear() {
        if (Slot()) Managers::Settle();
        Create();
    }

private:
    static void Create() {
        Slot() = std::make_unique<T>();
        Managers::Enlist(&DropInstance);
    }
    static void DropInstance() { Slot().reset(); }
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace game
