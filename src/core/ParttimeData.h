#pragma once
// Who works at each of the four part-time jobs and since when. A job is free while its friend slot is empty
// or names a friend who is not in the roster, working for the first hour, and done after it.
// Every change is written to the part-time file before it returns.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/VersionSave.h"
#include "content/Parttime.h"
#include "core/Friend.h"
#include "engine/DateTime.h"

namespace game {

struct ParttimeData : VersionSave {
    engine::DateTime babysitterTime;
    engine::DateTime sandwichTime;
    engine::DateTime deliveryTime;
    engine::DateTime salonTime;
    std::optional<FriendType> babysitterFrd;
    std::optional<FriendType> sandwichFrd;
    std::optional<FriendType> deliveryFrd;
    std::optional<FriendType> salonFrd;

    // When the job was last started.
    engine::DateTime Time(Parttime job) const;
    // The roster's friend on the job; null when the job is free.
    std::shared_ptr<Friend> Frd(Parttime job) const;
    // More than the job's interval since it started (strictly).
    bool Done(Parttime job) const;
    // Negative once done; above the interval when the device clock was set back.
    engine::TimeSpan Remain(Parttime job) const;
    void ChangeTime(Parttime job);
    // Finishes the job at once: its start is put an interval plus 1 hour 1 minute into the past.
    void TimeToDone(Parttime job);
    void ChangeFrd(Parttime job, std::optional<FriendType> type);

    engine::DateTime BabysitterTime() const { return Time(Parttime::Babysitter); }
    std::shared_ptr<Friend> BabysitterFrd() const { return Frd(Parttime::Babysitter); }
    bool BabysitterDone() const { return Done(Parttime::Babysitter); }
    engine::TimeSpan BabysitterRemain() const { return Remain(Parttime::Babysitter); }
    void ChangeBabysitterTime() { ChangeTime(Parttime::Babysitter); }
    void BabysitterTimeToDone() { TimeToDone(Parttime::Babysitter); }
    void ChangeBabysitterFrd(std::optional<FriendType> type) { ChangeFrd(Parttime::Babysitter, type); }

    engine::DateTime SandwichTime() const { return Time(Parttime::Sandwich); }
    std::shared_ptr<Friend> SandwichFrd() const { return Frd(Parttime::Sandwich); }
    bool SandwichDone() const { return Done(Parttime::Sandwich); }
    engine::TimeSpan SandwichRemain() const { return Remain(Parttime::Sandwich); }
    void ChangeSandwichTime() { ChangeTime(Parttime::Sandwich); }
    void SandwichTimeToDone() { TimeToDone(Parttime::Sandwich); }
    void ChangeSandwichFrd(std::optional<FriendType> type) { ChangeFrd(Parttime::Sandwich, type); }

    engine::DateTime DeliveryTime() const { return Time(Parttime::Delivery); }
    std::shared_ptr<Friend> DeliveryFrd() const { return Frd(Parttime::Delivery); }
    bool DeliveryDone() const { return Done(Parttime::Delivery); }
    engine::TimeSpan DeliveryRemain() const { return Remain(Parttime::Delivery); }
    void ChangeDeliveryTime() { ChangeTime(Parttime::Delivery); }
    void DeliveryTimeToDone() { TimeToDone(Parttime::Delivery); }
    void ChangeDeliveryFrd(std::optional<FriendType> type) { ChangeFrd(Parttime::Delivery, type); }

    engine::DateTime SalonTime() const { return Time(Parttime::Salon); }
    std::shared_ptr<Friend> SalonFrd() const { return Frd(Parttime::Salon); }
    bool SalonDone() const { return Done(Parttime::Salon); }
    engine::TimeSpan SalonRemain() const { return Remain(Parttime::Salon); }
    void ChangeSalonTime() { ChangeTime(Parttime::Salon); }
    void SalonTimeToDone() { TimeToDone(Parttime::Salon); }
    void ChangeSalonFrd(std::optional<FriendType> type) { ChangeFrd(Parttime::Salon, type); }

    // The bonus berries for a friend's value on collection: 0 up to 39, 5 up to 59, 10 up to 79, 15 up to
    // 89, 20 from 90.
    static int32_t ParttimeCost(int32_t status);

private:
    engine::DateTime& TimeOf(Parttime job);
    std::optional<FriendType>& SlotOf(Parttime job);
    const std::optional<FriendType>& SlotOf(Parttime job) const;
};

}  // namespace game
