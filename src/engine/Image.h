#pragma once
// A picture filling its object's rectangle: a sprite by resource path, tinted by a colour. Images
// take the pointer unless told not to, transparent ones included (whole-panel touch areas).

#include <string>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {

class Image : public ComponentOf<Image> {
public:
    const std::string& Sprite() const { return sprite; }
    void SetSprite(const std::string& path) { sprite = path; }
    void SetSprite(const Atlas& atlas, const std::string& name) { sprite = atlas.Get(name); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    void SetTakesHits(bool takes) { hits = takes; }
    bool TakesHits() const override { return hits; }
    // Keeps the sprite's proportions inside the rectangle.
    void SetPreserveAspect(bool keep) { preserveAspect = keep; }
    bool PreservesAspect() const { return preserveAspect; }
    // Whether nothing behind it shows through: a plain box of a solid colour, or a picture marked
    // as having no transparent pixel (scene data "opaque": true).
    bool IsOpaque() const { return color.a == 255 && (sprite.empty() || opaquePicture); }
    // Sizes the rectangle to the sprite's own size (an SVG's declared size); false when unknown.
    bool SetNativeSize();

    void Draw(Canvas& canvas) override;
    void Configure(const ComponentData& data) override;

private:
    std::string sprite;
    Color color = Color::White();
    bool hits = true;
    bool preserveAspect = false;
    bool opaquePicture = false;
};

// Sets the picture of the object `id` names; nothing when it names none or has no image.
void SetSprite(ObjectId id, const std::string& path);

}  // namespace engine
