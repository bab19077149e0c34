#pragma once
// The cafe scene's controller: sets the scene up, shows the cafe in use, pays the barista's earnings and
// records the closing time when the player leaves the scene or the app goes to the background. It owns
// the scene's order queue, which ends with the scene.

#include <vector>

#include "cafe/OrderMng.h"
#include "content/MenuTypes.h"
#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
}

namespace cafe {

class CafeGO;
class CustomerMng;
class EmployeeGet;
class OrderBoard;

class CafeMng : public engine::ComponentOf<CafeMng>, public game::BackKeyScreen {
public:
    // "back": the back key over the cafe opens the map over it.
    game::BackOption back = game::BackOption::MapWithout;
    // From scene data, each by default where the cafe scene has it.
    ui::Ref<ui::MyBerry> myBerry;       // "myBerry": the cafe's berry counter, "Room/MyBerry"
    ui::Ref<EmployeeGet> employeeGet;   // "employeeGet": the barista's earnings panel, "EmployeeGet"
    engine::ObjectId cafemainTuto;      // "cafemainTuto": the cafe's first help panel, "CafemainTuto"
    engine::ObjectId tutorial;          // "tutorial": the first-play tutorial panel (CafeTutorial), "Tutorial"
    ui::Ref<OrderBoard> orderBoard;     // "orderBoard": the kitchen's order display, else the scene's
    std::vector<engine::ObjectId> floorButtons;  // "floorButtons": 1F to 3F, "Hud/BtnFloor0" ...
    engine::ObjectId floorNotice;       // "floorNotice": says a floor is not built yet, "Hud/FloorNotice"
    // The cafes below this object, and the one in use.
    std::vector<ui::Ref<CafeGO>> cafeGos;
    ui::Ref<CafeGO> curCafe;

    // The controller of the cafe scene `object` is part of: an ancestor's, else the scene's.
    static CafeMng* Of(const engine::GameObject& object);
    // The same, found the first time and kept in `found` for the next times.
    static CafeMng* Of(const engine::GameObject& object, ui::Ref<CafeMng>& found);
    // The menus ordered and not yet served in this cafe, in order.
    OrderMng& Orders() { return orders; }
    // Arrivals, on this object.
    CustomerMng* Customers() const;
    // The kitchen's order display, which shows each order as it is placed.
    OrderBoard* Board();

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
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
    // Scene controls: show floor 0, 1 or 2 of the cafe in use; a floor not built yet only says so.
    void ChangeRoom(int i);
    // Whether floor i of the cafe in use is built: floor 0 always, floor n after n upgrades.
    bool FloorOpen(int i) const;
    // Shows the cafe's berry count again (after a panel that paid or charged berries closes).
    void ShowBerry();

private:
    void SaveCloseTime();
    // Each floor button shows its floor as shown, open or not built yet.
    void ShowFloorButtons();
    OrderMng orders;
    bool loaded = false;
    int shownFloor = 0;
};

}  // namespace cafe
