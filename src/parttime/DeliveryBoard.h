#pragma once
// The delivery job's game: a column of parcels slides down, each marked for one of three trucks, and
// the player taps the truck of the lowest one to load it; a wrong tap blocks the truck buttons for half
// a second, and a parcel that reaches the bottom ends the game. Eight levels, each column longer and
// faster; between them the trucks flash and drive off.

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/Atlas.h"
#include "engine/Component.h"
#include "parttime/JobGameEnd.h"

namespace game {
class InputController;
}

namespace parttime {

class DeliveryBoard : public engine::ComponentOf<DeliveryBoard> {
public:
    static constexpr float kBottom = -1580;  // the parcels' slide ends here, in the column's space
    static constexpr float kSpacing = 180;   // between parcels in the column
    static constexpr float kTruckOff = -820; // where a truck drives off to
    // The slide's speed of a level, in interface units per second: 237 at level 0 to 790 at level 7.
    static float SpeedOf(int level) { return -kBottom * ((level + 1) * 0.05f + 0.1f); }
    // Parcels in a level: 15 + 2 per level.
    int ParcelsOf(int lvl) const { return clear + 2 * lvl; }
    // Pay of a game lost at `level` (0 to 7): items and berries.
    static JobGameResult FailResult(int level);

    engine::Atlas stuffs{"img/parttime/delivery"};  // "stuffs": truck pictures
    std::string boxPath = "prefab/parttime/delivery/Box";
    // From scene data; by default the objects of these names below the board.
    engine::ObjectId box;     // "box": the column of parcels, "Box"
    engine::ObjectId levelG;  // "levelG": the level banner with "LevelText", "Level"
    std::array<engine::ObjectId, 3> trucks;  // "truck1".."truck3": "Trucks/Truck1".."Trucks/Truck3"
    engine::ObjectId pause;   // "pause": "Pause"
    engine::ObjectId block;   // "block": the wrong-tap cover, "Block"
    engine::ObjectId btns;    // "btns": the three truck buttons, "Btns"
    engine::ObjectId tuto;    // "tuto": the help panel of a first visit, "Tuto"
    engine::ObjectId gameDone;  // "gameDone": the end panel, "GameDone" beside the board
    engine::ObjectId input;     // "input": the scene's back-key handler, else the scene's first

    std::deque<int> boxes;  // trucks of this level's parcels not loaded yet, lowest first
    int clearCnt = 0;       // parcels loaded in the game
    bool isPause = false;
    int needClear = 0;      // parcels made in the game
    int level = 0;
    int clear = 15;
    int maxlevel = 7;
    engine::Vec2 endPos{0, kBottom};
    // What the game ended with, once it has.
    std::optional<JobGameResult> result;

    void Configure(const engine::ComponentData& data) override;
    void Update() override;
    void Init();
    void InitValue();
    void StartGame();
    void LoadBoxes();
    // The truck buttons, with 1, 2 and 3.
    void ClickTruck(int truck);
    void SuccessLevel();
    void SuccessGame();
    void FailGame();
    void Pause();
    void Play();
    void Tuto();
    void ToParttime();

private:
    engine::Routine DeliveryStart();
    engine::Routine BlockRoutine();
    engine::Routine TruckGone();
    engine::Routine GameSuccess();
    void SetButtons(bool on);
    void TruckSprites(const char* suffix);
    void End(const JobGameResult& r);
    game::InputController* Input() const;
};

}  // namespace parttime
