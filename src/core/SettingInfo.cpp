/*
 * Changes single members of the settings record and asks the settings manager to save after each
 * change. Every setter goes through one helper, so none leaves a change unsaved.
 */
#include "core/SettingInfo.h"

#include <string_view>

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/Random.h"

namespace game {
namespace {

// T is deduced from both arguments, so the value must have exactly the member's type; hence the
// casts in SetLanguage and SetUserId.
template <class T>
void Set(T& member, T value) {
    // Assigned before Save, so that a save reading the record at once sees the new value.
    member = value;
    Singleton<SettingMng>::Instance().Save();
}

}  // namespace

// This flag runs opposite to the ones below: false means finished.
void SettingInfo::TutorialDone() { Set(isTutorial, false); }
void SettingInfo::VillaTutoDone() { Set(villaTuto, true); }
void SettingInfo::CafeTutoDone() { Set(cafeTuto, true); }
void SettingInfo::CafemainTutoDone() { Set(cafemainTuto, true); }
void SettingInfo::MatshopTutoDone() { Set(matshopTuto, true); }
void SettingInfo::BasketTutoDone() { Set(basketTuto, true); }
void SettingInfo::ShopTutoDone() { Set(shopTuto, true); }
void SettingInfo::ParttimeTutoDone() { Set(parttimeTuto, true); }
void SettingInfo::PartchooseTutoDone() { Set(partchooseTuto, true); }
void SettingInfo::SandTutoDone() { Set(sandTuto, true); }
void SettingInfo::BabyTutoDone() { Set(babyTuto, true); }
void SettingInfo::DeliTutoDone() { Set(deliTuto, true); }
void SettingInfo::SalonTutoDone() { Set(salonTuto, true); }
void SettingInfo::TreeTutoDone() { Set(treeTuto, true); }
void SettingInfo::EmployTutoDone() { Set(employTuto, true); }
void SettingInfo::ChangeFontSize(int32_t idx) { Set(fontSizeIdx, idx); }
void SettingInfo::ChangePlayMusic(bool play) { Set(playMusic, play); }
void SettingInfo::SetLanguage(game::Language value) { Set(language, static_cast<int32_t>(value)); }

// Each call draws 20 characters afresh, replaces any earlier id and returns the stored text.
std::string SettingInfo::SetUserId() {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (int i = 0; i < 20; ++i)
        id += letters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(letters.size())))];
    Set(userId, std::optional<std::string>(id));
    return id;
}

}  // namespace game
