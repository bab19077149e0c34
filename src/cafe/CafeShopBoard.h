#pragma once
// The cafe choice: the three cafes with their signs (open, closed, for sale), buying one on the purchase
// panel and moving the cafe scene to an owned one.

#include <array>
#include <memory>

#include "content/Cafe.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
}

namespace cafe {

class CafeMng;

class CafeShopBoard : public engine::ComponentOf<CafeShopBoard> {
public:
    engine::Atlas stuffs{"img/cafe/shop"};
    // From scene data, each by default where the cafe shop has it.
    ui::Ref<ui::MyBerry> myBerry;             // "myBerry": the panel's berry counter, "../MyBerry"
    engine::ObjectId bill;                    // "bill": the purchase panel, "Bill" (with "Stuff" and "Cost")
    std::array<engine::ObjectId, 3> signs;    // "Cafe0Sign", "Cafe1Sign", "Cafe2Sign", each with a "Label"
    engine::ObjectId noBerry;                 // "noBerry": the berries are short, "NoBerry"
    std::array<bool, 3> has{};                // the player owns cafe 0, 1, 2
    std::shared_ptr<game::Cafe> cafe;         // the catalogue cafe on the purchase panel

    void Configure(const engine::ComponentData& data) override;
    // Shows the panel with its signs as the store has them.
    void Load();
    void SetImages();
    // A sign's touch: an owned cafe opens in the scene and the panel closes; another goes on the purchase panel.
    void DoorOpen(int cafe);
    // Pays for the cafe on the purchase panel. The scene stays on the cafe it shows.
    void Buy();
    void Later();
    void NoBerryClose();
    void Close();

private:
    void SetSign(int sign, const char* look);
    ui::Ref<CafeMng> cafeMng;
};

}  // namespace cafe
