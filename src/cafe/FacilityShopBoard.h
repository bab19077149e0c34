#pragma once
// The facility shop: a floor's furniture and decorations of the cafe in use, to buy or to put in place and
// take away (one of a group's variants at a time), the floor tabs, and the upgrade that opens the next floor.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/FacilityInfo.h"
#include "content/MenuTypes.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class FacilityUI;
class MyBerry;
}  // namespace ui

namespace cafe {

class CafeMng;

class FacilityShopBoard : public engine::ComponentOf<FacilityShopBoard> {
public:
    // The offer templates, by language: not owned, owned and away, owned and in place.
    std::string buyPath, usePath, usedPath;
    // From scene data, each by default where the facility shop has it.
    ui::Ref<ui::MyBerry> myBerry;   // "myBerry": the panel's berry counter, "../MyBerry"
    engine::ObjectId content;       // "content": the list's scrolling content, "List/Content"
    engine::ObjectId bill;          // "bill": the purchase panel, "Bill"
    engine::ObjectId need;          // "need": the floor below must be opened first, "Need"
    engine::ObjectId upgradeObj;    // "upgradeObj": the floor upgrade offer, "Upgrade" (with "Num" and "Cost")
    engine::ObjectId noBerry;       // "noBerry": the berries are short, "NoBerry"
    std::array<engine::ObjectId, 3> btnAble, btnDisable;  // the floor tabs "Floor/0a" ... "Floor/2d"

    std::shared_ptr<game::FacilityInfo> facility;  // the offer on the purchase panel
    game::CafeType cafeType = game::CafeType::Cafe0;
    static constexpr float minLength = 1578.1f;
    static constexpr float contentWidth = 973.9f;
    static constexpr float columnX = 510;
    static constexpr float rowGap = 50;
    float length = 0;
    bool buy = true;
    int floor = 0;
    int upgradeFloor = 0;
    bool up = true;
    int upgrade = 0;
    std::vector<ui::Ref<ui::FacilityUI>> facilities;

    void Configure(const engine::ComponentData& data) override;
    // Opens the shop on the ground floor of the cafe in use.
    void Init();
    // The offers of `floor`, or its upgrade offer (the next floor), or "Need" (a floor further up).
    void Load(int floor);
    // A floor tab: that floor's offers with its tab selected, or the upgrade offer or notice of a floor not open.
    void ShowFloor(int floor);
    // An offer's purchase panel.
    void Buy(const std::shared_ptr<game::FacilityInfo>& info);
    void Yes();
    void No();
    // Pays for the offer on the panel when the choice is yes, and puts it in place.
    void Submit();
    // Puts an owned facility in place (taking its group's other variant away) or takes it away.
    void Use(const std::shared_ptr<game::FacilityInfo>& info);
    void Upgrade();
    void Later();
    void SetFloorBtn(int f, bool active);
    void BtnNoBerryClose();
    void CloseNeed();
    void Close();
    // The offers shown, in list order.
    std::vector<ui::FacilityUI*> Offers() const;

private:
    void ShowChoice();
    void Refresh();
    ui::Ref<CafeMng> cafeMng;
};

}  // namespace cafe
