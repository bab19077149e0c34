#pragma once
// What the engine draws on and measures with. The presentation backend implements it; the engine
// walks the scene and calls it, so the engine itself never touches a window or a font file.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class DrawList;

// Where a text sits in its rectangle.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    std::string font = "font/NanumSquareRoundB";  // resource path without extension
    float size = 40;
    Color color = Color::Black();
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width; "\n" always breaks
};

// One drawn picture: the rectangle in canvas pixels (y up) before rotation, rotated about its centre.
struct ImageDraw {
    std::string sprite;  // resource path without extension; empty draws a plain coloured box
    Rect rect;
    Color color = Color::White();
    float rotationDeg = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Canvas size in pixels (the portrait phone screen).
    virtual Vec2 Size() const = 0;
    virtual void Clear(Color background) = 0;
    virtual void DrawImage(const ImageDraw& image) = 0;
    // Told, before a frame is drawn, every picture it will draw, so new ones can be made together.
    virtual void Prepare(const std::vector<ImageDraw>& /*frame*/) {}
    virtual void DrawText(const std::string& utf8, const TextStyle& style, const Rect& rect, float rotationDeg) = 0;
    // Clipping nests: what is drawn until the matching pop stays inside the rectangle.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Draws a whole frame written down beforehand (the scene's drawing, balanced in its clips). A
    // canvas may keep what is the same as the frame before and draw only the rest; the pixels are
    // the same as playing it command by command, which is what this does unless a canvas does better.
    virtual void DrawFrame(const DrawList& frame);
};

// Text measuring, available with or without a window.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Height the text needs when laid out at the given width with the style's wrapping.
    virtual float PreferredHeight(const std::string& utf8, const TextStyle& style, float width) = 0;
    // Width of the widest line, without wrapping.
    virtual float PreferredWidth(const std::string& utf8, const TextStyle& style) = 0;
};

// One looping music track.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Starts the track at the resource path (looping); does nothing if it is already playing.
    virtual void Play(const std::string& path) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace engine
