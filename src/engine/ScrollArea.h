#pragma once
// A viewport that clips its content and moves it when dragged, within the content's bounds.
// The content is the child named "Content" unless scene data names another.

#include "engine/Component.h"

namespace engine {

class ScrollArea : public ComponentOf<ScrollArea> {
public:
    // The moving content, or null.
    GameObject* Content() const;
    void SetContent(GameObject* content);
    void SetDirections(bool h, bool v) {
        horizontal = h;
        vertical = v;
    }
    // Brings the content back inside the viewport (after code resized or moved it).
    void Clamp();

    bool TakesHits() const override { return true; }
    bool ClipsChildren() const override { return true; }
    bool OnBeginDrag(Vec2 screenPos) override;
    void OnDrag(Vec2 screenPos) override;
    void Awake() override;
    void Configure(const ComponentData& data) override;
    void RemapObjects(const std::function<ObjectId(ObjectId)>& copyOf) override { content = copyOf(content); }

private:
    ObjectId content;
    bool horizontal = false, vertical = true;
    Vec2 last;
};

}  // namespace engine
