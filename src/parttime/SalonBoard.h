#pragma once
// The salon's chair: five customers one after another, each cut with nine scissor taps, then dried
// (order "D") or dyed, washed at the station and dried. It keeps the lives, the customer clock and the
// count of customers finished, and ends the game.

#include <functional>
#include <memory>
#include <string>

#include "core/Friend.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "parttime/SalonOrder.h"
#include "ui/Ref.h"

namespace game {
class InputController;
}

namespace parttime {

class Salon2Board;

class SalonBoard : public engine::ComponentOf<SalonBoard> {
public:
    static constexpr int kCustomers = 5;
    static constexpr int kLives = 3;
    static constexpr int kSeconds = 30;
    static constexpr int kBerries = 40;
    static constexpr double kTitleSeconds = 2.5;

    // Scene data: the atlases ("stuffs", "friend") and the objects, each by default where the salon
    // scene has it.
    engine::Atlas stuffs;
    engine::Atlas friendAtlas;
    ui::Ref<game::InputController> input;  // "input": the back-key handler, the scene's "/Map"
    engine::ObjectId gameDone;  // "gameDone": the end panel, "../GameDone"
    engine::ObjectId pause;     // "pause": the pause panel, "../Pause"
    engine::ObjectId title;     // "title": the opening banner, "Title"
    engine::ObjectId info;      // "info": the hint panel, "Info"
    engine::ObjectId todoImg;   // the progress picture, "Info/Todo"
    engine::ObjectId me;        // "Me": the friend at work, walking behind the chair
    engine::ObjectId cu;        // "Cu": the customer; its child "Cape" shows the cape
    engine::ObjectId order;     // "Order": the speech bubble
    engine::ObjectId mirror;    // "Mirror": the dyed customer in the mirror
    engine::ObjectId hit;       // "hit": the lives, "../Hit"
    engine::ObjectId time;      // "time": the customer clock, "../Time/Down"
    engine::ObjectId wind;      // "Wind": the dryer's wind
    engine::ObjectId dry[3];    // "Dry1" .. "Dry3": the drying stages
    engine::ObjectId tuto1, tuto2;  // "Tuto1", "Tuto2": the first visit's two help pages
    ui::Ref<Salon2Board> salon2;    // "salon2": the washing station, "../Salon2"

    std::shared_ptr<game::Friend> cuInfo;  // the customer in the chair
    std::shared_ptr<game::Friend> meInfo;  // the friend at work
    engine::RoutineHandle moveMeRoutine, timeRoutine;
    char jobPrev = 0;  // the order before this one (the dye colour while washing)
    char job = 0;      // the order letter now
    int cut = 3;       // hair stages still to cut
    int cutCnt = 0;    // scissor taps in this stage, 0 to 2
    int cntDry = 0;    // dryer taps for this customer
    int color = 0;     // the dyes mixed so far (red 1 + blue 2 + yellow 4)
    int failCnt = kLives;  // lives left
    int gameCnt = 0;       // customers finished
    int timeCnt = kSeconds;  // seconds left for this customer
    bool gameSuccess = false;
    bool loadNxt = false;  // this customer's finish has begun
    bool clicked = false;  // the dryer's wind is blowing
    bool isPause = false;
    // A customer is being served: their clock runs whenever the game is not paused.
    bool inPlay = false;
    bool gameOver = false;  // the end panel has been asked for
    bool timedOut = false;  // the game was lost on the clock

    void Configure(const engine::ComponentData& data) override;

    void Init();
    void StartJob();
    void SetMe();
    void SetCu();
    void ChangeCu();
    void SetOrder();
    void ChangeOrder(char next);
    void SetMirror();
    void CheckDone();
    // Puts `sprite` into the hint panel, fitted to 190 x 190.
    void SetInfoImage(const std::string& sprite);
    // Hides the drying stages.
    void SetInActive();
    // Costs a life; the third ends the game. Nothing once the game is won or over.
    void Fail();
    void FailGame();
    void SuccessGame();
    void Pause();
    void Play();
    void ToParttime();
    void Tuto1();
    void Tuto2();
    // Buttons.
    void CntCut();
    void CntDryer();
    void ClickRed() { ClickDye(SalonOrder::kRed); }
    void ClickBlue() { ClickDye(SalonOrder::kBlue); }
    void ClickYellow() { ClickDye(SalonOrder::kYellow); }
    void Salon2();

    // The progress picture of the hint panel shows frame `frame` (0 to 9).
    void SetProgress(int frame);
    // Shows the hint panel with progress frame 0 and the hint `hint`.
    void ShowInfo(const std::string& hint);
    void HideHint();
    // The hint picture, while there is one.
    engine::GameObject* Hint() const;
    // Moves the lives to the station's place (true) or back to the chair's.
    void PlaceLives(bool atStation);
    // Customer number, counting from 1, for the bot and tests; 0 before the first.
    int Serial() const { return serial; }

private:
    void ClickDye(int dye);
    // Starts this customer's clock from timeCnt when a customer is in play and the game runs.
    void StartClock();
    void StopClock();
    void ShowTime();
    // Runs `action` after `seconds`, unless another customer has sat down by then.
    void After(double seconds, std::function<void()> action);
    // The one place the game ends: the end panel with the job's pay.
    void EndGame(bool success, int itemCnt);
    void SetBackAction(void (SalonBoard::*action)());

    engine::Routine TimeRoutine();
    engine::Routine ShowTitle();
    engine::Routine WindActiveRoutine();
    engine::Routine StartJobRoutine();
    engine::Routine MoveMe();
    engine::Routine GameSuccess();
    engine::Routine WaitThen(double seconds, int forCustomer, std::function<void()> action);

    int serial = 0;
};

}  // namespace parttime
