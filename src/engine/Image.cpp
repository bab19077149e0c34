/*
 * Draws a tinted sprite in its object's rectangle and reads its settings from component data. Draw
 * works the placement out afresh from the object's transform on each call, so moving or resizing
 * the object needs no notice to the image.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace engine {

bool Image::SetNativeSize() {
    auto size = Resources::NativeSize(sprite);
    if (!size) {
        Resources::ReportMissing("sprite", sprite);
        return false;
    }
    Object().SetSize(*size);
    return true;
}

void Image::Draw(Canvas& canvas) {
    Color c = color;
    // The tint goes on a local copy; the stored colour is intact when the button becomes
    // interactable again.
    if (auto* button = Object().GetComponent<Button>(); button && !button->Interactable()) c = Button::DisabledTint(c);
    if (c.a == 0) return;
    const GameObject& o = Object();
    const Affine m = o.LocalToWorld();
    const Rect local = o.LocalRect();
    const Vec2 centre = m.Apply(local.Center());
    const Vec2 scale = m.Scale();
    Vec2 size{local.w * scale.x, local.h * scale.y};
    if (preserveAspect && !sprite.empty())
        if (auto native = Resources::NativeSize(sprite); native && native->x > 0 && native->y > 0) {
            // The smaller ratio fits both sides: a 50x50 sprite in a 200x100 box gives min(4, 2) =
            // 2, so it draws at 100x100 around the same centre.
            const float k = std::min(size.x / native->x, size.y / native->y);
            size = {native->x * k, native->y * k};
        }
    canvas.DrawImage({sprite, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, c, m.RotationDeg()});
}

void Image::Configure(const ComponentData& data) {
    sprite = data.String("sprite", sprite);
    if (!sprite.empty() && !Resources::FindImage(sprite)) data.Error("sprite", "no picture at '" + sprite + "'");
    color = data.Colour("color", color);
    hits = data.Bool("hits", hits);
    preserveAspect = data.Bool("preserveAspect", preserveAspect);
    opaquePicture = data.Bool("opaque", opaquePicture);
    // Comes last because it measures the sprite read above.
    if (data.Bool("nativeSize", false)) SetNativeSize();
}

void SetSprite(ObjectId id, const std::string& path) {
    if (GameObject* o = id.Get())
        if (auto* image = o->GetComponent<Image>()) image->SetSprite(path);
}

}  // namespace engine
