#pragma once
// The sandwich job's game: an order card shows a sandwich, its ingredients fall in four lanes, and
// the player slides the bowl to stack them in recipe order from the bottom up; a wrong one throws
// the stack away. Four levels of 30 seconds, each recipe one ingredient longer.
//
// Each ingredient that falls is named by its digit and its drop number in the level ("317": digit 3,
// drop 17). The drop number goes on across a pause, so what falls after the pause can be caught.

#include <array>
#include <optional>
#include <string>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "parttime/JobGameEnd.h"

namespace game {
class InputController;
}

namespace parttime {

class SandwichBoard : public engine::ComponentOf<SandwichBoard> {
public:
    static constexpr int kLanes = 4;
    static constexpr int kOrders = 9;
    static constexpr float kFallSpeed = 0.4f;  // a fall lasts 2.5 s
    static constexpr double kDropEvery = 0.3;
    // The recipes by level and order: ingredient digits from the bottom of the sandwich to the top.
    static const std::array<std::array<const char*, kOrders>, 4> kMenu;

    engine::Atlas stuffs{"img/parttime/sandwich/order"};  // "stuffs": order cards, named level then order
    std::string ingredientPath = "prefab/parttime/sandwich/";
    std::array<float, kLanes> dropPos{-394, -142, 134, 403};
    // From scene data; by default the children of the board of those names.
    engine::ObjectId endPos;      // "endPos": the lanes' bottom end, "EndPos"
    engine::ObjectId orderG;      // "orderG": the order card holder, "Order"
    engine::ObjectId ingredient;  // "ingredient": parent of the falling ingredients, "Ingredient"
    engine::ObjectId time;        // "time": the clock, "Time"
    engine::ObjectId timeAttack;  // "timeAttack": the big count of the last seconds, "TimeAttack"
    engine::ObjectId play;        // "play": the bowl with its base "Bg", "Play"
    engine::ObjectId levelG;      // "levelG": the level banner with "LevelText", "Level"
    engine::ObjectId success;     // "success": the success banner, "Success"
    engine::ObjectId pause;       // "pause": the pause panel, "Pause"
    engine::ObjectId tuto1;       // "tuto1", "tuto2": the two help pages of a first visit, "Tuto1", "Tuto2"
    engine::ObjectId tuto2;
    engine::ObjectId gameDone;    // "gameDone": the end panel, the scene's "GameDone"
    engine::ObjectId input;       // "input": the scene's back-key handler, else the scene's first

    int level = 0;
    int order = 0;
    int stackN = 0;
    std::optional<std::string> prevIng;
    int timeLeft = 0;
    bool isPause = false;
    bool levelClear = false;
    // True until the level's dropper has run once; before the first level too.
    bool isNew = true;
    int maxLevel = 3;
    int timeout = 30;
    int dropCount = 0;  // drop number of the next ingredient in this level
    // What the game ended with, once it has.
    std::optional<JobGameResult> result;

    // The recipe being made: that of `order` at `level`.
    std::string Recipe() const;
    // The drop number in an ingredient's name; -1 for a name without one.
    static int DropNumber(const std::string& name);
    // Pay of a game lost at `level` (0 to 3): items and berries.
    static JobGameResult FailResult(int level);

    void Configure(const engine::ComponentData& data) override;
    void Init();
    void StartGame();
    void InitValue();
    void GetOrder();
    // `go` (the top of the stack, or the bowl's base) caught the falling ingredient `col`.
    void StackIng(engine::GameObject& go, engine::GameObject& col);
    void DestroyIng();
    void SuccessLevel();
    void SuccessGame();
    void FailGame();
    // The back key, or the pause button, during the game.
    void Pause();
    // The back key, or the pause panel's continue button.
    void Play();
    // The way back to the part-time screen.
    void ToParttime();
    void FirstTuto();
    void SecondTuto();

private:
    engine::Routine SandwichStart();
    engine::Routine DropThings();
    engine::Routine CountDown();
    engine::Routine GameInterval();
    engine::Routine GameSuccess();
    void DropOne();
    void StopPlay();
    void ShowTime(int count);
    void End(const JobGameResult& r);
    game::InputController* Input() const;
    engine::GameObject* Bg() const;

    engine::RoutineHandle dropThings;
    engine::RoutineHandle countDown;
};

}  // namespace parttime
