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
    engine::Routine WaitSeconds(double seconds, std::function<void()> action);
};

}  // namespace ui
