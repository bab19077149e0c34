#pragma once
// The berry counter of a scene: child 0 shows the wallet (at most 99999), child 1 the last change for a second.

#include <functional>

#include "engine/Component.h"

namespace ui {

class MyBerry : public engine::ComponentOf<MyBerry> {
public:
    void ShowBerry();
    // "+15", "-20" or "0", cleared one second later (a later change does not cancel an earlier clearing).
    void ShowDiff(int berry);
    void ShowNull();
    // Shown again (the map hid the screen within the second): a change still on the counter is cleared a
    // second later, its first clearing having ended with the hiding.
    void OnEnable() override;
    engine::Routine WaitSeconds(double seconds, std::function<void()> action);
};

}  // namespace ui
