#pragma once
// Brings the player's friends into the cafe one at a time after a random pause, each to a free seat,
// while the order queue is short and seats are free.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/FriendTypes.h"
#include "content/MenuTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"

namespace cafe {

class Customer;

class CustomerMng : public engine::ComponentOf<CustomerMng> {
public:
    engine::Atlas seat{"img/cafe/seat"};
    std::string customerPath = "prefab/friend/Friend";
    game::CafeType cafeType = game::CafeType::Cafe0;
    int maxTable = 10;
    int upgradeCnt = 0;
    // The floors of the cafe in use, ground floor first.
    std::vector<engine::ObjectId> floors;
    const std::array<int, 5> customerInterval{5, 7, 10, 12, 15};
    std::vector<std::pair<engine::ObjectId, int>> cuses;
    std::array<bool, 30> isSeat{};
    engine::RoutineHandle customerRoutine;

    CustomerMng() = default;
    CustomerMng(const CustomerMng& o) : engine::ComponentOf<CustomerMng>(o), seat(o.seat), customerPath(o.customerPath) {}

    // Restarts arrivals for a cafe, removing every customer present; nothing during the first-play tutorial.
    void Init(game::CafeType type, const std::vector<engine::ObjectId>& cafeFloors);
    void CustomerCome();
    void RemoveAll();
    // One arrival attempt: frees the seats of customers that are gone, then brings a customer in unless the
    // queue is long, the cafe is full, the roster is empty or the drawn friend is already inside.
    Customer* TryArrive();
    // The customers present, in order of arrival.
    std::vector<Customer*> Customers() const;
    // Seat s: floor s / 10, table (s % 10) / 2, side s % 2.
    static std::array<int, 3> SeatOf(int s) { return {s / 10, (s % 10) / 2, s % 2}; }

private:
    engine::Routine ArrivalRoutine();
};

}  // namespace cafe
