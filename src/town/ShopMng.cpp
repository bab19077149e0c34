/*
 * Runs the random box and the hourly video gift, two separate flows that share the berry counter.
 * EventBoxSet puts the box in its open or closed state, GetEvent takes payment and shows the
 * prize, and `prizeShown` blocks another opening until EventBoxSet runs again. For the gift, SetAd
 * alone decides the button's state: OpenAd, the end of a countdown and the frame-delayed routine
 * all lead to it. The daily count and the gift's hour are kept by TimeMng and asked for anew each
 * time.
 */
#include "town/ShopMng.h"

#include <cstdio>

#include "base/Singleton.h"
#include "content/PathBuilder.h"
#include "core/BootSequence.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"
#include "ui/StarShow.h"

namespace game {
namespace {

using engine::GameObject;

bool English() { return Singleton<SettingMng>::Instance().CurrentLanguage() == Language::English; }

TimeInfo& Time() { return Singleton<TimeMng>::Instance().Value(); }

// The gift is ready once the hour is over; at the very end of the hour too, so that the countdown,
// which ends when nothing is left, never finds the gift still waiting and starts over at once.
bool GiftReady() { return Time().CheckShopAdTime() || Time().RemainShopAdTime().ticks <= 0; }

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

GameObject* Child(engine::ObjectId parent, const char* name) {
    GameObject* o = parent.Get();
    return o ? o->Find(name) : nullptr;
}

}  // namespace

std::string ShopMng::Countdown(engine::TimeSpan left) {
    constexpr int64_t second = engine::TimeSpan::TicksPerSecond;
    // Rounds up to whole seconds: 59.2 seconds left becomes 60 and shows as "01:00", while zero or
    // less shows as "00:00". The minutes are cut to their last two digits, so the text stays five
    // characters long.
    const int64_t whole = left.ticks <= 0 ? 0 : (left.ticks + second - 1) / second;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(whole / 60 % 100), static_cast<int>(whole % 60));
    return text;
}

std::shared_ptr<const ItemMeta> ShopMng::DrawPrize(bool& friendItem) {
    const ItemMng& items = Singleton<ItemMng>::Instance();
    // The upper bound is exclusive, so one value of ten, 0, means a friend's item. The result may
    // be null, which GetEvent handles.
    friendItem = engine::Random::Range(0, 10) == 0;
    return friendItem ? items.RandomCharItem() : items.RandomStatItem();
}

void ShopMng::Configure(const engine::ComponentData& data) {
    ReadBackOption(data, back);
    eventBox = ui::IdField(data, "eventBox", "EventBox");
    starShow1 = ui::RefField<ui::StarShow>(data, "starShow1", "StarShow");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "MyBerry");
    tuto = ui::IdField(data, "tuto", "Tuto");
    adPopup = ui::IdField(data, "adPopup", "AdPopup");
    adButton = ui::RefField<engine::Button>(data, "adButton", "AdPopup/BtnYes");
}

void ShopMng::Awake() {
    // Started straight from the map the records are there; a shop opened on its own (tests, the bot) reads them.
    if (Singleton<SettingMng>::Instance().IsLoaded()) BootSequence::InitCatalogues();
    else BootSequence::Run();
}

void ShopMng::Start() {
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Store);
    auto& setting = Singleton<SettingMng>::Instance().Value();
    // The help counts as seen as soon as it is shown, not when the player closes it.
    if (!setting.ShopTuto()) {
        Show(tuto.Get(), true);
        setting.ShopTutoDone();
    }
    EventBoxSet();
    if (ui::StarShow* stars = starShow1.Get()) stars->Init();
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
}

void ShopMng::SetBoxText(const std::string& korean, const std::string& english) {
    // Both wordings are kept, so LanguageChanged can write the box again without knowing which
    // state it is in.
    boxKorean = korean;
    boxEnglish = english;
    const std::string& text = English() ? english : korean;
    if (auto* label = Child(eventBox, "Text") ? Child(eventBox, "Text")->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ShopMng::EventBoxSet() {
    GameObject* box = eventBox.Get();
    if (!box) return;
    // Lifts the block GetEvent set, and the lines below undo everything it showed: the box picture
    // returns if another opening is allowed, while the prize, its button and the shortage notice
    // are hidden.
    prizeShown = false;
    const bool can = Time().CanEvent();
    if (auto* button = box->GetComponent<engine::Button>()) button->SetInteractable(can);
    if (can) SetBoxText("랜덤 상자\n200베리", "Random Box\n200Berry");
    else SetBoxText("오늘은 더\n할 수 없어요", "Can't do this anymore today.");
    Show(box->Find("Box"), can);
    Show(box->Find("Prize"), false);
    Show(box->Find("Button"), false);
    Show(box->Find("NotEnough"), false);
}

void ShopMng::GetEvent() {
    GameObject* box = eventBox.Get();
    // A prize on show is taken first (its button sets the box up again).
    if (!box || prizeShown) return;
    // Five a day: a sixth opening is refused, and counting it cannot lift the limit.
    if (!Time().CanEvent()) {
        EventBoxSet();
        return;
    }
    Inventory& inventory = Singleton<InventoryMng>::Instance().Value();
    // Sub is check and payment in one: when it returns false the player gets the notice, and the
    // day's count is untouched because it is raised only further down.
    if (!inventory.Sub(kBoxPrice)) {
        Show(box->Find("NotEnough"), true);
        return;
    }
    services::AnalyticsMng::Record("open_box");
    Time().ChangeEventTime();
    prizeShown = true;
    // The box cannot be pressed while its prize is on show; EventBoxSet enables it again if the
    // day's limit allows.
    if (auto* button = box->GetComponent<engine::Button>()) button->SetInteractable(false);
    Show(box->Find("Box"), false);
    Show(box->Find("Button"), true);
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        // The counter shows the new balance together with the change, here -200.
        counter->ShowDiff(-kBoxPrice);
    }
    bool friendItem = false;
    const auto prize = DrawPrize(friendItem);
    if (!prize) {
        engine::Log::Error("shop_scene: the item catalogue has no prize to give");
        SetBoxText("아쉽지만\n이거라도...", "It's not much but here...");
        return;
    }
    GameObject* picture = box->Find("Prize");
    Show(picture, true);
    // The item's image lies one level below "Prize"; if either object is absent, the prize is
    // still added to the inventory below.
    GameObject* itemPicture = picture ? picture->Find("Item") : nullptr;
    if (auto* image = itemPicture ? itemPicture->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(PathBuilder::BuildPath(friendItem ? ItemOption::friend_ : ItemOption::stat, prize->type));
    if (friendItem) SetBoxText("당첨!", "Winner!");
    else SetBoxText("아쉽지만\n이거라도...", "It's not much but here...");
    inventory.Add(prize->type, 1);
}

void ShopMng::OpenAd() {
    Show(adPopup.Get(), true);
    SetAd();
}

void ShopMng::SetAdLabel(const std::string& text) {
    engine::Button* button = adButton.Get();
    GameObject* label = button ? button->Object().Find("Label") : nullptr;
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void ShopMng::LanguageChanged() {
    // Both texts are empty until the box is first set up, and then there is nothing to rewrite.
    if (!boxKorean.empty() || !boxEnglish.empty()) SetBoxText(boxKorean, boxEnglish);
    // During the wait the label holds only digits, which need no translation, so just the ready
    // word is written again.
    if (GiftReady()) SetAdLabel(English() ? "Yes" : "네");
}

void ShopMng::SetAd() {
    engine::Button* button = adButton.Get();
    if (!button) return;
    // A running countdown is stopped before the state is decided; otherwise two of them would
    // write the same label and each would call SetAd at its end.
    if (countdown) StopRoutine(countdown);
    countdown = {};
    const bool ready = GiftReady();
    button->SetInteractable(ready);
    if (auto* image = button->Object().GetComponent<engine::Image>()) image->SetSprite(ready ? "img/ui/btn_yes" : "img/ui/btn_plain_off");
    if (ready) SetAdLabel(English() ? "Yes" : "네");
    else countdown = StartRoutine(CountDown());
}

engine::Routine ShopMng::CountDown() {
    engine::TimeSpan left = Time().RemainShopAdTime();
    while (left.ticks > 0) {
        SetAdLabel(Countdown(left));
        co_await engine::WaitSeconds(1);
        left = left - engine::TimeSpan::FromSeconds(1);
    }
    SetAd();
}

void ShopMng::ShowAd() {
    services::AdMng* ads = services::AdMng::Find();
    // Readiness is asked again at the press, apart from the button's own state, so a video is
    // requested only when the gift is due.
    if (!ads || !GiftReady()) return;
    // The handler only displays the reward: it redraws the balance and shows the amount it is
    // handed, and adds nothing to the inventory itself.
    ads->ShowRewardAd(services::AdMng::kBerries, Object().Id(), [this](int, int berries) {
        if (ui::MyBerry* counter = myBerry.Get()) {
            counter->ShowBerry();
            counter->ShowDiff(berries);
        }
        // The ad controller restarts the hour once this handler returns: the wait is shown a frame later.
        StartRoutine(SetAdNextFrame());
    });
}

void ShopMng::OnEnable() {
    // The wait died with the hiding, and the button's label reads its own word back as it is shown.
    GameObject* popup = adPopup.Get();
    // The popup's own active flag tells whether the offer was left open, even though the whole
    // shop was hidden around it.
    if (popup && popup->ActiveSelf()) StartRoutine(SetAdNextFrame());
}

engine::Routine ShopMng::SetAdNextFrame() {
    co_await engine::NextFrame();
    SetAd();
}

void ShopMng::PopupClose() {
    // Ends the countdown and any pending SetAdNextFrame, so neither writes to the closed popup.
    // OpenAd starts the wait afresh through SetAd.
    StopAllRoutines();
    Show(adPopup.Get(), false);
}

}  // namespace game
