#pragma once
// The material shop's buying panel: a quantity from 1 to 99, the total price, and the purchase.

#include <array>

#include "content/MenuTypes.h"
#include "engine/Component.h"

namespace engine {
class Text;
}
namespace ui {
class MyBerry;
}

namespace cafe {

class MatBuy : public engine::ComponentOf<MatBuy> {
public:
    std::array<int, 5> disTime{};
    ui::MyBerry* myBerry = nullptr;
    game::MaterialType type = game::MaterialType::Bean;
    engine::Text* discountText = nullptr;
    engine::GameObject* noBerry = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* cntText = nullptr;
    float dis = 0;
    int cnt = 1;
    int price = 0;
    int unitPrice = 0;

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
