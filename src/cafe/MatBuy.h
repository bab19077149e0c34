#pragma once
// The material shop's buying panel: a quantity from 1 to 99, the total price, and the purchase.

#include <array>

#include "content/MenuTypes.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace engine {
class Text;
}
namespace ui {
class MyBerry;
}

namespace cafe {

class MyMatsBoard;

class MatBuy : public engine::ComponentOf<MatBuy> {
public:
    std::array<int, 5> disTime{};
    // From scene data, each by default where the material shop has it.
    ui::Ref<ui::MyBerry> myBerry;     // "myBerry": the shop's berry counter, "../MyBerry"
    ui::Ref<MyMatsBoard> myMats;      // "myMats": the player's stock, "../MyMats"
    engine::ObjectId noBerry;         // "noBerry": the notice that berries are short, "NoBerry"
    ui::Ref<engine::Text> priceText;  // "priceText": the total price, "Cost"
    ui::Ref<engine::Text> cntText;    // "cntText": the quantity, "Cnt/Cnt"
    // The shop's announcement of the discount window, given by the shop.
    ui::Ref<engine::Text> discountText;
    game::MaterialType type = game::MaterialType::Bean;
    float dis = 0;
    int cnt = 1;
    int price = 0;
    int unitPrice = 0;

    void Configure(const engine::ComponentData& data) override;
    void Init(engine::Text* discount);
    void Load(float fraction, const std::array<int, 5>& description);
    void BuyOption(game::MaterialType material, bool isDis);
    void UpCnt();
    void DownCnt();
    void UpCnt10();
    void DownCnt10();
    void Buy();
    void Close();

    // The price of one unit: with the badge, the price less the discount, halves rounded up.
    static int UnitPrice(int catalogPrice, float fraction, bool isDis);
    static int StepUp(int n);
    static int StepDown(int n);
    static int StepUp10(int n);
    static int StepDown10(int n);
    // The shop's announcement of the window, in the settings' language.
    static std::string DisText(const std::array<int, 5>& description, bool english);

private:
    void Show();
};

}  // namespace cafe
