#pragma once
// The time stamps and draws of the clock rules that run across restarts: free tickets, the material shop's
// daily discount window, the find game's wait, the event box's daily count and the video cool-downs.
// Every rule is worked out from these and the device clock when asked; nothing runs in the background.
// Time spans may be negative (after the device clock was changed); a remaining time that is not positive
// means ready.

#include <array>
#include <cstdint>
#include <vector>

#include "base/VersionSave.h"
#include "engine/DateTime.h"

namespace game {

struct TimeInfo : VersionSave {
    engine::DateTime ticketTime;
    engine::DateTime matDisStartTime;
    engine::TimeSpan matDisTimeInterval;
    float matDisPercent = 0;
    std::vector<bool> matShopDis;  // one flag per MaterialType in enumeration order: true = discounted
    engine::DateTime lastFindTime;
    int32_t findCost = -1;  // -1 = not drawn yet
    engine::DateTime prevEventTime;
    int32_t eventNum = 0;  // event boxes opened on the day of prevEventTime
    engine::DateTime lastMatShopAdTime;
    engine::DateTime lastShopAdTime;

    // Tickets earned since ticketTime: at most 10 per absence and never bringing the player above 15.
    // Moves ticketTime forward by every whole interval passed (in memory; ChangeTicketTime saves).
    int32_t GetTicketCount();
    void ChangeTicketTime();
    engine::TimeSpan TicketTimeRemain() const;

    // Draws a new discount window (today, or tomorrow when today's has passed) once the old one has ended.
    void SetMatDisTime();
    bool IsPassed() const;
    bool NeedSetMat() const { return IsPassed(); }
    // New discount flags, each material with a chance of one in three.
    std::vector<bool> SetMatDisYN();
    // The flags, drawn first when there is not one per material.
    std::vector<bool> GetMatShopDis();
    // Strictly inside the window.
    bool IsDis() const;
    engine::TimeSpan DisDoneInterval() const;
    engine::TimeSpan DisStartInterval() const;
    // For display: [0] 1 when the window is tomorrow, [1] 1 when it starts after noon, [2] start hour and
    // [3] end hour on the start's 12-hour clock, [4] the discount in percent.
    std::array<int32_t, 5> GetDisTime() const;

    int32_t FindCost() const { return findCost; }
    void ChangeFindCost(int32_t cost);
    // More than the find interval since the last find game began.
    bool CheckFindTime() const;
    engine::TimeSpan FindWaitTime() const;
    void StartFindTime();
    // Giving up waives part of the wait.
    void GiveUpFindGame();

    // Whether another event box may open today (five a day); a new day restarts the count, in memory.
    bool CanEvent();
    void ChangeEventTime();

    bool CheckMatShopAdTime() const;
    void ChangeMatShopAdTime();
    bool CheckShopAdTime() const;
    void ChangeShopAdTime();
    engine::TimeSpan RemainShopAdTime() const;
};

}  // namespace game
