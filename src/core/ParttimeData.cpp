/*
 * Tells who works at a part-time job, whether the job's time is up and what bonus a friend's value
 * brings. Queries combine the start and friend kept here, the interval from ParttimeDataMng and
 * the current clock. Changes go through TimeOf or SlotOf and then ask the manager to save.
 */
#include "core/ParttimeData.h"

#include "base/Singleton.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "engine/Clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::TimeSpan;

ParttimeDataMng& Mng() { return Singleton<ParttimeDataMng>::Instance(); }

}  // namespace

engine::DateTime& ParttimeData::TimeOf(Parttime job) {
    switch (job) {
        case Parttime::Babysitter: return babysitterTime;
        case Parttime::Sandwich: return sandwichTime;
        case Parttime::Delivery: return deliveryTime;
        case Parttime::Salon: break;
    }
    // Salon leaves the switch by break, so this return also answers a job value outside the
    // enumeration.
    return salonTime;
}

std::optional<FriendType>& ParttimeData::SlotOf(Parttime job) {
    switch (job) {
        case Parttime::Babysitter: return babysitterFrd;
        case Parttime::Sandwich: return sandwichFrd;
        case Parttime::Delivery: return deliveryFrd;
        case Parttime::Salon: break;
    }
    return salonFrd;
}

const std::optional<FriendType>& ParttimeData::SlotOf(Parttime job) const {
    return const_cast<ParttimeData*>(this)->SlotOf(job);
}

engine::DateTime ParttimeData::Time(Parttime job) const { return const_cast<ParttimeData*>(this)->TimeOf(job); }

std::shared_ptr<Friend> ParttimeData::Frd(Parttime job) const {
    return Singleton<MyFrdMng>::Instance().Value().Get(SlotOf(job));
}

bool ParttimeData::Done(Parttime job) const { return Clock::Now() - Time(job) > Mng().Interval(job); }

TimeSpan ParttimeData::Remain(Parttime job) const { return Mng().Interval(job) - (Clock::Now() - Time(job)); }

void ParttimeData::ChangeTime(Parttime job) {
    TimeOf(job) = Clock::Now();
    Mng().Save();
}

void ParttimeData::TimeToDone(Parttime job) {
    // With a one-hour interval the start becomes two hours and one minute ago, so Remain gives
    // minus 61 minutes and Done holds.
    TimeOf(job) = Clock::Now() - (Mng().Interval(job) + TimeSpan::FromMinutes(61));
    Mng().Save();
}

void ParttimeData::ChangeFrd(Parttime job, std::optional<FriendType> type) {
    SlotOf(job) = type;
    Mng().Save();
}

int32_t ParttimeData::ParttimeCost(int32_t status) {
    const auto& cost = Mng().parttimeCost;
    // The tests run from the highest bound down, so the first match decides: 85 fails 90, passes
    // 80 and gets cost[3], which is 15.
    if (status >= 90) return cost[4];
    if (status >= 80) return cost[3];
    if (status >= 60) return cost[2];
    if (status >= 40) return cost[1];
    return cost[0];
}

}  // namespace game
