#pragma once
// Turns SDL's events into the engine's platform events: one pointer from the left mouse button or the
// first finger down, the back key from Escape, the Android back key and the mouse's back button, and
// the app's quit, pause and resume. Expects pointer coordinates already in the logical canvas (SDL
// maps them so while a logical size is set on the renderer).

#include <cstdint>
#include <optional>
#include <set>

#include "engine/Backend.h"

union SDL_Event;

namespace engine::sdl {

class SdlEventTranslator {
public:
    explicit SdlEventTranslator(Vec2 canvasSize);

    // The engine's event for the SDL event, or nothing when it means nothing to the game. Pointer
    // moves are reported only while the pointer is down; the back key is one level however many of
    // its keys are held; pause and resume alternate.
    std::optional<PlatformEvent> Translate(const SDL_Event& event);

private:
    std::optional<PlatformEvent> Back(int source, bool down);
    std::optional<PlatformEvent> Pointer(PlatformEvent::Kind kind, Vec2 sdlPos);

    Vec2 canvasSize;
    bool mouseDown = false;
    std::optional<int64_t> finger;
    std::set<int> backSources;
    bool paused = false;
};

}  // namespace engine::sdl
