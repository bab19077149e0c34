#pragma once
// The player's settings (language, music, story font size), the anonymous user id, and one flag per
// one-time tutorial. Every change is written to the settings file before it returns.

#include <cstdint>
#include <optional>
#include <string>

#include "base/VersionSave.h"
#include "core/Language.h"

namespace game {

struct SettingInfo : VersionSave {
    // True from the first start until the villa tutorial begins; the other flags: that tutorial was shown.
    bool isTutorial = true;
    bool villaTuto = false;
    bool cafeTuto = false;
    bool cafemainTuto = false;
    bool matshopTuto = false;
    bool basketTuto = false;
    bool shopTuto = false;
    bool parttimeTuto = false;
    bool partchooseTuto = false;
    bool sandTuto = false;
    bool babyTuto = false;
    bool deliTuto = false;
    bool salonTuto = false;
    bool treeTuto = false;
    bool employTuto = false;
    int32_t fontSizeIdx = 0;
    bool playMusic = true;
    int32_t language = 0;  // a game::Language: 0 not settled yet, 1 Korean, 2 English
    std::optional<std::string> userId;

    bool IsTutorial() const { return isTutorial; }
    bool VillaTuto() const { return villaTuto; }
    bool CafeTuto() const { return cafeTuto; }
    bool CafemainTuto() const { return cafemainTuto; }
    bool MatshopTuto() const { return matshopTuto; }
    bool BasketTuto() const { return basketTuto; }
    bool ShopTuto() const { return shopTuto; }
    bool ParttimeTuto() const { return parttimeTuto; }
    bool PartchooseTuto() const { return partchooseTuto; }
    bool SandTuto() const { return sandTuto; }
    bool BabyTuto() const { return babyTuto; }
    bool DeliTuto() const { return deliTuto; }
    bool SalonTuto() const { return salonTuto; }
    bool TreeTuto() const { return treeTuto; }
    bool EmployTuto() const { return employTuto; }
    int32_t FontSizeIdx() const { return fontSizeIdx; }
    bool PlayMusic() const { return playMusic; }
    game::Language Language() const { return static_cast<game::Language>(language); }
    const std::optional<std::string>& UserId() const { return userId; }

    void TutorialDone();
    void VillaTutoDone();
    void CafeTutoDone();
    void CafemainTutoDone();
    void MatshopTutoDone();
    void BasketTutoDone();
    void ShopTutoDone();
    void ParttimeTutoDone();
    void PartchooseTutoDone();
    void SandTutoDone();
    void BabyTutoDone();
    void DeliTutoDone();
    void SalonTutoDone();
    void TreeTutoDone();
    void EmployTutoDone();
    void ChangeFontSize(int32_t idx);
    void ChangePlayMusic(bool play);
    void SetLanguage(game::Language value);
    // A new id of 20 letters and digits, stored and returned.
    std::string SetUserId();
};

}  // namespace game
