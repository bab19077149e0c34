/*
 * Admits friends from an endless routine and books their seats in `isSeat`, while `cuses` pairs
 * each customer's object with its seat. Init clears the cafe, then CustomerCome works out the seat
 * limit and starts the routine, whose every turn calls TryArrive. Seats come back late: a customer
 * that leaves reports nothing, and the next TryArrive drops entries whose object is gone.
 */
#include "cafe/CustomerMng.h"

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/Customer.h"
#include "content/PathBuilder.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace cafe {

void CustomerMng::Init(game::CafeType type, const std::vector<engine::ObjectId>& cafeFloors) {
    auto& settings = game::Singleton<game::SettingMng>::Instance();
    if (settings.IsLoaded() && settings.Value().IsTutorial()) return;
    floors = cafeFloors;
    cafeType = type;
    if (customerRoutine) StopRoutine(customerRoutine);
    customerRoutine = {};
    for (Customer* c : Customers()) {
        c->isStop = true;
        c->StopAll();
        engine::World::Get().Destroy(c->ObjectPtr());
    }
    isSeat.fill(false);
    cuses.clear();
    CustomerCome();
}

void CustomerMng::CustomerCome() {
    auto cafe = game::Singleton<game::StoreMng>::Instance().Value().Get(cafeType);
    const int count = cafe ? cafe->upgrade.Count() : 0;
    // Ten seats for each floor: no upgrade gives 10, two give 30, which is all `isSeat` can hold.
    maxTable = count * 10 + 10;
    upgradeCnt = count;
    if (Object().ActiveInHierarchy()) customerRoutine = StartRoutine(ArrivalRoutine());
}

// Takes away only the menu pictures; the customers stay.
void CustomerMng::RemoveAll() {
    for (Customer* c : Customers()) c->RemoveOrder();
}

std::vector<Customer*> CustomerMng::Customers() const {
    std::vector<Customer*> out;
    for (const auto& [id, s] : cuses)
        if (engine::GameObject* o = engine::World::Get().Resolve(id))
            if (!o->IsDestroying())
                if (Customer* c = o->GetComponent<Customer>()) out.push_back(c);
    return out;
}

Customer* CustomerMng::TryArrive() {
    engine::World& world = engine::World::Get();
    // Runs before the checks below, so a seat just vacated already counts as free in this attempt.
    std::erase_if(cuses, [&](const std::pair<engine::ObjectId, int>& entry) {
        engine::GameObject* o = world.Resolve(entry.first);
        if (o && !o->IsDestroying()) return false;
        isSeat[entry.second] = false;
        return true;
    });
    CafeMng* cafe = CafeMng::Of(Object());
    // A fifth waiting customer closes the door until the queue shortens.
    if (!cafe || cafe->Orders().CountWaiter() > 4) return nullptr;
    if (static_cast<int>(cuses.size()) >= maxTable) return nullptr;
    const auto type = game::Singleton<game::MyFrdMng>::Instance().Value().GetTypeByRandom();
    if (!type) return nullptr;
    for (Customer* c : Customers())
        if (c->type == *type) return nullptr;
    engine::GameObject* ground = floors.empty() ? nullptr : floors[0].Get();
    if (!ground) return nullptr;
    engine::GameObject* layer = ground->Find("Table/5b");
    engine::GameObject* o = world.Instantiate(customerPath, layer ? layer : ground);
    if (!o) return nullptr;
    // One template for every friend: the friend's name and picture come from its type.
    o->SetName(std::string(game::Name(*type)) + "(Clone)");
    if (auto* picture = o->GetComponent<engine::Image>()) picture->SetSprite(game::PathBuilder::BuildPath(*type));
    Customer* customer = o->GetComponent<Customer>();
    if (!customer) {
        world.Destroy(o);
        return nullptr;
    }
    // Set before StartComing, which looks up its layers in `floors` and queues through `cafe`.
    customer->cafe = cafe;
    customer->floors = floors;
    customer->seat = seat;
    int s = 0;
    // Ends because fewer than `maxTable` seats are booked at this point. Seat 17, for example, is
    // floor 1, table 3, side 1.
    do s = engine::Random::Range(0, maxTable);
    while (isSeat[s]);
    cuses.emplace_back(o->Id(), s);
    isSeat[s] = true;
    customer->StartComing(*type, cafeType, SeatOf(s));
    return customer;
}

engine::Routine CustomerMng::ArrivalRoutine() {
    while (true) {
        // The pause comes first, so a fresh cafe starts empty, and a failed attempt simply waits
        // for another pause.
        co_await engine::WaitSeconds(customerInterval[engine::Random::Range(0, 5)]);
        TryArrive();
    }
}

}  // namespace cafe
