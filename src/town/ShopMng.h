#pragma once
// The item shop: the random box (200 berries, five a day, one in ten a friend's trace item, otherwise
// a status item) and the free berries for a video once an hour, with the wait counted down on its button.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "town/BackKeyScreen.h"
#include "ui/LanguageListener.h"
#include "ui/Ref.h"

namespace engine {
class Button;
}
namespace game {
struct ItemMeta;
}
namespace ui {
class MyBerry;
class StarShow;
}  // namespace ui

namespace game {

class ShopMng : public engine::ComponentOf<ShopMng>, public BackKeyScreen, public ui::LanguageListener {
public:
    static constexpr int kBoxPrice = 200;
    // "back": what the back key does over the shop.
    BackOption back = BackOption::Map;
    // From scene data, each by default where the shop scene has it.
    engine::ObjectId eventBox;       // "eventBox": the box's button, "EventBox" (children "Text", "Box", "Prize", "NotEnough", "Button")
    ui::Ref<ui::StarShow> starShow1; // "starShow1": the star level, "StarShow"
    ui::Ref<ui::MyBerry> myBerry;    // "myBerry": the berry counter, "MyBerry"
    engine::ObjectId tuto;           // "tuto": the shop's help, "Tuto"
    engine::ObjectId adPopup;        // "adPopup": the video gift's offer, "AdPopup"
    ui::Ref<engine::Button> adButton;  // "adButton": its confirm button with a "Label", "AdPopup/BtnYes"

    // The wait as the button shows it: minutes and seconds, two digits each, a started second counting whole.
    static std::string Countdown(engine::TimeSpan left);
    // The box's prize: nine times in ten a status item, otherwise a friend's trace item; true for the latter.
    static std::shared_ptr<const ItemMeta> DrawPrize(bool& friendItem);

    BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;
    // Shown again after the map hid the shop: an open gift offer takes up its wait again.
    void OnEnable() override;
    // The box as today's count allows: ready to open, or closed for the day.
    void EventBoxSet();
    // Opens the box: refused when today's five are used or the berries are short.
    void GetEvent();
    // Opens the video gift's offer.
    void OpenAd();
    void SetAd();
    void ShowAd();
    void PopupClose();
    // Writes the box's words and the video gift's button again in the language just chosen.
    void LanguageChanged() override;

private:
    engine::Routine CountDown();
    // Puts the gift's state on its button a frame later, once the frame's own label updates are done.
    engine::Routine SetAdNextFrame();
    // Shows the box's words in the player's language and keeps both for a change of language.
    void SetBoxText(const std::string& korean, const std::string& english);
    void SetAdLabel(const std::string& text);
    bool prizeShown = false;
    std::string boxKorean, boxEnglish;
    engine::RoutineHandle countdown;
};

}  // namespace game
