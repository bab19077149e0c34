#pragma once
// The material shop: the current cafe's materials in a strip, the daily discount window with its badges,
// and the re-draw of the discounted materials for berries or a rewarded video.

#include <string>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace engine {
class Button;
class Text;
}
namespace ui {
class MaterialUI;
class MyBerry;
}  // namespace ui

namespace cafe {

class CafeMng;
class MatBuy;
class MyMatsBoard;

class MatShopBoard : public engine::ComponentOf<MatShopBoard> {
public:

    engine::Atlas stuff{"img/cafe/matshop"};
    static inline const std::string prefabPath = "prefab/matshop/pages_shop";
    static constexpr int redrawPrice = 20;
    // From scene data, each by default where the material shop has it.
    engine::ObjectId panel;              // "panel": the shop, shown and hidden with the board, ".."
    ui::Ref<MatBuy> buy;                 // "buy": the buying panel, "../Buy"
    ui::Ref<ui::MyBerry> myBerry;        // "myBerry": the shop's berry counter, "../MyBerry"
    ui::Ref<MyMatsBoard> myMats;         // "myMats": the player's stock, "../MyMats"
    engine::ObjectId tuto;               // "tuto": its help panel, "../Tuto"
    engine::ObjectId noBerry;            // "noBerry": the notice that berries are short, "../NoBerry"
    engine::ObjectId content;            // "content": the strip's content, "Strip/Content"
    engine::ObjectId discount;           // "discount": the discount banner, "Discount"
    engine::ObjectId popup;              // "popup": the re-draw offer, "Discount/Popup"
    ui::Ref<engine::Button> btnYesAd;    // "btnYesAd": the re-draw for a video, "Discount/Popup/BtnYesAd"
    ui::Ref<engine::Text> discountText;  // "discountText": the window's announcement, "DiscountText"
    // The mark on the touched cell.
    engine::ObjectId check;
    std::vector<ui::Ref<ui::MaterialUI>> mats;
    float length = 0;
    float minLength = 595.5f;
    bool isClicked = false;

    MatShopBoard() = default;
    MatShopBoard(const MatShopBoard& o) : engine::ComponentOf<MatShopBoard>(o), stuff(o.stuff) {}

    void Configure(const engine::ComponentData& data) override;
    void Load();
    // The strip's cells, in order.
    std::vector<ui::MaterialUI*> Cells() const;
    bool OnClick(engine::GameObject& hit) override;
    void SetCheck(engine::GameObject& parent);
    void MoveCheck(engine::GameObject& parent);
    // Shows the discount window as the clock has it and waits for its next change.
    void SetDis();
    void SetMat(bool isDis);
    void PopUpOpen();
    void PopUpClose();
    void RefeshWithBerry();
    // Asks for a video that pays the re-draw.
    void ShowAd();
    // The watched video's re-draw.
    void RefreshWithAd();
    void Off();
    void Close();

private:
    engine::Routine WaitSeconds(double sec, std::function<void()> action);
    void ClearCells();
    engine::RoutineHandle windowRoutine;
    ui::Ref<CafeMng> cafeMng;
};

}  // namespace cafe
