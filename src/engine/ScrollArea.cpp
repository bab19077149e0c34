/*
 * Drags a content object inside a viewport and pulls it back when a gap would open at an edge.
 * Each drag step adds the pointer's movement since the previous step to the anchored position, on
 * the enabled axes, and Clamp then corrects the result by comparing world rectangles. The content
 * is kept as an id and looked up on use, so dragging and clamping do nothing when the lookup gives
 * null.
 */
#include "engine/ScrollArea.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* ScrollArea::Content() const { return content.Get(); }

void ScrollArea::SetContent(GameObject* c) { content = c ? c->Id() : ObjectId{}; }

void ScrollArea::Awake() {
    // Content set earlier is kept; the child search is only the fallback.
    if (!content) SetContent(Object().Find("Content"));
}

bool ScrollArea::OnBeginDrag(Vec2 screenPos) {
    last = screenPos;
    return true;
}

void ScrollArea::OnDrag(Vec2 screenPos) {
    GameObject* c = Content();
    if (!c) return;
    const Vec2 d = screenPos - last;
    last = screenPos;
    Vec2 p = c->AnchoredPos();
    if (horizontal) p.x += d.x;
    if (vertical) p.y += d.y;
    c->SetAnchoredPos(p);
    Clamp();
}

void ScrollArea::Clamp() {
    GameObject* c = Content();
    if (!c) return;
    const Rect view = Object().WorldRect();
    const Rect r = c->WorldRect();
    Vec2 shift;
    if (horizontal) {
        if (r.w <= view.w || r.x > view.x) shift.x = view.x - r.x;  // short content stays at the left edge
        else if (r.x + r.w < view.x + view.w) shift.x = view.x + view.w - (r.x + r.w);
    }
    // The top edge is y + h. With a view from 0 to 100 and content from -150 to 50, the top is 50
    // short, so the shift is +50.
    if (vertical) {
        const float top = r.y + r.h, viewTop = view.y + view.h;
        if (r.h <= view.h || top < viewTop) shift.y = viewTop - top;  // short content stays at the top
        else if (r.y > view.y) shift.y = view.y - r.y;
    }
    c->SetAnchoredPos(c->AnchoredPos() + shift);
}

void ScrollArea::Configure(const ComponentData& data) {
    horizontal = data.Bool("horizontal", horizontal);
    vertical = data.Bool("vertical", vertical);
    if (data.Has("content")) SetContent(data.Object("content"));
}

}  // namespace engine
