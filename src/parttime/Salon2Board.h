#pragma once
// The salon's washing station: a dyed customer gets an optional hair band, a shower, shampoo, a
// rinse and the towel, then goes back to the chair for the final dry. Out-of-turn taps cost a life
// at the chair.

#include <functional>
#include <memory>
#include <string>

#include "core/Friend.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace parttime {

class SalonBoard;

class Salon2Board : public engine::ComponentOf<Salon2Board> {
public:
    // The washing steps, in order.
    enum Step { kBand = 0, kShower = 1, kShampoo = 2, kRinse = 3, kTowel = 4, kDone = 5 };
    static constexpr double kAnimSeconds = 0.15;
    static constexpr double kStepPause = 0.3;
    static constexpr float kShowerTilt = 30;

    engine::Atlas stuffs;
    engine::Atlas friendCu;
    engine::ObjectId cu;      // "Cu2": the customer at the basin
    engine::ObjectId order;   // "Order2": the customer's bubble
    engine::ObjectId info;    // "Info": the hint panel
    engine::ObjectId todoImg; // "Info/Todo": its progress picture
    engine::ObjectId hintImg; // "Info/Hint": its hint picture
    engine::ObjectId shower, water, band, bubble, tower1, tower2;
    ui::Ref<SalonBoard> salon;  // "salon": the chair, "../Salon"

    int process = kShower;
    int cntWater = 0, cntBubble = 0, cntTower = 0;
    bool clicked = false;  // the shower or the shampoo is running

    void Configure(const engine::ComponentData& data) override;

    void Init();
    // Shows the station for `customer`, dyed in the colour of `colour`.
    void StartJob(const std::shared_ptr<game::Friend>& customer, char colour);
    void SetCu(const std::shared_ptr<game::Friend>& customer, char colour);
    void SetOrder();
    void ChangeOrder(const std::string& bubbleSprite);
    void SetInfoImage(const std::string& sprite);
    void SetInActive();
    void Fail();
    // Buttons.
    void ClickBand();
    void CntWater();
    void CntBubble();
    void ClickTower();
    void Salon();

    void SetProgress(int frame);
    void ShowInfo(const std::string& hint);

private:
    void After(double seconds, std::function<void()> action);
    engine::Routine WaitThen(double seconds, std::function<void()> action);
    engine::Routine WaterActiveRoutine();
    engine::Routine BubbleActiveRoutine();
};

}  // namespace parttime
