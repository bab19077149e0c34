/*
 * Runs a sorting game: numbered parcels slide down a column, and the lowest one must be sent to
 * the truck with its number. Init, or the help panel's button, calls StartGame, whose routine
 * slides the level banner through, shows the trucks and loads the parcels. The boxes queue and the
 * column's children describe the same parcels, joined by clearCnt, the index of the lowest one
 * left. ClickTruck clears from the bottom, and an emptied level sends the trucks off and starts
 * the next. Update loses the game when a parcel reaches kBottom; winning and losing both finish in
 * End.
 */
#include "parttime/DeliveryBoard.h"

#include "base/Singleton.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "town/InputController.h"
#include "ui/Movement.h"
#include "ui/Ref.h"
#include "ui/SceneField.h"

namespace parttime {

using engine::GameObject;
using game::Singleton;

namespace {

// Looks the board up at each call instead of holding a pointer, so a back-key action that outlives
// the board does nothing.
std::function<void()> OnBoard(ui::Ref<DeliveryBoard> board, void (DeliveryBoard::*step)()) {
    return [board, step] {
        if (DeliveryBoard* b = board.Get()) (b->*step)();
    };
}

}  // namespace

JobGameResult DeliveryBoard::FailResult(int level) {
    static constexpr int kItems[] = {0, 1, 1, 2, 2, 2, 2, 3};
    static constexpr int kBerry[] = {15, 15, 20, 20, 25, 30, 35, 36};
    // Keeps the index inside both tables: level 4 pays 2 items and 25 berries, and level 9 pays
    // like level 7, 3 items and 36 berries.
    const int l = level < 0 ? 0 : level > 7 ? 7 : level;
    return {game::Parttime::Delivery, false, kItems[l], kBerry[l]};
}

void DeliveryBoard::Configure(const engine::ComponentData& data) {
    if (data.Has("stuffs")) stuffs = engine::Atlas(data.String("stuffs", stuffs.Folder()));
    boxPath = data.String("boxPath", boxPath);
    box = ui::IdField(data, "box", "Box");
    levelG = ui::IdField(data, "levelG", "Level");
    trucks[0] = ui::IdField(data, "truck1", "Trucks/Truck1");
    trucks[1] = ui::IdField(data, "truck2", "Trucks/Truck2");
    trucks[2] = ui::IdField(data, "truck3", "Trucks/Truck3");
    pause = ui::IdField(data, "pause", "Pause");
    block = ui::IdField(data, "block", "Block");
    btns = ui::IdField(data, "btns", "Btns");
    tuto = ui::IdField(data, "tuto", "Tuto");
    // By default this sits beside the board, not under it, so it can still show after End hides
    // the board.
    gameDone = ui::IdField(data, "gameDone", "../GameDone");
    if (data.Has("input"))
        if (GameObject* o = data.Object("input")) input = o->Id();
}

game::InputController* DeliveryBoard::Input() const {
    // A configured object is the final answer, even when it has no InputController; the scene is
    // searched only if the object is unset or gone.
    if (GameObject* o = input.Get()) return o->GetComponent<game::InputController>();
    return engine::World::Get().FindFirst<game::InputController>(true);
}

void DeliveryBoard::Init() {
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<DeliveryBoard>(this), &DeliveryBoard::Pause);
    level = 0;
    isPause = false;
    Show(gameDone, false);
    Show(pause, false);
    Show(block, false);
    Show(tuto, false);
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // With the help already seen the game starts at once. Otherwise nothing starts until the
    // panel's button calls Tuto, though the help counts as seen from the moment it is shown.
    if (setting.DeliTuto()) {
        StartGame();
        return;
    }
    Show(tuto, true);
    Show(levelG, false);
    setting.DeliTutoDone();
}

void DeliveryBoard::Tuto() {
    Show(tuto, false);
    Show(levelG, true);
    StartGame();
}

void DeliveryBoard::InitValue() {
    // Only the queue is emptied. clearCnt and needClear run on through the levels, because cleared
    // parcels remain in the column as hidden children and the index must keep counting past them.
    boxes.clear();
    GameObject* banner = levelG.Get();
    if (!banner) return;
    const bool english = Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    if (GameObject* label = banner->Find("LevelText"))
        if (auto* t = label->GetComponent<engine::Text>())
            t->SetText(english ? "Level " + std::to_string(level + 1) : std::to_string(level + 1) + " 단 계");
    // Puts the banner back at its starting point on the left, since the last level's intro left it
    // at 1540.
    banner->SetLocalPosition(engine::Vec2{-1000, banner->LocalPosition().y});
}

void DeliveryBoard::StartGame() {
    // TruckGone calls this after the last level too. By then level is maxlevel + 1, so no new
    // level begins and GameSuccess ends the game.
    if (level > maxlevel) return;
    InitValue();
    StartRoutine(DeliveryStart());
}

engine::Routine DeliveryBoard::DeliveryStart() {
    GameObject* banner = levelG.Get();
    auto* move = banner ? banner->GetComponent<ui::Movement>() : nullptr;
    if (!move) {
        engine::Log::Error("delivery game: the level banner has no Movement");
        co_return;
    }
    const float y = banner->LocalPosition().y;
    const bool in = co_await move->MoveTo({0, y}, 2);
    // A move that reports false ends the intro here, before any parcel is loaded.
    if (!in) co_return;
    co_await engine::WaitSeconds(1.5);
    const bool out = co_await move->MoveTo({1540, y}, 1.5f);
    if (!out) co_return;
    // TruckGone hid the trucks at the end of the previous level; they return just before the
    // parcels.
    for (engine::ObjectId t : trucks) Show(t, true);
    SetButtons(true);
    LoadBoxes();
}

void DeliveryBoard::LoadBoxes() {
    GameObject* column = box.Get();
    if (!column) return;
    const int n = ParcelsOf(level);
    const float v = SpeedOf(level);
    engine::World& world = engine::World::Get();
    for (int j = 0; j < n; ++j) {
        const int t = engine::Random::Range(1, 4);
        // The number joins the queue in the same order as the parcel joins the column, bottom
        // first, so the front of the queue belongs to the child at clearCnt.
        boxes.push_back(t);
        GameObject* parcel = world.Instantiate(boxPath + std::to_string(t), column);
        if (!parcel) {
            // A parcel that cannot be made still needs a place in the column, or the counts part.
            parcel = world.CreateObject("Box" + std::to_string(t), column);
        }
        auto* move = parcel->GetComponent<ui::Movement>();
        if (!move) move = parcel->AddComponent<ui::Movement>();
        parcel->SetLocalPosition(engine::Vec2{0, kSpacing * static_cast<float>(j)});
        endPos = {parcel->LocalPosition().x, kBottom};
        // The last value is the level's speed divided by the drop to kBottom, so it shrinks with
        // height: at speed 100, drops of 500 and 1000 give 0.2 and 0.1.
        move->MoveStart(parcel->LocalPosition(), endPos, {}, v / (parcel->LocalPosition().y - kBottom));
        // Pausing does not stop the intro routine, so parcels can be made under the pause panel
        // and must then start paused.
        if (isPause) move->Pause();
    }
    // Added, not set: if 10 parcels were cleared before and 12 are loaded now, the goal is 22 and
    // the lowest new parcel is child 10.
    needClear += n;
}

void DeliveryBoard::Update() {
    // Equal counts mean no parcel is in play, as during the intro and while the trucks leave. A
    // result already set keeps the game from being lost again.
    if (isPause || clearCnt == needClear || result) return;
    GameObject* column = box.Get();
    GameObject* lowest = column ? column->Child(clearCnt) : nullptr;
    if (lowest && lowest->LocalPosition().y <= kBottom) FailGame();
}

void DeliveryBoard::ClickTruck(int truck) {
    // Between levels the queue is empty, so a tap then is neither right nor wrong.
    if (boxes.empty()) return;
    if (truck != boxes.front()) {
        StartRoutine(BlockRoutine());
        return;
    }
    // Hidden instead of destroyed: removing the child would shift the others down, and clearCnt
    // would skip a parcel.
    if (GameObject* column = box.Get())
        if (GameObject* parcel = column->Child(clearCnt)) parcel->SetActive(false);
    boxes.pop_front();
    clearCnt += 1;
    if (clearCnt == needClear) SuccessLevel();
}

void DeliveryBoard::SetButtons(bool on) {
    if (GameObject* holder = btns.Get())
        for (engine::Button* b : holder->GetComponentsInChildren<engine::Button>(true)) b->SetInteractable(on);
}

// The price of a wrong truck: half a second without buttons while the parcels keep sliding.
engine::Routine DeliveryBoard::BlockRoutine() {
    SetButtons(false);
    Show(block, true);
    co_await engine::WaitSeconds(0.5);
    Show(block, false);
    SetButtons(true);
}

void DeliveryBoard::TruckSprites(const char* suffix) {
    for (size_t i = 0; i < trucks.size(); ++i)
        if (GameObject* t = trucks[i].Get())
            if (auto* image = t->GetComponent<engine::Image>()) image->SetSprite(stuffs, "truck" + std::to_string(i + 1) + suffix);
}

void DeliveryBoard::SuccessLevel() {
    StartRoutine(TruckGone());
    // The last level is recognised before level is raised. TruckGone waits before it calls
    // StartGame, so it finds the raised number.
    if (level == maxlevel) SuccessGame();
    level += 1;
}

void DeliveryBoard::SuccessGame() { StartRoutine(GameSuccess()); }

engine::Routine DeliveryBoard::TruckGone() {
    SetButtons(false);
    // Two blinks at 0.3 seconds a look, 1.2 seconds in all, ending on the plain picture that the
    // trucks wear when they return.
    for (const char* look : {"s", "", "s", ""}) {
        TruckSprites(look);
        co_await engine::WaitSeconds(0.3);
    }
    engine::World& world = engine::World::Get();
    std::array<ui::Movement*, 3> moves{};
    for (size_t i = 0; i < trucks.size(); ++i) {
        GameObject* truck = trucks[i].Get();
        if (!truck) continue;
        // Copies drive off in place of the trucks, which keep their positions and need only be
        // shown again for the next level.
        GameObject* copy = world.Instantiate(*truck, truck->Parent());
        copy->SetLocalPosition(truck->LocalPosition());
        truck->SetActive(false);
        if (auto* image = copy->GetComponent<engine::Image>()) image->SetSprite(stuffs, "truck" + std::to_string(i + 1) + "d");
        moves[i] = copy->GetComponent<ui::Movement>();
        if (!moves[i]) moves[i] = copy->AddComponent<ui::Movement>();
    }
    if (!moves[2]) co_return;
    for (size_t i = 0; i < 2; ++i)
        if (moves[i]) {
            const engine::Vec2 from = moves[i]->Object().LocalPosition();
            moves[i]->MoveStart(from, {kTruckOff, from.y}, {}, 1);
        }
    GameObject& last = moves[2]->Object();
    // Ids are kept over the wait and looked up again afterwards. Only the third truck's move is
    // awaited; the other two run beside it.
    const engine::ObjectId copies[] = {moves[0] ? moves[0]->Object().Id() : engine::ObjectId{},
                                       moves[1] ? moves[1]->Object().Id() : engine::ObjectId{}, last.Id()};
    const bool gone = co_await moves[2]->MoveTo({kTruckOff, last.LocalPosition().y}, 1);
    if (!gone) co_return;
    for (engine::ObjectId c : copies) Show(c, false);
    StartGame();
}

engine::Routine DeliveryBoard::GameSuccess() {
    co_await engine::WaitSeconds(3);
    // Paused before the trucks are back, the won game ends once the player plays on, not under the
    // pause panel.
    while (isPause) co_await engine::NextFrame();
    End({game::Parttime::Delivery, true, 3, 40});
}

void DeliveryBoard::FailGame() { End(FailResult(level)); }

void DeliveryBoard::End(const JobGameResult& r) {
    // The first result stands; a later call can neither replace it nor open the end panel again.
    if (result) return;
    result = r;
    Object().SetActive(false);
    JobGameEnd::Show(gameDone, r, "택배가 끝까지 내려가 버렸어요!", "A parcel reached the end of the belt!");
}

void DeliveryBoard::Pause() {
    // The flag holds Update and GameSuccess, which pausing the parcels' movements would not reach.
    isPause = true;
    Show(pause, true);
    if (GameObject* column = box.Get())
        for (ui::Movement* m : column->GetComponentsInChildren<ui::Movement>(true)) m->Pause();
    // The back key now resumes the game; Play gives it back to Pause, so repeated presses switch
    // between the two.
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<DeliveryBoard>(this), &DeliveryBoard::Play);
}

void DeliveryBoard::Play() {
    isPause = false;
    Show(pause, false);
    if (GameObject* column = box.Get())
        for (ui::Movement* m : column->GetComponentsInChildren<ui::Movement>(true)) m->Play();
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<DeliveryBoard>(this), &DeliveryBoard::Pause);
}

void DeliveryBoard::ToParttime() {
    // The job's friend is cleared before the scene changes, so the part-time screen opens with
    // nobody recorded on this delivery.
    Singleton<game::ParttimeDataMng>::Instance().Value().ChangeDeliveryFrd(std::nullopt);
    engine::World::Get().LoadScene("parttime_scene");
}

}  // namespace parttime
