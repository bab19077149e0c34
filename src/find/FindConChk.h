#pragma once
// The entry of the find screen: whether a game may start now, what it costs, and which panel says so
// (the wait, short of berries, or the start panel). Sits on the screen's main object, whose direct
// children are the screen's panels.

#include <array>
#include <functional>

#include "engine/Component.h"
#include "ui/LanguageListener.h"

namespace find {

class FindConChk : public engine::ComponentOf<FindConChk>, public ui::LanguageListener {
public:
    // The base cost per star level 0 to 6, and the offset drawn onto it.
    static constexpr std::array<int, 7> findCostByLevel = {1000, 1500, 2000, 2500, 3000, 3500, 4000};
    static constexpr std::array<int, 7> findCostList = {-250, -200, -100, 0, 100, 200, 250};

    engine::ObjectId timeLimit, needBerry, ropeBuy, myBerry, btnMap, star, tuto, giveUp;
    bool isTutorial = false;
    int cost = 0;  // the cost on display

    void Init();
    // Builds the entry screen; `re` is the first-play tutorial's second pass (free, no wait).
    void ChkCon(bool re = false);
    // Hides every panel but the berry counter, the map button and the star level.
    void Off();
    // Draws the next game's cost for the player's star level and saves it.
    void PickCost();
    // The short-of-berries notice with the cost, in place of whatever panel asked.
    void ShowNeedBerry();
    // ChkCon(false), bound to the buttons of the given-up notice.
    void Refresh() { ChkCon(false); }
    // Writes the cost on the start and short-of-berries panels again, with the new language's word.
    void LanguageChanged() override;

    // Runs `action` after `seconds` on this screen's own clock: it outlives the panels it hides.
    void After(double seconds, std::function<void()> action);

private:
    void ShowPanel(engine::ObjectId panel);
    engine::Routine AfterWait(double seconds);
    static engine::Routine Delayed(double seconds, std::function<void()> action);
    engine::RoutineHandle waitRoutine;
};

}  // namespace find
