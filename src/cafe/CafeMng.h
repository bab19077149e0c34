#pragma once
// The cafe scene's controller: sets the scene up, shows the cafe in use, pays the barista's earnings and
// records the closing time when the player leaves the scene or the app goes to the background. It owns
// the scene's order queue, which ends with the scene.

#include <vector>

#include "cafe/OrderMng.h"
#include "content/MenuTypes.h"
#include "engine/Component.h"
#include "ui/Ref.h"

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

    // The controller of the cafe scene `object` is part of: an ancestor's, else the scene's.
    static CafeMng* Of(const engine::GameObject& object);
    // The same, found the first time and kept in `found` for the next times.
    static CafeMng* Of(const engine::GameObject& object, ui::Ref<CafeMng>& found);
    // The menus ordered and not yet served in this cafe, in order.
    OrderMng& Orders() { return orders; }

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
    OrderMng orders;
    bool loaded = false;
};

}  // namespace cafe
