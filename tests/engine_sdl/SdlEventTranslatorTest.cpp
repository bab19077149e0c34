/*
 * Feeds hand-made SDL events to SdlEventTranslator and compares the platform events that come out.
 * A sequence goes through one translator, because the answer to an event depends on what came
 * before: which finger is down, which back keys are held, whether the app is already paused. An
 * input may produce nothing, so the output is often shorter than the input. Positions are expected
 * in pixels of a 1080 x 1920 canvas with y up, while SDL counts y downwards.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

using engine::PlatformEvent;
using engine::Vec2;
using engine::sdl::SdlEventTranslator;
using Kind = PlatformEvent::Kind;

namespace {

// SDL_Event is a union, so motion and button events must be filled through their own member. The
// button argument is dropped for motion. Passing SDL_TOUCH_MOUSEID as which marks a mouse event
// that SDL made up from a touch.
SDL_Event Mouse(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, y down, not pixels. The id tells
// fingers apart for as long as they stay down.
SDL_Event Finger(uint32_t type, int64_t id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Sets the scancode but leaves the key symbol at zero, so the translator has to recognise keys by
// scancode. A repeat other than 0 marks the auto-repeat of a held key.
SDL_Event Key(uint32_t type, SDL_Scancode code, uint8_t repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Plain(uint32_t type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Builds a new translator for each call, so nothing held or paused in one sequence carries over
// into the next. Events that translate to nothing are left out of the result.
std::vector<PlatformEvent> Translated(const std::vector<SDL_Event>& in) {
    SdlEventTranslator translator({1080, 1920});
    std::vector<PlatformEvent> out;
    for (const SDL_Event& e : in)
        if (auto p = translator.Translate(e)) out.push_back(*p);
    return out;
}

std::vector<Kind> Kinds(const std::vector<PlatformEvent>& events) {
    std::vector<Kind> kinds;
    for (const auto& e : events) kinds.push_back(e.kind);
    return kinds;
}

}  // namespace

TEST(SdlEventTranslator, MouseIsThePointerInCanvasPixelsYUp) {
    const auto out = Translated({Mouse(SDL_MOUSEMOTION, 5, 5),  // hovering: nothing
                          Mouse(SDL_MOUSEBUTTONDOWN, 100, 1820), Mouse(SDL_MOUSEMOTION, 150, 1720),
                          Mouse(SDL_MOUSEBUTTONUP, 200, 1620), Mouse(SDL_MOUSEMOTION, 300, 300),
                          Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)});
    // Asserted rather than expected, because the lines below index three events. Six inputs give
    // three: moves without a held button and the right button add nothing.
    ASSERT_EQ(Kinds(out), (std::vector<Kind>{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}));
    // y is flipped against the canvas height: 1920 - 1820 = 100, then 1920 - 1720 = 200 and 1920 -
    // 1620 = 300.
    EXPECT_EQ(out[0].pos, (Vec2{100, 100}));
    EXPECT_EQ(out[1].pos, (Vec2{150, 200}));
    EXPECT_EQ(out[2].pos, (Vec2{200, 300}));
}

TEST(SdlEventTranslator, FirstFingerIsThePointerAndTouchMiceAreIgnored) {
    const auto out = Translated({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                          Mouse(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                          Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger: ignored
                          Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
                          Mouse(SDL_MOUSEBUTTONDOWN, 1, 1),  // the mouse waits while a finger is down
                          Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 0.25f, 0.75f)});
    ASSERT_EQ(Kinds(out), (std::vector<Kind>{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}));
    // Fractions are scaled and y is flipped: 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440. The
    // ignored touch mouse press lies at the same spot, as 0.25 * 1920 = 480 from the top.
    EXPECT_EQ(out[0].pos, (Vec2{540, 1440}));
    EXPECT_EQ(out[1].pos, (Vec2{270, 960}));
    // Finger 7 lifts at 0.75 from the top, so y is 0.25 * 1920 = 480. Finger 8 lifting earlier
    // must not end the press.
    EXPECT_EQ(out[2].pos, (Vec2{270, 480}));
}

TEST(SdlEventTranslator, BackIsOneLevelFromEscapeAndroidBackAndTheMouseBackButton) {
    struct Row { std::vector<SDL_Event> in; std::vector<Kind> out; };
    // The first row includes an auto-repeat, which must not count as a second press. The last row
    // shows that an ordinary key gives nothing.
    const Row rows[] = {
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)},
         {Kind::BackDown, Kind::BackUp}},
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK)}, {Kind::BackDown, Kind::BackUp}},
        {{Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_X1), Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_X1)}, {Kind::BackDown, Kind::BackUp}},
        // Two back keys held together: one press, released when the last one lets go.
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_X1), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
          Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_X1)},
         {Kind::BackDown, Kind::BackUp}},
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_A), Key(SDL_KEYUP, SDL_SCANCODE_A)}, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(Kinds(Translated(r.in)), r.out);
}

TEST(SdlEventTranslator, AppLifecycleBecomesQuitPauseAndResume) {
    struct Row { std::vector<SDL_Event> in; std::vector<Kind> out; };
    // A resume is reported only after a pause, so a restore on its own gives nothing, and neither
    // does a resize.
    const Row rows[] = {
        {{Plain(SDL_QUIT)}, {Kind::Quit}},
        {{Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)}, {Kind::Pause, Kind::Resume}},
        {{Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, {Kind::Pause, Kind::Resume}},
        // A phone sends both kinds; the game hears one pause and one resume.
        {{Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND),
          Window(SDL_WINDOWEVENT_RESTORED)},
         {Kind::Pause, Kind::Resume}},
        {{Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_RESIZED)}, {}},  // restoring from maximised
    };
    for (const Row& r : rows) EXPECT_EQ(Kinds(Translated(r.in)), r.out);
}
