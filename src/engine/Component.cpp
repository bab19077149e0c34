/*
 * Forwards routine calls to the World, naming this component as owner where one is needed, and
 * logs exceptions that escape a routine.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { World::Get().StopRoutine(handle); }

void Component::StopAllRoutines() { World::Get().StopAllRoutines(*this); }

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrows the exception being handled so that the catch blocks can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown error");
    }
}

}  // namespace engine
