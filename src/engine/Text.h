#pragma once
// A label: text in the game's font, laid out in its object's rectangle. Spaces are kept as written.
// Labels do not take the pointer unless told to.

#include <optional>
#include <string>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {

class Text : public ComponentOf<Text> {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    const TextStyle& Style() const { return style; }
    void SetFontSize(float size) { style.size = size; }
    void SetColor(Color c) { style.color = c; }
    void SetAlign(TextAlign a) { style.align = a; }
    void SetWrap(bool wrap) { style.wrap = wrap; }
    void SetTakesHits(bool takes) { hits = takes; }
    bool TakesHits() const override { return hits; }
    // Height the text needs at the given width.
    float PreferredHeight(float width) const;

    void Draw(Canvas& canvas) override;
    void Configure(const ComponentData& data) override;

    // "UpperLeft" .. "LowerRight"; nothing for another name.
    static std::optional<TextAlign> AlignByName(const std::string& name);

private:
    std::string text;
    TextStyle style;
    bool hits = false;
};

// Sets the label of the object (or of the object `id` names); nothing when there is none or it has no
// label of its own.
void SetText(GameObject* o, const std::string& text);
void SetText(ObjectId id, const std::string& text);

}  // namespace engine
