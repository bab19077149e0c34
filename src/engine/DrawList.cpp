/*
 * Records canvas calls as a list of commands, which can be replayed onto another canvas or
 * compared with an earlier frame. Each drawing call appends one command, and Play turns each back
 * into the matching canvas call in the same order. SamePrefix finds how much of two frames agrees,
 * and ClosedBefore cuts such a count back to a point where no clip is open, so that replay can
 * start there without missing a clip.
 */
#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.align == b.align && a.wrap == b.wrap;
}

bool SamePicture(const ImageDraw& a, const ImageDraw& b) {
    return a.sprite == b.sprite && a.rect == b.rect && a.color == b.color && a.rotationDeg == b.rotationDeg;
}

}  // namespace

// A canvas that keeps nothing plays the frame as it comes.
void Canvas::DrawFrame(const DrawList& frame) { frame.Play(*this); }

// Only the fields that the kind uses are compared. A field added to Command or to the structs it
// holds must be added here or in the helpers above, or two differing commands will count as the
// same.
bool DrawList::Command::operator==(const Command& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Image: return SamePicture(image, other.image);
        case Kind::Text: return text == other.text && SameStyle(style, other.style) && image.rect == other.image.rect && image.rotationDeg == other.image.rotationDeg;
        case Kind::PushClip: return image.rect == other.image.rect;
        case Kind::PopClip: return true;
    }
    return false;
}

// Each command is filled in place: g++ 12 at -O3 misreads a braced temporary holding strings as
// used before it is made.
DrawList::Command& DrawList::Add(Command::Kind kind) {
    // The reference points into the vector, so it must be filled in before the next Add, which may
    // move the storage.
    Command& c = commands.emplace_back();
    c.kind = kind;
    return c;
}

void DrawList::DrawImage(const ImageDraw& image) { Add(Command::Kind::Image).image = image; }

void DrawList::DrawText(const std::string& utf8, const TextStyle& style, const Rect& rect, float rotationDeg) {
    Command& c = Add(Command::Kind::Text);
    c.image.rect = rect;
    c.image.rotationDeg = rotationDeg;
    c.text = utf8;
    c.style = style;
}

void DrawList::PushClip(const Rect& rect) { Add(Command::Kind::PushClip).image.rect = rect; }

void DrawList::PopClip() { Add(Command::Kind::PopClip); }

// The commands are copied in, so a nested frame becomes part of this list and takes part in
// comparisons like any other drawing.
void DrawList::DrawFrame(const DrawList& frame) { commands.insert(commands.end(), frame.commands.begin(), frame.commands.end()); }

// Pictures without a sprite name are left out here, though Play still draws them.
std::vector<ImageDraw> DrawList::Pictures() const {
    std::vector<ImageDraw> out;
    for (const Command& c : commands)
        if (c.kind == Command::Kind::Image && !c.image.sprite.empty()) out.push_back(c.image);
    return out;
}

// A start at or past the end plays nothing. Clips opened before `from` are not pushed again, so a
// partial replay should start where none is open.
void DrawList::Play(Canvas& canvas, size_t from, size_t to) const {
    to = std::min(to, commands.size());
    for (size_t i = from; i < to; ++i) {
        const Command& c = commands[i];
        switch (c.kind) {
            case Command::Kind::Image: canvas.DrawImage(c.image); break;
            case Command::Kind::Text: canvas.DrawText(c.text, c.style, c.image.rect, c.image.rotationDeg); break;
            case Command::Kind::PushClip: canvas.PushClip(c.image.rect); break;
            case Command::Kind::PopClip: canvas.PopClip(); break;
        }
    }
}

// Stops at the first difference, so equal commands after an inserted one are not counted.
size_t DrawList::SamePrefix(const std::vector<Command>& other) const {
    const size_t n = std::min(commands.size(), other.size());
    size_t i = 0;
    while (i < n && commands[i] == other[i]) ++i;
    return i;
}

// For PushClip, Image, PopClip, Image a limit of 2 gives 0, because the clip is still open there,
// while 3 gives 3 and 4 gives 4.
size_t DrawList::ClosedBefore(size_t limit) const {
    limit = std::min(limit, commands.size());
    size_t closed = 0;
    int depth = 0;
    for (size_t i = 0; i < limit; ++i) {
        // A pop without a push leaves the depth at zero, so it cannot cancel a later push.
        if (commands[i].kind == Command::Kind::PushClip) ++depth;
        else if (commands[i].kind == Command::Kind::PopClip) depth = std::max(0, depth - 1);
        if (depth == 0) closed = i + 1;
    }
    return closed;
}

}  // namespace engine
