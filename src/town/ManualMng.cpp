/*
 * Shows one child of `contents` at a time, with prevPage remembering which. ManualOn, ToNext and
 * ToPrev all go through ToPage, the one place that changes prevPage. Closing hides the page but
 * keeps its number.
 */
#include "town/ManualMng.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace game {

int ManualMng::PageCount() const {
    engine::GameObject* c = contents.Get();
    return c ? c->ChildCount() : 0;
}

void ManualMng::ManualOn() {
    Object().SetActive(true);
    ToPage(0);
}

void ManualMng::ToPage(int page) {
    engine::GameObject* c = contents.Get();
    if (!c || page < 0 || page >= c->ChildCount()) return;
    // Hiding comes before showing, so that turning to the page already shown leaves it visible.
    if (engine::GameObject* shown = c->Child(prevPage)) shown->SetActive(false);
    prevPage = page;
    c->Child(page)->SetActive(true);
}

void ManualMng::ToNext() {
    const int n = PageCount();
    if (n > 0) ToPage((prevPage + 1) % n);
}

void ManualMng::ToPrev() {
    const int n = PageCount();
    // Adding n keeps the left side from going negative: from page 0 of 5, (0 - 1 + 5) % 5 gives 4,
    // the last page.
    if (n > 0) ToPage((prevPage - 1 + n) % n);
}

void ManualMng::ManualOff() {
    engine::GameObject* c = contents.Get();
    if (prevPage < 0 || !c) return;
    if (engine::GameObject* shown = c->Child(prevPage)) shown->SetActive(false);
    Object().SetActive(false);
}

void ManualMng::Configure(const engine::ComponentData& data) {
    if (engine::GameObject* o = data.Object("contents")) contents = o->Id();
}

}  // namespace game
