/*
 * Translate sorts each SDL event by its type and answers with at most one engine event, handing
 * key and mouse back presses to Back and positions to Pointer. What is held or paused is
 * remembered between calls, so one translator has to see the events in the order they came. The
 * mouse and the first finger share one pointer: while either is down, a press of the other is
 * dropped.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// Scancodes are not negative, so the mouse button cannot collide with a key in backSources.
constexpr int kMouseBackSource = -1;

bool IsBackKey(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }

}  // namespace

SdlEventTranslator::SdlEventTranslator(Vec2 canvasSize) : canvasSize(canvasSize) {}

// Flips y to the engine's upward axis: on a canvas 1920 high, SDL's y of 100 becomes 1820.
std::optional<PlatformEvent> SdlEventTranslator::Pointer(PlatformEvent::Kind kind, Vec2 sdlPos) {
    return PlatformEvent{kind, {sdlPos.x, canvasSize.y - sdlPos.y}};
}

// Reports only the change between nothing held and something held. Escape down gives BackDown; the
// mouse button down and Escape up then give nothing, and the mouse button up gives BackUp.
std::optional<PlatformEvent> SdlEventTranslator::Back(int source, bool down) {
    const bool wasHeld = !backSources.empty();
    if (down) backSources.insert(source);
    else backSources.erase(source);
    const bool held = !backSources.empty();
    if (held == wasHeld) return {};
    return PlatformEvent{held ? PlatformEvent::Kind::BackDown : PlatformEvent::Kind::BackUp, {}};
}

std::optional<PlatformEvent> SdlEventTranslator::Translate(const SDL_Event& e) {
    using Kind = PlatformEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return PlatformEvent{Kind::Quit, {}};

        // The app and window events share the paused flag, so a platform that sends both still
        // yields one Pause.
        case SDL_APP_WILLENTERBACKGROUND:
            if (paused) return {};
            paused = true;
            return PlatformEvent{Kind::Pause, {}};
        case SDL_APP_DIDENTERFOREGROUND:
            if (!paused) return {};
            paused = false;
            return PlatformEvent{Kind::Resume, {}};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused) {
                paused = true;
                return PlatformEvent{Kind::Pause, {}};
            }
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && paused) {
                paused = false;
                return PlatformEvent{Kind::Resume, {}};
            }
            return {};

        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat || !IsBackKey(e.key.keysym.scancode)) return {};
            return Back(e.key.keysym.scancode, e.type == SDL_KEYDOWN);

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return {};  // the finger events carry touches
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_X1) return Back(kMouseBackSource, down);
            // Comparing with mouseDown also drops the release of a press that was ignored because
            // a finger was down.
            if (e.button.button != SDL_BUTTON_LEFT || finger || mouseDown == down) return {};
            mouseDown = down;
            return Pointer(down ? Kind::PointerDown : Kind::PointerUp, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return {};
            return Pointer(Kind::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions from 0 to 1: on a 1080 by 1920 canvas, (0.5,
            // 0.25) becomes (540, 480), and Pointer then flips y to 1440.
            const Vec2 pos{e.tfinger.x * canvasSize.x, e.tfinger.y * canvasSize.y};
            if (e.type == SDL_FINGERDOWN) {
                if (finger || mouseDown) return {};
                finger = e.tfinger.fingerId;
                return Pointer(Kind::PointerDown, pos);
            }
            // A second finger does not take over when the first lifts; it has to be put down
            // again.
            if (!finger || *finger != e.tfinger.fingerId) return {};
            if (e.type == SDL_FINGERMOTION) return Pointer(Kind::PointerMove, pos);
            finger.reset();
            return Pointer(Kind::PointerUp, pos);
        }
        default:
            return {};
    }
}

}  // namespace engine::sdl
