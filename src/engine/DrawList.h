#pragma once
// One frame's drawing written down in order: the pictures, texts and clips the scene hands the canvas,
// to be played onto a canvas and compared with another frame's, so a canvas can tell which of its
// drawing is the same as before.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace engine {

class DrawList : public Canvas {
public:
    struct Command {
        enum class Kind { Image, Text, PushClip, PopClip };
        Kind kind = Kind::Image;
        ImageDraw image;   // the picture; for a text or a clip its rectangle and turn
        std::string text;  // a text's characters
        TextStyle style;   // a text's style
        bool operator==(const Command& other) const;
    };

    // Written down with the size of the canvas it will be played on.
    explicit DrawList(Vec2 size) : size(size) {}

    Vec2 Size() const override { return size; }
    void Clear(Color) override {}
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const std::string& utf8, const TextStyle& style, const Rect& rect, float rotationDeg) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void DrawFrame(const DrawList& frame) override;

    const std::vector<Command>& Commands() const { return commands; }
    // The pictures drawn, in order (what a canvas makes ready before the frame).
    std::vector<ImageDraw> Pictures() const;
    // Plays the commands [from, to) onto the canvas; `to` past the end stops at the end.
    void Play(Canvas& canvas, size_t from = 0, size_t to = static_cast<size_t>(-1)) const;
    // How many leading commands the two lists share.
    size_t SamePrefix(const std::vector<Command>& other) const;
    // The largest n <= limit such that the first n commands leave no clip open.
    size_t ClosedBefore(size_t limit) const;

private:
    // A new command of that kind at the end, to be filled in.
    Command& Add(Command::Kind kind);

    Vec2 size;
    std::vector<Command> commands;
};

}  // namespace engine
