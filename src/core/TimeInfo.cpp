/*
 * Works out the clock rules by comparing stored time stamps with the device clock and the fixed
 * intervals in TimeMng. Queries such as IsDis and CheckFindTime compute their answer on the spot,
 * while the Change, Start and Set methods stamp or draw new values and save. GetTicketCount and
 * CanEvent also alter the record but leave saving to ChangeTicketTime and ChangeEventTime.
 */
#include "core/TimeInfo.h"

#include <algorithm>

#include "base/Singleton.h"
#include "content/CappedSum.h"
#include "content/EnumNames.h"
#include "content/MenuTypes.h"
#include "core/InventoryMng.h"
#include "core/TimeMng.h"
#include "engine/Clock.h"
#include "engine/Random.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

const TimeMng& Fixed() { return Singleton<TimeMng>::Instance(); }
void Save() { Singleton<TimeMng>::Instance().Save(); }

template <class T>
const T& Draw(const std::vector<T>& from) {
    // The size is passed as an exclusive upper bound, so from must not be empty.
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

int32_t TimeInfo::GetTicketCount() {
    const TimeSpan interval = Fixed().ticketTimeInterval;
    const TimeSpan elapsed = Clock::Now() - ticketTime;
    // Integer division keeps whole intervals: after 25 minutes at 10 per ticket, n is 2 and
    // ticketTime moves 20 minutes, leaving 5 towards the next ticket.
    int64_t n = elapsed.ticks / interval.ticks;
    // Every whole interval is used up, also those beyond the caps.
    ticketTime = ticketTime + TimeSpan{n * interval.ticks};
    n = std::min<int64_t>(n, Fixed().ticketLimit);
    const int64_t held = Singleton<InventoryMng>::Instance().Value().Ticket();
    // With 12 held and n at 10 the sum is 22, so n becomes 3 and the total 15. Holding more than
    // 15 makes n negative, as does a clock set back, and the result is then 0.
    if (n + held >= 16) n = 15 - held;
    return n > 0 ? static_cast<int32_t>(n) : 0;
}

void TimeInfo::ChangeTicketTime() {
    ticketTime = Clock::Now();
    Save();
}

TimeSpan TimeInfo::TicketTimeRemain() const { return Fixed().ticketTimeInterval - (Clock::Now() - ticketTime); }

void TimeInfo::SetMatDisTime() {
    // A window that is running or still to come is kept, so repeated calls do not redraw it. A new
    // record's minimum times count as passed, so its first call draws.
    if (!IsPassed()) return;
    const TimeMng& fixed = Fixed();
    const int32_t startHour = Draw(fixed.disStartTimes);
    const int32_t hours = Draw(fixed.disTimeIntervals);
    const float percent = Draw(fixed.disPercents);
    matDisStartTime = Clock::Now().Date() + TimeSpan::FromHours(startHour);
    matDisTimeInterval = TimeSpan::FromHours(hours);
    // IsPassed now tests the new window. Drawn at 15:00, a start of 10 for 2 hours ended at 12:00
    // and moves to tomorrow; one still running stays today.
    if (IsPassed()) matDisStartTime = matDisStartTime + TimeSpan::FromDays(1);
    matDisPercent = percent;
    SetMatDisYN();
    Save();
}

bool TimeInfo::IsPassed() const { return matDisStartTime + matDisTimeInterval < Clock::Now(); }

std::vector<bool> TimeInfo::SetMatDisYN() {
    std::vector<bool> flags;
    // Each material is drawn independently, so a window can have no discounted material or
    // several.
    for (int i = 0; i < EnumCount<MaterialType>(); ++i) flags.push_back(engine::Random::Range(0, 3) == 0);
    matShopDis = flags;
    Save();
    return flags;
}

std::vector<bool> TimeInfo::GetMatShopDis() {
    // Covers a new record, whose list is empty, and a saved list whose length differs from the
    // number of materials.
    if (matShopDis.size() != static_cast<std::size_t>(EnumCount<MaterialType>())) return SetMatDisYN();
    return matShopDis;
}

bool TimeInfo::IsDis() const {
    const DateTime now = Clock::Now();
    return now > matDisStartTime && now < matDisStartTime + matDisTimeInterval;
}

TimeSpan TimeInfo::DisDoneInterval() const { return (matDisStartTime + matDisTimeInterval) - Clock::Now(); }

TimeSpan TimeInfo::DisStartInterval() const { return matDisStartTime - Clock::Now(); }

std::array<int32_t, 5> TimeInfo::GetDisTime() const {
    std::array<int32_t, 5> out{};
    out[0] = matDisStartTime.Date() != Clock::Now().Date() ? 1 : 0;
    out[1] = matDisStartTime.Hour() > 12 ? 1 : 0;
    out[2] = matDisStartTime.Hour() - 12 * out[1];
    // Uses the start's flag, not the end's own half of the day: 13 for 2 hours gives 1 to 3, while
    // 10 for 3 hours gives 10 to 13.
    out[3] = (matDisStartTime + matDisTimeInterval).Hour() - 12 * out[1];
    out[4] = static_cast<int32_t>(matDisPercent * 100);
    return out;
}

void TimeInfo::ChangeFindCost(int32_t cost) {
    findCost = cost;
    Save();
}

bool TimeInfo::CheckFindTime() const { return Clock::Now() - lastFindTime > Fixed().findInterval; }

TimeSpan TimeInfo::FindWaitTime() const { return Fixed().findInterval - (Clock::Now() - lastFindTime); }

void TimeInfo::StartFindTime() {
    lastFindTime = Clock::Now();
    Save();
}

void TimeInfo::GiveUpFindGame() {
    // Backdates the start by 90 minutes, so 30 minutes of the 2-hour wait remain.
    lastFindTime = Clock::Now() - Fixed().findGiveupInterval;
    Save();
}

bool TimeInfo::CanEvent() {
    // Call this before ChangeEventTime: on a new day it clears yesterday's count, and once
    // prevEventTime is stamped with today that count would be taken for today's.
    if (prevEventTime.Date() == Clock::Now().Date()) return eventNum < 5;
    eventNum = 0;
    return true;
}

void TimeInfo::ChangeEventTime() {
    prevEventTime = Clock::Now();
    eventNum = CappedSum(eventNum, 1, "event count");
    Save();
}

bool TimeInfo::CheckMatShopAdTime() const { return Clock::Now() - lastMatShopAdTime > Fixed().matShopAdInterval; }

void TimeInfo::ChangeMatShopAdTime() {
    lastMatShopAdTime = Clock::Now();
    Save();
}

bool TimeInfo::CheckShopAdTime() const { return Clock::Now() - lastShopAdTime > Fixed().shopAdInterval; }

void TimeInfo::ChangeShopAdTime() {
    lastShopAdTime = Clock::Now();
    Save();
}

TimeSpan TimeInfo::RemainShopAdTime() const { return Fixed().shopAdInterval - (Clock::Now() - lastShopAdTime); }

}  // namespace game
