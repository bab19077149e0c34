/*
 * Plays the wash as a chain of steps held in process, from the optional band to the towel.
 * StartJob resets the counters and picks the first step; the button methods compare process with
 * their own step, charge a life at the chair when it differs, and otherwise count taps and move
 * process on. Later pictures come through After and the two animation routines. Salon closes the
 * station and gives the customer back to SalonBoard.
 */
#include "parttime/Salon2Board.h"

#include <algorithm>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonPictures.h"
#include "ui/SceneField.h"

namespace parttime {
namespace {

constexpr float kHintBox = 190;

}  // namespace

void Salon2Board::Configure(const engine::ComponentData& data) {
    stuffs = engine::Atlas(data.String("stuffs", SalonPictures::kStuffFolder));
    friendCu = engine::Atlas(data.String("friendCu", SalonPictures::kFriendFolder));
    cu = ui::IdField(data, "cu", "Cu2");
    order = ui::IdField(data, "order", "Order2");
    info = ui::IdField(data, "info", "Info");
    todoImg = ui::IdField(data, "todoImg", "Info/Todo");
    hintImg = ui::IdField(data, "hintImg", "Info/Hint");
    shower = ui::IdField(data, "shower", "Shower");
    water = ui::IdField(data, "water", "Water");
    band = ui::IdField(data, "band", "Band");
    bubble = ui::IdField(data, "bubble", "Bubble");
    tower1 = ui::IdField(data, "tower1", "Tower1");
    tower2 = ui::IdField(data, "tower2", "Tower2");
    salon = ui::RefField<SalonBoard>(data, "salon", "../Salon");
}

void Salon2Board::Init() {
    Object().SetActive(false);
    SetInActive();
}

void Salon2Board::SetInActive() {
    for (engine::ObjectId id : {info, water, band, bubble, tower1, tower2}) Show(id, false);
}

void Salon2Board::StartJob(const std::shared_ptr<game::Friend>& customer, char colour) {
    Object().SetActive(true);
    process = kShower;
    cntWater = cntBubble = cntTower = 0;
    // A routine stopped before its end would leave this true, and the shower and shampoo would
    // ignore their taps.
    clicked = false;
    // A wash cut short at the last visit leaves nothing behind.
    SetInActive();
    if (engine::GameObject* head = shower.Get()) head->SetRotationZ(0);
    SetCu(customer, colour);
    SetOrder();
}

void Salon2Board::SetCu(const std::shared_ptr<game::Friend>& customer, char colour) {
    if (customer) SetSprite(cu, friendCu.Get(SalonPictures::Dyed(customer->type, colour)));
}

void Salon2Board::SetOrder() {
    // Range leaves out its upper bound, so 0, 1 and 2 are possible and one customer in three wants
    // the band. The others keep the kShower that StartJob set.
    if (engine::Random::Range(0, 3) != 0) {
        Show(order, false);
        ShowInfo("shower");
    } else {
        // The customer asks for a hair band first.
        ChangeOrder("B");
        process = kBand;
    }
}

void Salon2Board::ChangeOrder(const std::string& bubbleSprite) {
    SetSprite(order, stuffs.Get(bubbleSprite));
    Show(order, true);
}

void Salon2Board::SetInfoImage(const std::string& sprite) {
    engine::GameObject* hint = hintImg.Get();
    if (!hint) return;
    auto* image = hint->GetComponent<engine::Image>();
    if (!image) return;
    image->SetSprite(sprite);
    // Fits the picture into a 190 square with its proportions kept: 380 by 190 becomes 190 by 95.
    // Without a native size the full square is used.
    engine::Vec2 size{kHintBox, kHintBox};
    if (image->SetNativeSize()) {
        const engine::Vec2 own = hint->SizeDelta();
        const float longer = std::max(own.x, own.y);
        if (longer > 0) size = {own.x * kHintBox / longer, own.y * kHintBox / longer};
    }
    hint->SetSize(size);
}

void Salon2Board::SetProgress(int frame) { SetSprite(todoImg, stuffs.Get(std::to_string(frame))); }

void Salon2Board::ShowInfo(const std::string& hint) {
    Show(info, true);
    SetProgress(0);
    SetInfoImage(stuffs.Get(hint));
}

void Salon2Board::Fail() {
    if (SalonBoard* chair = salon.Get()) chair->Fail();
}

void Salon2Board::After(double seconds, std::function<void()> action) { StartRoutine(WaitThen(seconds, std::move(action))); }

engine::Routine Salon2Board::WaitThen(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

void Salon2Board::ClickBand() {
    if (process != kBand) {
        Fail();
        return;
    }
    Show(band, true);
    process = kShower;
    ShowInfo("shower");
    Show(order, false);
}

// Serves both the shower and the rinse. The step is checked before clicked, so a wrong tap costs a
// life even during an animation, while a right one is just ignored. Three taps show frames 3, 6
// and 9.
void Salon2Board::CntWater() {
    if (process != kShower && process != kRinse) {
        Fail();
        return;
    }
    Show(bubble, false);
    if (clicked) return;
    SetProgress(3 * cntWater + 3);
    ++cntWater;
    if (cntWater == 3) {
        // The step moves on at once, from kShower to kShampoo or from kRinse to kTowel, so a
        // fourth tap is already out of turn; the next hint waits 0.3 seconds.
        ++process;
        After(kStepPause, [this] {
            cntWater = 0;
            if (process == kShampoo) ShowInfo("shampoo");
            else if (process == kTowel) ShowInfo("tower");
        });
    }
    StartRoutine(WaterActiveRoutine());
}

engine::Routine Salon2Board::WaterActiveRoutine() {
    clicked = true;
    engine::GameObject* head = shower.Get();
    if (head) head->SetRotationZ(head->RotationZ() + kShowerTilt);
    Show(water, true);
    co_await engine::WaitSeconds(kAnimSeconds);
    // Looked up again because the object may be gone after the wait. The tilt is taken back by the
    // same 30 degrees.
    if (head = shower.Get(); head) head->SetRotationZ(head->RotationZ() - kShowerTilt);
    Show(water, false);
    clicked = false;
}

void Salon2Board::CntBubble() {
    if (process != kShampoo || cntBubble == 3) {
        Fail();
        return;
    }
    if (clicked) return;
    SetProgress(3 * cntBubble + 3);
    ++cntBubble;
    if (cntBubble == 3) {
        cntBubble = 0;
        process = kRinse;
        // The foam stays on until the first rinse.
        Show(bubble, true);
        // The third tap skips BubbleActiveRoutine, whose end would hide the foam; CntWater removes
        // it.
        After(kStepPause, [this] { ShowInfo("shower"); });
        return;
    }
    StartRoutine(BubbleActiveRoutine());
}

engine::Routine Salon2Board::BubbleActiveRoutine() {
    clicked = true;
    Show(bubble, true);
    co_await engine::WaitSeconds(kAnimSeconds);
    Show(bubble, false);
    clicked = false;
}

void Salon2Board::ClickTower() {
    if (process != kTowel || cntTower == 6) {
        Fail();
        return;
    }
    const int before = cntTower;
    ++cntTower;
    // Integer division spreads six taps over nine frames: 2, 3, 5, 6, 8, 9.
    SetProgress((3 * before + 4) / 2);
    Show(tower1, cntTower % 2 == 1);
    Show(tower2, cntTower % 2 == 0);
    if (cntTower == 6) {
        process = kDone;
        After(kStepPause, [this] {
            Show(info, false);
            ChangeOrder("D");
        });
    }
}

void Salon2Board::Salon() {
    // An early tap here costs nothing.
    if (process < kDone) return;
    Show(band, false);
    Show(tower2, false);
    Show(order, false);
    Object().SetActive(false);
    if (SalonBoard* chair = salon.Get()) {
        chair->PlaceLives(false);
        // The chair must be active before ChangeOrder, which restarts the worker's walk; MoveMe
        // gives up at once on an inactive worker.
        chair->Object().SetActive(true);
        chair->ChangeOrder(SalonOrder::kFinalDry);
    }
}

}  // namespace parttime
