/*
 * Runs the salon game at the chair, one customer after another against a clock. StartJob seats a
 * customer with a random order; the tap methods cut, dye and dry, and CheckDone moves the order on
 * to the wash at Salon2Board or ends the customer's turn. StartJobRoutine then seats the next or
 * wins the game, while Fail and TimeRoutine lead to FailGame; both endings go through EndGame. The
 * flags inPlay, isPause and gameOver decide whether the clock may run, and serial ties delayed
 * actions to the customer they were meant for.
 */
#include "parttime/SalonBoard.h"

#include <algorithm>
#include <vector>

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/GameDone.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonPictures.h"
#include "town/InputController.h"
#include "ui/Movement.h"
#include "ui/SceneField.h"

namespace parttime {
namespace {

using game::Singleton;

constexpr engine::Vec2 kWalkLeft{-207, 140}, kWalkRight{147, 140};
constexpr float kWalkSpeed = 0.3f;
constexpr double kWalkTurn = 4;
constexpr double kWindSeconds = 0.2;
constexpr float kLivesAtChair = 713, kLivesAtStation = 883;
constexpr float kHintBox = 190;

}  // namespace

void SalonBoard::Configure(const engine::ComponentData& data) {
    stuffs = engine::Atlas(data.String("stuffs", SalonPictures::kStuffFolder));
    friendAtlas = engine::Atlas(data.String("friend", SalonPictures::kFriendFolder));
    input = ui::RefField<game::InputController>(data, "input", "../../Map");
    // With the default paths, objects under ../ sit beside the chair and stay visible when it is
    // hidden, which is why EndGame hides the lives and the clock itself.
    gameDone = ui::IdField(data, "gameDone", "../GameDone");
    pause = ui::IdField(data, "pause", "../Pause");
    title = ui::IdField(data, "title", "Title");
    info = ui::IdField(data, "info", "Info");
    todoImg = ui::IdField(data, "todoImg", "Info/Todo");
    me = ui::IdField(data, "me", "Me");
    cu = ui::IdField(data, "cu", "Cu");
    order = ui::IdField(data, "order", "Order");
    mirror = ui::IdField(data, "mirror", "Mirror");
    hit = ui::IdField(data, "hit", "../Hit");
    time = ui::IdField(data, "time", "../Time/Down");
    wind = ui::IdField(data, "wind", "Wind");
    dry[0] = ui::IdField(data, "dry1", "Dry1");
    dry[1] = ui::IdField(data, "dry2", "Dry2");
    dry[2] = ui::IdField(data, "dry3", "Dry3");
    tuto1 = ui::IdField(data, "tuto1", "Tuto1");
    tuto2 = ui::IdField(data, "tuto2", "Tuto2");
    salon2 = ui::RefField<Salon2Board>(data, "salon2", "../Salon2");
}

void SalonBoard::SetBackAction(void (SalonBoard::*action)()) {
    game::InputController* in = input.Get();
    if (!in) return;
    // The controller keeps the action, so it holds a Ref and does nothing once the board is gone.
    ui::Ref<SalonBoard> self(this);
    in->action = [self, action] {
        if (SalonBoard* board = self.Get()) (board->*action)();
    };
    in->back = game::BackOption::OnlyAction;
}

void SalonBoard::Init() {
    SetBackAction(&SalonBoard::Pause);
    failCnt = kLives;
    gameCnt = 0;
    Show(gameDone, false);
    Show(pause, false);
    Show(mirror, false);
    Show(wind, false);
    Show(info, false);
    SetInActive();
    PlaceLives(false);
    SetSprite(hit, stuffs.Get("hit" + std::to_string(failCnt)));
    // SetMe comes before the customer is picked on both paths, as SetCu leaves out the worker's
    // type.
    if (Singleton<game::SettingMng>::Instance().Value().SalonTuto()) {
        Show(tuto1, false);
        Show(tuto2, false);
        StartRoutine(ShowTitle());
        SetMe();
        StartJob();
        return;
    }
    // The first visit: an example customer and order under the two help pages.
    Show(tuto1, true);
    Show(tuto2, false);
    Show(title, false);
    SetMe();
    SetCu();
    SetOrder();
}

void SalonBoard::Tuto1() {
    Show(tuto2, true);
    Show(tuto1, false);
    ChangeOrder(SalonOrder::kWash);
    // Recorded on leaving the first page, so a player who quits on the second does not see the
    // help again.
    Singleton<game::SettingMng>::Instance().Value().SalonTutoDone();
}

void SalonBoard::Tuto2() {
    Show(tuto2, false);
    Show(title, true);
    HideHint();
    StartRoutine(ShowTitle());
    StartJob();
}

engine::Routine SalonBoard::ShowTitle() {
    co_await engine::WaitSeconds(kTitleSeconds);
    Show(title, false);
    StopRoutine(moveMeRoutine);
    moveMeRoutine = StartRoutine(MoveMe());
    // A quick player can finish the first customer under the title; loadNxt is then set, and the
    // clock stays off until StartJob seats the next.
    inPlay = !loadNxt && !gameOver;
    StartClock();
}

engine::Routine SalonBoard::MoveMe() {
    engine::GameObject* worker = me.Get();
    auto* walk = worker && worker->ActiveInHierarchy() ? worker->GetComponent<ui::Movement>() : nullptr;
    if (!walk) co_return;
    bool toRight = true;
    // Runs until stopped, so callers stop the old moveMeRoutine before starting another. It turns
    // after 4 seconds whether or not the walk has arrived.
    while (true) {
        walk->MoveStart(toRight ? kWalkLeft : kWalkRight, toRight ? kWalkRight : kWalkLeft, {}, kWalkSpeed);
        co_await engine::WaitSeconds(kWalkTurn);
        toRight = !toRight;
    }
}

// Without a worker the game still runs; SetCu then has nobody to leave out.
void SalonBoard::SetMe() {
    meInfo = Singleton<game::ParttimeDataMng>::Instance().Value().SalonFrd();
    if (!meInfo) {
        engine::Log::Warning("salon_scene: no friend works at the salon; the chair has no worker");
        Show(me, false);
        return;
    }
    SetSprite(me, friendAtlas.Get(SalonPictures::Worker(meInfo->type)));
}

void SalonBoard::StartJob() {
    loadNxt = false;
    clicked = false;
    timeCnt = kSeconds;
    // Reset before SetCu, which picks the hair picture by cut.
    cut = 3;
    cutCnt = 0;
    cntDry = 0;
    color = 0;
    SetInActive();
    Show(mirror, false);
    // Delayed actions of the previous customer carry the old number and are dropped from here on.
    ++serial;
    SetCu();
    SetOrder();
    ShowTime();
    if (gameCnt != 0) {
        // The first customer's clock waits for the title; the others' start as they sit down.
        inPlay = true;
        StartClock();
    }
}

void SalonBoard::SetCu() {
    // Any friend of the star level but the one at work, each as likely.
    const game::StarInfo& star = Singleton<game::StoreMng>::Instance().Value().Star();
    const auto& catalogue = Singleton<game::FriendMng>::Instance();
    std::vector<std::shared_ptr<game::Friend>> guests;
    for (int i = 0; i < star.CharCnt(); ++i)
        if (auto f = catalogue.Get(star.CharAt(i)); f && (!meInfo || f->type != meInfo->type)) guests.push_back(f);
    if (guests.empty()) {
        engine::Log::Warning("salon_scene: the star level has no friend but the one at work; any other friend comes in");
        for (const auto& f : catalogue.Value())
            if (!meInfo || f->type != meInfo->type) guests.push_back(f);
    }
    if (guests.empty()) return;
    cuInfo = guests[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(guests.size())))];
    ChangeCu();
    if (engine::GameObject* c = cu.Get())
        if (engine::GameObject* cape = c->Child(0))
            if (auto* image = cape->GetComponent<engine::Image>()) image->SetSprite(friendAtlas.Get(SalonPictures::Cape(cuInfo->type)));
}

void SalonBoard::ChangeCu() {
    if (cuInfo) SetSprite(cu, friendAtlas.Get(SalonPictures::Hair(cuInfo->type, cut)));
}

void SalonBoard::SetOrder() {
    job = SalonOrder::kOrders[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SalonOrder::kOrders.size())))];
    jobPrev = 0;
    SetSprite(order, stuffs.Get(std::string("S") + job));
    ShowInfo("scissors");
}

void SalonBoard::ChangeOrder(char next) {
    SetInActive();
    // When CheckDone orders the wash, this keeps the dye letter that Salon2 passes to the station.
    jobPrev = job;
    job = next;
    if (job == SalonOrder::kFinalDry) {
        StopRoutine(moveMeRoutine);
        moveMeRoutine = StartRoutine(MoveMe());
        ShowInfo("dryer");
        // Back from the wash, the customer wears the colour the mirror showed.
        if (cuInfo && SalonOrder::LetterOf(color)) SetSprite(cu, friendAtlas.Get(SalonPictures::Dyed(cuInfo->type, SalonOrder::LetterOf(color))));
    }
    SetSprite(order, stuffs.Get(std::string("S") + job));
}

void SalonBoard::SetMirror() {
    if (!cuInfo) return;
    SetSprite(mirror, friendAtlas.Get(SalonPictures::Dyed(cuInfo->type, SalonOrder::LetterOf(color))));
    Show(mirror, true);
}

// For the two dry orders the call itself means the customer is finished; CntDryer makes it at the
// third puff. A dye order moves on once the mixed colour matches its letter, so a half-mixed one
// stays as it is.
void SalonBoard::CheckDone() {
    if (job == SalonOrder::kCutAndDry || job == SalonOrder::kFinalDry) {
        // The customer is finished: their clock stops, so it cannot run out while the next one comes in.
        inPlay = false;
        // inPlay is already false, so Play cannot start the clock again after a pause.
        StopClock();
        StartRoutine(StartJobRoutine());
    } else if (SalonOrder::LetterOf(color) == job) {
        ChangeOrder(SalonOrder::kWash);
    }
}

engine::Routine SalonBoard::StartJobRoutine() {
    co_await engine::WaitSeconds(1);
    // Counted after the wait, so a game lost within that second does not include this customer in
    // ItemsForLoss.
    ++gameCnt;
    if (gameCnt >= kCustomers) {
        // Set ahead of the two-second wait, during which Fail and FailGame then do nothing.
        gameSuccess = true;
        StartRoutine(GameSuccess());
    } else {
        StartJob();
    }
}

engine::Routine SalonBoard::GameSuccess() {
    co_await engine::WaitSeconds(2);
    // A last customer who leaves during a pause ends the game only once the player plays on, so the
    // result never opens under the pause panel.
    while (isPause) co_await engine::NextFrame();
    // Another ending may have come first; the result is shown once.
    if (gameOver) co_return;
    gameOver = true;
    inPlay = false;
    if (Salon2Board* station = salon2.Get()) station->Object().SetActive(false);
    Object().SetActive(false);
    EndGame(true, 3);
}

void SalonBoard::SuccessGame() {
    gameSuccess = true;
    StartRoutine(GameSuccess());
}

engine::GameObject* SalonBoard::Hint() const {
    engine::GameObject* panel = info.Get();
    return panel ? panel->Find("Hint") : nullptr;
}

void SalonBoard::SetInfoImage(const std::string& sprite) {
    engine::GameObject* panel = info.Get();
    if (!panel) return;
    engine::GameObject* hint = Hint();
    if (!hint) {
        // Built at the first hint and reused afterwards. It takes no hits, so taps pass through to
        // what lies beneath.
        hint = engine::World::Get().CreateObject("Hint", panel);
        hint->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        hint->SetPivot({0.5f, 0.5f});
        hint->SetLocalPosition(engine::Vec2{140, 130});
        hint->SetLocalScale({1, 1, 1});
        hint->AddComponent<engine::Image>()->SetTakesHits(false);
    }
    hint->SetActive(true);
    auto* image = hint->GetComponent<engine::Image>();
    image->SetSprite(sprite);
    // The longer side becomes 190, so small pictures grow too: 100 by 50 becomes 190 by 95.
    engine::Vec2 size{kHintBox, kHintBox};
    if (image->SetNativeSize()) {
        const engine::Vec2 own = hint->SizeDelta();
        const float longer = std::max(own.x, own.y);
        if (longer > 0) size = {own.x * kHintBox / longer, own.y * kHintBox / longer};
    }
    hint->SetSize(size);
}

void SalonBoard::HideHint() {
    // The hint picture is kept for the next hint; hidden, it is as good as gone.
    if (engine::GameObject* hint = Hint()) hint->SetActive(false);
}

void SalonBoard::SetProgress(int frame) { SetSprite(todoImg, stuffs.Get(std::to_string(frame))); }

void SalonBoard::ShowInfo(const std::string& hint) {
    Show(info, true);
    SetProgress(0);
    SetInfoImage(stuffs.Get(hint));
}

void SalonBoard::SetInActive() {
    for (engine::ObjectId d : dry) Show(d, false);
}

void SalonBoard::PlaceLives(bool atStation) {
    if (engine::GameObject* lives = hit.Get()) {
        const engine::Vec2 p = lives->LocalPosition();
        lives->SetLocalPosition(engine::Vec2{p.x, atStation ? kLivesAtStation : kLivesAtChair});
    }
}

// Passes the serial of the moment of the call. If StartJob has raised it from 4 to 5 by the time
// the wait ends, the action is skipped.
void SalonBoard::After(double seconds, std::function<void()> action) { StartRoutine(WaitThen(seconds, serial, std::move(action))); }

engine::Routine SalonBoard::WaitThen(double seconds, int forCustomer, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    if (serial == forCustomer) action();
}

void SalonBoard::CntCut() {
    if (cut == 0) {
        Fail();
        return;
    }
    // Nine taps show frames 1 to 9: the first has cut 3 and cutCnt 0, giving 0 - 9 + 10 = 1; the
    // last has cut 1 and cutCnt 2, giving 2 - 3 + 10 = 9.
    SetProgress(cutCnt - 3 * cut + 10);
    ++cutCnt;
    if (cutCnt < 3) return;
    --cut;
    cutCnt = 0;
    ChangeCu();
    // The order is read when the second is over, since the player may have dyed or reached the
    // final dry by then. That dry has its own hint from ChangeOrder, which must stay.
    if (cut == 0)
        After(1, [this] {
            // The dryer may already be blowing by now: its count stays on the panel.
            if (job == SalonOrder::kCutAndDry) {
                if (cntDry == 0) ShowInfo("dryer");
                else if (cntDry < 3) SetInfoImage(stuffs.Get("dryer"));
            } else if (job != SalonOrder::kFinalDry) {
                HideHint();
                Show(info, false);
            }
        });
}

// Dyes are accepted after the cut and when the order wants them; others cost a life. color
// collects them as bits, so a repeated dye changes nothing and is ignored free of charge.
void SalonBoard::ClickDye(int dye) {
    if (cut != 0 || !SalonOrder::Wants(job, dye)) {
        Fail();
        return;
    }
    if (color & dye) return;
    color |= dye;
    SetMirror();
    CheckDone();
}

// Taps before the wash is ordered are ignored. The chair's object stays active, so the customer's
// clock runs on during the wash.
void SalonBoard::Salon2() {
    if (job != SalonOrder::kWash) return;
    Show(mirror, false);
    PlaceLives(true);
    if (Salon2Board* station = salon2.Get()) station->StartJob(cuInfo, jobPrev);
}

void SalonBoard::CntDryer() {
    const bool drying = job == SalonOrder::kCutAndDry || job == SalonOrder::kFinalDry;
    // A cut-and-dry customer is dried once the cut is done; before it the dryer is out of turn.
    if (!drying || cut != 0) {
        Fail();
        return;
    }
    // Taps while the wind blows are dropped before they are counted.
    if (clicked) return;
    ++cntDry;
    // A fourth puff costs a life and stops here, as dry holds pictures for three.
    if (cntDry > 3) {
        Fail();
        return;
    }
    // Ends before StartJobRoutine's one-second wait, so the panel closes before the next
    // customer's hint opens.
    if (cntDry == 3)
        After(0.5, [this] {
            HideHint();
            Show(info, false);
        });
    SetProgress(3 * cntDry);
    Show(dry[cntDry - 1], true);
    if (cntDry == 3 && !loadNxt) {
        loadNxt = true;
        CheckDone();
    }
    StartRoutine(WindActiveRoutine());
}

engine::Routine SalonBoard::WindActiveRoutine() {
    clicked = true;
    Show(wind, true);
    co_await engine::WaitSeconds(kWindSeconds);
    Show(wind, false);
    clicked = false;
}

// Also called from the wash. The lives stop at 0, and a game already won or lost takes no more
// mistakes.
void SalonBoard::Fail() {
    if (gameSuccess || gameOver) return;
    failCnt = std::max(0, failCnt - 1);
    SetSprite(hit, stuffs.Get("hit" + std::to_string(failCnt)));
    if (failCnt == 0) FailGame();
}

// Reached by the last lost life or the clock; gameOver is set first so the second of them cannot
// end the game again.
void SalonBoard::FailGame() {
    if (gameOver || gameSuccess) return;
    gameOver = true;
    inPlay = false;
    StopClock();
    if (Salon2Board* station = salon2.Get()) station->Object().SetActive(false);
    Object().SetActive(false);
    EndGame(false, SalonOrder::ItemsForLoss(gameCnt));
}

void SalonBoard::EndGame(bool success, int itemCnt) {
    // The lives and the clock go with the chair.
    Show(hit, false);
    if (engine::GameObject* clock = time.Get())
        if (engine::GameObject* frame = clock->Parent()) frame->SetActive(false);
    engine::GameObject* panelObject = gameDone.Get();
    GameDone* panel = panelObject ? panelObject->GetComponent<GameDone>() : nullptr;
    if (!panel) {
        engine::Log::Error("salon_scene: no end panel 'GameDone' to show the result on; nothing is paid");
        return;
    }
    if (!success)
        if (engine::GameObject* reason = panel->failReason.Get()) {
            const bool english = cafe::GameState::English();
            const std::string why = timedOut ? (english ? "The customer got tired of waiting." : "손님이 기다리다 지쳐 버렸어요.")
                                             : (english ? "Three mistakes used up every heart." : "실수로 하트를 모두 잃었어요.");
            if (auto* label = reason->GetComponent<engine::Text>()) label->SetText(why);
            reason->SetActive(true);
        }
    panel->Load(game::Parttime::Salon, success, itemCnt, kBerries);
}

// timeCnt outlives the routine, so a clock stopped at 12 resumes at 12, with the broken-off second
// counted from its start.
engine::Routine SalonBoard::TimeRoutine() {
    while (timeCnt > 0) {
        ShowTime();
        co_await engine::WaitSeconds(1);
        --timeCnt;
    }
    ShowTime();
    if (!gameSuccess) {
        timedOut = true;
        FailGame();
    }
}

void SalonBoard::ShowTime() {
    if (engine::GameObject* o = time.Get())
        if (auto* label = o->GetComponent<engine::Text>()) label->SetText(std::to_string(timeCnt));
}

void SalonBoard::StartClock() {
    // Stopping first keeps two routines from counting timeCnt down at double speed.
    StopClock();
    if (inPlay && !isPause && !gameOver && Object().ActiveInHierarchy()) timeRoutine = StartRoutine(TimeRoutine());
}

void SalonBoard::StopClock() {
    StopRoutine(timeRoutine);
    timeRoutine = {};
}

// Holds the clock alone; delayed actions and animations go on. A customer seated meanwhile gets no
// clock until Play, as StartClock checks isPause.
void SalonBoard::Pause() {
    isPause = true;
    StopClock();
    Show(pause, true);
    SetBackAction(&SalonBoard::Play);
}

void SalonBoard::Play() {
    // Cleared before StartClock, which refuses to run during a pause.
    isPause = false;
    // Whichever customer is in the chair, their clock goes on from where it stood.
    StartClock();
    Show(pause, false);
    SetBackAction(&SalonBoard::Pause);
}

void SalonBoard::ToParttime() {
    Singleton<game::ParttimeDataMng>::Instance().Value().ChangeSalonFrd(std::nullopt);
    engine::World::Get().LoadScene("parttime_scene");
}

}  // namespace parttime
