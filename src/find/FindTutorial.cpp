/*
 * Hides the touched step and shows the sibling page its number leads to, if the parent has one;
 * the touch is reported as handled even when nothing moves.
 */
#include "find/FindTutorial.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace find {

bool FindTutorial::OnClick(engine::GameObject&) {
    engine::GameObject* tuto = Object().Parent();
    const int next = process == 0 ? 1 : process == 2 ? 3 : -1;
    if (process != 0 && process != 2 && process != 4) return true;
    Object().SetActive(false);
    if (tuto && next >= 0 && next < tuto->ChildCount()) tuto->Child(next)->SetActive(true);
    return true;
}

void FindTutorial::Configure(const engine::ComponentData& data) { process = data.Int("process", process); }

}  // namespace find
