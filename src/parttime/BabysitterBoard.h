#pragma once
// The babysitter game: three babies, each with two thought bubbles that pop up one after another
// with one of six things the baby wants. The player drags the thing from the shelf onto the baby
// before the bubble runs out; a wrong thing or a bubble run out upsets the baby, and a baby upset
// three times is out of the level. Five levels, each faster, are won by satisfying a number of
// wishes; from the third, each baby may have the ice cream only once per level. Losing every baby
// ends the game, paid by the level reached.

#include <array>
#include <functional>
#include <string>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace game {
class InputController;
}

namespace parttime {

class GameDone;

class BabysitterBoard : public engine::ComponentOf<BabysitterBoard> {
public:
    static constexpr int kBabies = 3;
    static constexpr int kBubbles = 6;
    static constexpr int kThings = 6;
    static constexpr int kIceCream = 4;
    static constexpr int kNoThing = 6;  // a wish no thing can satisfy

    engine::Atlas stuffs{"img/parttime/baby"};
    ui::Ref<game::InputController> input;   // the scene's back-key handler
    std::array<engine::ObjectId, kBabies> baby;
    std::array<engine::ObjectId, kBubbles> stuff;   // the picture inside each bubble
    std::array<engine::ObjectId, kBubbles> bubble;  // bubbles 2b and 2b + 1 belong to baby b
    engine::ObjectId levelG;
    engine::ObjectId info;
    engine::ObjectId info2;
    ui::Ref<GameDone> gameDone;
    engine::ObjectId pause;
    engine::ObjectId success;
    engine::ObjectId tuto;

    std::array<int, kBubbles> bubbleStuff{};        // the wish of each bubble, -1 for none
    std::array<engine::RoutineHandle, kBubbles> bubbleWait{};  // the running time-out of each shown bubble
    engine::RoutineHandle bubbleOn;                 // the spawner
    std::array<int, kBabies> babyOut{};             // upsets of each baby in this level
    std::string bubbleChoice;                       // digits of the hidden bubbles the spawner may show
    int limitItem = -1;
    std::array<bool, kBabies> limits{};
    int clearCnt = 0;
    bool isPause = false;
    std::string pausedBubbles;
    bool isNew = false;
    int level = 0;
    const int outCnt = 3;
    int clear = 14;
    const int maxlevel = 4;

    void Configure(const engine::ComponentData& data) override;
    void Init();
    void InitValue();
    void StartGame();
    // A thing dropped on a baby.
    void Give(int babyIdx, int stuffIdx);
    void GoodGive(int bubbleIdx, int stuffIdx);
    // An upset of baby `babyIdx`; `freed` is the bubble that just went away, whose digit goes back
    // into the pool, or -1 when no bubble went away (a wrong thing).
    void BadGive(int babyIdx, int freed);
    void SuccessLevel();
    void SuccessGame();
    void FailGame();
    void DestroyBubble();
    // The back key and the pause button: the spawner and the bubbles' time-outs stop, the bubbles stay.
    void Pause();
    // The pause panel's continue button: each paused bubble gets its full time again.
    void Play();
    // The way back to the part-time screen: the job is left without a reward.
    void ToParttime();
    // The first help panel's button.
    void Tuto();

    // The level's times, in seconds.
    static double BubbleInterval(int level) { return 1.2 - 0.15 * level; }
    static double BubbleTime(int level) { return 5.5 - 0.2 * level; }
    // What losing at `level` pays.
    static int FailItems(int level);
    static int FailBerry(int level) { return 15 + 5 * level; }

    bool Shown(int bubbleIdx) const { return static_cast<bool>(bubbleWait[static_cast<size_t>(bubbleIdx)]); }
    // Whether the game is between its level intro and the level's end, with bubbles coming.
    bool Spawning() const { return spawning; }

private:
    engine::Routine BabysitterStart();
    engine::Routine BubbleOn();
    engine::Routine BubbleWait(int bubbleIdx);
    engine::Routine GameInterval();
    engine::Routine GameSuccess();
    void StartSpawner();
    void StopSpawner();
    void StartWait(int bubbleIdx);
    void StopWait(int bubbleIdx);
    void SetFace(int babyIdx);
    void ShowBubble(int bubbleIdx, bool shown);
    void SetBackAction(bool paused);
    void MoveBanner(float x, std::function<void()> done);

    bool spawning = false;
    bool ended = false;
};

}  // namespace parttime
