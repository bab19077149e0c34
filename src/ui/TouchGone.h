#pragma once
// A panel that goes away when touched, once its first second has passed, and may show a
// follow-up panel in its place (help pages, notices).

#include "engine/Component.h"

namespace ui {

class TouchGone : public engine::ComponentOf<TouchGone> {
public:
    engine::ObjectId next;  // shown when this panel is dismissed; may be empty
    bool canTouch = false;

    // The guard runs while the panel is shown; a panel hidden before its second was up starts
    // the guard again when shown, rather than staying untouchable for good.
    void OnEnable() override;
    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }
    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override { next = copyOf(next); }

private:
    engine::Routine Guard();
};

}  // namespace ui
