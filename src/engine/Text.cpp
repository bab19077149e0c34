/*
 * Draws a styled string in its object's rectangle and estimates the height it needs at a given
 * width. Measuring goes to the world's text metrics when there are any and otherwise counts
 * characters, while drawing converts the local rectangle and font size to world scale first. The
 * SetText helpers accept a null object or one without a label and then do nothing.
 */
#include "engine/Text.h"

#include <algorithm>
#include <array>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// The index is cast straight to TextAlign, so this order must match the enum's.
constexpr std::array<const char*, 9> kAlignNames = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

}  // namespace

std::optional<TextAlign> Text::AlignByName(const std::string& name) {
    for (size_t i = 0; i < kAlignNames.size(); ++i)
        if (name == kAlignNames[i]) return static_cast<TextAlign>(i);
    return {};
}

float Text::PreferredHeight(float width) const {
    if (World* w = World::Current(); w && w->GetTextMetrics()) return w->GetTextMetrics()->PreferredHeight(text, style, width);
    // Without a font backend: a rough estimate of lines at about half an em per character.
    const float perLine = std::max(1.0f, width / (style.size * 0.5f));
    float lines = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const size_t len = (end == std::string::npos ? text.size() : end) - start;
        // Rounds up: 25 characters at 10 per line give 3 lines. An empty line still takes one, so
        // blank lines and a trailing newline add height.
        lines += style.wrap ? std::max(1.0f, static_cast<float>(static_cast<int>((static_cast<float>(len) + perLine - 1) / perLine))) : 1.0f;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines * style.size * 1.2f;
}

void Text::Draw(Canvas& canvas) {
    if (text.empty() || style.color.a == 0) return;
    const GameObject& o = Object();
    const Affine m = o.LocalToWorld();
    const Rect local = o.LocalRect();
    const Vec2 centre = m.Apply(local.Center());
    const Vec2 scale = m.Scale();
    // The box is scaled but not rotated; it is laid around the transformed centre and the angle is
    // passed separately.
    const Vec2 size{local.w * scale.x, local.h * scale.y};
    TextStyle drawn = style;
    // The font follows the vertical scale only.
    drawn.size = style.size * scale.y;
    if (drawn.size < 1) return;
    canvas.DrawText(text, drawn, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, m.RotationDeg());
}

void Text::Configure(const ComponentData& data) {
    text = data.String("text", text);
    style.font = data.String("font", style.font);
    style.size = data.Float("fontSize", style.size);
    style.color = data.Colour("color", style.color);
    style.wrap = data.Bool("wrap", style.wrap);
    hits = data.Bool("hits", hits);
    if (data.Has("align")) {
        const std::string name = data.String("align", "");
        // An unknown name is reported and the previous alignment stays.
        if (auto a = AlignByName(name)) style.align = *a;
        else data.Error("align", "unknown alignment '" + name + "' (UpperLeft .. LowerRight)");
    }
}

void SetText(GameObject* o, const std::string& text) {
    if (auto* label = o ? o->GetComponent<Text>() : nullptr) label->SetText(text);
}

void SetText(ObjectId id, const std::string& text) { SetText(id.Get(), text); }

}  // namespace engine
