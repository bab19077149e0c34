#pragma once
// The device's local date-time. The game reads it only through here, so tests and scripts can set it.

#include <functional>

#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    // Local time now: the system clock unless a source is set.
    static DateTime Now();
    // Replaces the time source; an empty function returns to the system clock.
    static void SetSource(std::function<DateTime()> source);
    // Fixes the clock at one instant (tests and the headless driver).
    static void SetFixed(DateTime at);
    // Moves a fixed clock forward; does nothing on the system clock.
    static void Advance(TimeSpan by);
    static bool IsFixed();
};

}  // namespace engine
