#pragma once
// The one process-wide instance of a manager, created with its default constructor at first use.

#include <memory>

namespace game {

template <class T>
class Singleton {
public:
    // The live instance; the first call creates it.
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    // Drops the instance and all its state for a newly constructed one. The game never calls it; tests do.
    static void Clear() { Slot() = std::make_unique<T>(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace game
