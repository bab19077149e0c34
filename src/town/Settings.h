#pragma once
// The settings screen: music on or off, and the interface language, re-labelling every text on
// screen at once.

#include "core/Language.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class Settings : public engine::ComponentOf<Settings> {
public:
    void SoundOff();
    void SoundOn();
    void SetLanEng();
    void SetLanKor();
    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    // Every labelled text of the loaded scene, hidden ones too, reads its text again.
    void AllChange();
    // Shows which music and language buttons are chosen.
    void OnEnable() override { ShowChoices(); }

private:
    void SetLanguage(Language language);
    void ShowChoices();
};

}  // namespace game
