/*
 * Prices one chosen material, lets its quantity be stepped and turns berries into stock. Init
 * comes first, Load then brings the discount state, and BuyOption starts a purchase with quantity
 * 1. Show works out the total after each of these steps and Buy charges that stored total, so a
 * change of quantity or unit price that skipped Show would be charged at the old total.
 */
#include "cafe/MatBuy.h"

#include <stdexcept>
#include <string>

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "cafe/MyMatsBoard.h"
#include "content/MaterialMng.h"
#include "core/InventoryMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

int MatBuy::UnitPrice(int catalogPrice, float fraction, bool isDis) {
    if (!isDis) return catalogPrice;
    // Adding 0.5 before the cut to int rounds to the nearest berry: 50 at a fraction of 0.25 gives
    // 37.5, which becomes 38.
    const float discounted = (1.0f - fraction) * static_cast<float>(catalogPrice);
    return static_cast<int>(discounted + 0.5f);
}

// Turns only the units digit and leaves the tens alone: 19 goes back to 10, and 9 goes to 1
// because 0 is no valid quantity.
int MatBuy::StepUp(int n) {
    const int tens = n / 10, units = n % 10;
    if (units == 9) return tens == 0 ? 1 : tens * 10;
    return n + 1;
}

// The same wheel backwards: 10 goes to 19, and 1 goes to 9 rather than to 0.
int MatBuy::StepDown(int n) {
    const int tens = n / 10, units = n % 10;
    if (units == 0 || n == 1) return tens * 10 + 9;
    return n - 1;
}

// 1 goes to 10 rather than 11, 25 goes to 35, and from 90 on the count wraps into the teens, so 95
// gives 15.
int MatBuy::StepUp10(int n) {
    if (n == 1) return 10;
    if (n < 90) return n + 10;
    return n - 80;
}

// 10 goes to 9 to stay clear of 0, 25 goes to 15, and a single digit wraps into the nineties, so 5
// gives 95.
int MatBuy::StepDown10(int n) {
    if (n == 10) return 9;
    if (n > 9) return n - 10;
    return n + 90;
}

// The entries are a tomorrow flag, an afternoon flag, the first hour, the last hour and the
// percentage: {1, 1, 2, 4, 30} announces 2~4PM tomorrow at 30%.
std::string MatBuy::DisText(const std::array<int, 5>& d, bool english) {
    std::string s;
    if (english) {
        if (d[0] == 1) s += "Tomorrow\n";
        s += std::to_string(d[2]) + "~" + std::to_string(d[3]) + (d[1] == 1 ? "PM\n" : "AM\n");
        s += std::to_string(d[4]) + "%\ndiscount";
    } else {
        if (d[0] == 1) s += "내일 ";
        s += d[1] == 1 ? "오후\n" : "오전\n";
        s += std::to_string(d[2]) + "시~" + std::to_string(d[3]) + "시\n랜덤 재료\n" + std::to_string(d[4]) + "% 할인";
    }
    return s;
}

void MatBuy::Configure(const engine::ComponentData& data) {
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    myMats = ui::RefField<MyMatsBoard>(data, "myMats", "../MyMats");
    noBerry = ui::IdField(data, "noBerry", "NoBerry");
    priceText = ui::RefField<engine::Text>(data, "priceText", "Cost");
    cntText = ui::RefField<engine::Text>(data, "cntText", "Cnt/Cnt");
}

void MatBuy::Init(engine::Text* discount) {
    discountText = discount;
    Object().SetActive(false);
    if (GameObject* notice = noBerry.Get()) notice->SetActive(false);
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
}

// A purchase already on display keeps its unit price; the new fraction counts from the next
// BuyOption.
void MatBuy::Load(float fraction, const std::array<int, 5>& description) {
    dis = fraction;
    disTime = description;
    if (engine::Text* label = discountText.Get()) label->SetText(DisText(disTime, GameState::English()));
}

void MatBuy::BuyOption(game::MaterialType material, bool isDis) {
    Object().SetActive(true);
    if (GameObject* notice = noBerry.Get()) notice->SetActive(false);
    type = material;
    auto meta = Singleton<game::MaterialMng>::Instance().Get(material);
    unitPrice = UnitPrice(meta ? meta->price : 0, dis, isDis);
    cnt = 1;
    Show();
}

void MatBuy::Show() {
    price = cnt * unitPrice;
    if (engine::Text* label = cntText.Get()) label->SetText(cnt < 10 ? "   " + std::to_string(cnt) : std::to_string(cnt));
    if (engine::Text* label = priceText.Get()) label->SetText(std::to_string(price));
}

void MatBuy::UpCnt() {
    cnt = StepUp(cnt);
    Show();
}

void MatBuy::DownCnt() {
    cnt = StepDown(cnt);
    Show();
}

void MatBuy::UpCnt10() {
    cnt = StepUp10(cnt);
    Show();
}

void MatBuy::DownCnt10() {
    cnt = StepDown10(cnt);
    Show();
}

void MatBuy::Buy() {
    if (price < 0) throw std::logic_error("invalid access: minus price");
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Sub runs only when the balance covers the price, and its own refusal ends here too, so stock
    // is added only after the berries are taken.
    if (inventory.Berry() < price || !inventory.Sub(price)) {
        if (GameObject* notice = noBerry.Get()) notice->SetActive(true);
        return;
    }
    inventory.Add(type, cnt);
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowDiff(-price);
        counter->ShowBerry();
    }
    // Must follow inventory.Add, because the stock board reads the new count from the inventory.
    if (MyMatsBoard* stock = myMats.Get()) stock->Buy(type);
}

void MatBuy::Close() {
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowNull();
    if (GameObject* notice = noBerry.Get()) notice->SetActive(false);
    Object().SetActive(false);
}

}  // namespace cafe
