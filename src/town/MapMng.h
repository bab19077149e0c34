#pragma once
// The town map of a scene: opened over the scene or in its place, it leads to every other place
// of the town, and opens the manual in the player's language.
//
// The scene's main object (`origin`) is the scene's first root other than the map's own, unless
// scene data names one. Closing the map gives the back key the mode that object's BackKeyScreen
// declares.

#include <string>

#include "engine/Component.h"

namespace game {

class InputController;
class ManualMng;

class MapMng : public engine::ComponentOf<MapMng> {
public:
    engine::ObjectId origin;
    engine::ObjectId input;  // the object carrying the scene's InputController
    engine::ObjectId myBerry;
    engine::ObjectId manual;
    engine::ObjectId manualeng;

    void ToMap();
    void ToMapWithout();
    void ToOrigin();
    void ToCafe();
    void ToFind();
    void ToMy();
    void ToParttime();
    void ToShop();
    void ToTree();
    void OpenManual();
    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override;

private:
    // The scene's main object, found the first time it is needed.
    engine::GameObject* Origin();
    InputController* Input() const;
    void Go(const std::string& scene);
    void RefreshBerry();
    // A video asked for under the map pays nothing: the screen that asked is out of sight.
    void ForgetAdRequest();
};

}  // namespace game
