#pragma once
// Helpers shared by the SDL backend tests: the fixture folder and pixel probes on the headless frame.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/SdlHeadlessBackend.h"

namespace sdltest {

inline std::string DataDir() { return std::string(BERRY_TEST_DATA) + "/sdl"; }
inline void UseTestData() { engine::Resources::SetRoot(DataDir()); }

inline bool Near(engine::Color a, engine::Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Bounds, in canvas pixels y up, of the pixels inside the area that differ from the background.
struct Ink {
    int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1;
    int count = 0;
    bool Any() const { return count > 0; }
    float CenterX() const { return (left + right + 1) / 2.0f; }
    float CenterY() const { return (bottom + top + 1) / 2.0f; }
};

inline Ink FindInk(engine::sdl::SdlHeadlessBackend& backend, engine::Rect area, engine::Color background) {
    Ink ink;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            if (Near(backend.Pixel(x, y), background, 40)) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, y);
            ink.top = std::max(ink.top, y);
        }
    return ink;
}

// Every pixel of the frame, row by row from the bottom.
inline std::vector<engine::Color> Pixels(engine::sdl::SdlHeadlessBackend& backend, engine::Vec2 size) {
    std::vector<engine::Color> all;
    for (int y = 0; y < static_cast<int>(size.y); ++y)
        for (int x = 0; x < static_cast<int>(size.x); ++x) all.push_back(backend.Pixel(x, y));
    return all;
}

// How many pixels differ between two frames of the same size, and the first that does.
struct FrameDiff {
    int count = 0;
    int firstX = -1, firstY = -1;
};

inline FrameDiff Compare(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b, int width) {
    FrameDiff d;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!(a[i] == b[i]) && d.count++ == 0) {
            d.firstX = static_cast<int>(i) % width;
            d.firstY = static_cast<int>(i) / width;
        }
    if (a.size() != b.size()) d.count += 1;
    return d;
}

}  // namespace sdltest
