#pragma once
// The cafe scene's controller: sets the scene up, shows the cafe in use, pays the barista's earnings and
// records the closing time when the player leaves the scene or the app goes to the background.

#include <vector>

#include "content/MenuTypes.h"
#include "engine/Component.h"

namespace ui {
class MyBerry;
}

namespace cafe {

class CafeGO;
class CustomerMng;

class CafeMng : public engine::ComponentOf<CafeMng> {
public:
    CustomerMng* customerMng = nullptr;
    engine::GameObject* employeeGet = nullptr;
    std::vector<CafeGO*> cafeGos;
    ui::MyBerry* myBerry = nullptr;
    engine::GameObject* cafemainTuto = nullptr;
    engine::GameObject* tutorial = nullptr;
    CafeGO* curCafe = nullptr;

    void Awake() override;
    void Start() override { Load(); }
    void OnDisable() override { SaveCloseTime(); }
    void OnAppPause(bool paused) override {
        if (paused) SaveCloseTime();
    }
    void OnAppQuit() override { SaveCloseTime(); }

    void Load();
    void UpdateCafeGO(game::CafeType cafeType);
    void CheckGet();
    void OnClickUpgrade();
    // Scene controls: show floor 0, 1 or 2 of the cafe in use.
    void ChangeRoom(int i);

private:
    void SaveCloseTime();
    bool loaded = false;
};

}  // namespace cafe
