#pragma once
// The back-key handler of a scene: opens the town map, toggles the options panel or runs the
// scene's action, as the current `back` mode says. A held key repeats every 0.3 seconds.

#include <functional>

#include "engine/Component.h"
#include "town/BackOption.h"

namespace game {

class MapMng;

class InputController : public engine::ComponentOf<InputController> {
public:
    engine::ObjectId option;  // the options panel
    engine::ObjectId mapMng;  // the object carrying the scene's MapMng
    std::function<void()> action;
    BackOption back = BackOption::Map;
    bool isBack = false;
    bool isClick = false;

    void Update() override;
    void BackOpen();
    void OpenMap();
    void OpenMapWithout();
    void OpenOption();
    void OpenMapWithAction();
    void OpenAction();
    // The options panel's continue button.
    void Keep();
    // The options panel's quit button.
    void Exit();
    // A hidden handler forgets a press in progress, so the key works again when it is shown.
    void OnDisable() override { isClick = false; }
    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override;

private:
    MapMng* Map() const;
    engine::Routine ClearClickAfter(double seconds);
};

}  // namespace game
