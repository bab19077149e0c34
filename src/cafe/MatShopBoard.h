#pragma once
// The material shop: the current cafe's materials in a strip, the daily discount window with its badges,
// and the re-draw of the discounted materials for berries or a rewarded video.

#include <string>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "services/RewardReceiver.h"

namespace engine {
class Button;
}
namespace ui {
class MaterialUI;
class MyBerry;
}  // namespace ui

namespace cafe {

class CafeMng;
class MatBuy;

class MatShopBoard : public engine::ComponentOf<MatShopBoard>, public services::RewardReceiver {
public:
    static constexpr int kVideoCode = 2;  // the ad controller's reward code for this shop

    engine::Atlas stuff{"img/cafe/matshop"};
    static inline const std::string prefabPath = "prefab/matshop/pages_shop";
    static constexpr int redrawPrice = 20;
    ui::MyBerry* myBerry = nullptr;
    CafeMng* cafeMng = nullptr;
    MatBuy* buy = nullptr;
    engine::GameObject* content = nullptr;
    engine::Button* btnYesAd = nullptr;
    engine::GameObject* check = nullptr;
    engine::GameObject* discount = nullptr;
    std::vector<ui::MaterialUI*> mats;
    float length = 0;
    float minLength = 595.5f;
    bool isClicked = false;

    MatShopBoard() = default;
    MatShopBoard(const MatShopBoard& o) : engine::ComponentOf<MatShopBoard>(o), stuff(o.stuff) {}

    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SetCheck(engine::GameObject& parent);
    void MoveCheck(engine::GameObject& parent);
    void SetDis(engine::GameObject* g);
    void SetMat(bool isDis);
    void PopUpOpen();
    void PopUpClose();
    void RefeshWithBerry();
    void ShowAd();
    void RefreshWithAd();
    // The watched video's re-draw.
    void OnVideoRewarded(int where, int berries) override;
    void Off();
    void Close();

private:
    engine::Routine WaitSeconds(double sec, std::function<void()> action);
    engine::RoutineHandle windowRoutine;
};

}  // namespace cafe
