/*
 * Pairs a customer with a randomly picked drink or food. The bill keeps the customer's object id,
 * and Who looks it up on each call, so a bill can outlast its customer.
 */
#include "cafe/Bill.h"

#include "base/Singleton.h"
#include "cafe/Customer.h"
#include "content/MenuMng.h"
#include "engine/World.h"

namespace cafe {

// Also null when there is no current world or the object has no Customer component.
Customer* Bill::Who() const {
    engine::World* world = engine::World::Current();
    engine::GameObject* o = world ? world->Resolve(who) : nullptr;
    return o ? o->GetComponent<Customer>() : nullptr;
}

Bill Bill::BuildRandomDrink(const Customer& who, game::CafeType cafeType) {
    return {who.Object().Id(), game::Singleton<game::MenuMng>::Instance().RandomDrinkPick(cafeType)};
}

Bill Bill::BuildRandomEat(const Customer& who, game::CafeType cafeType) {
    return {who.Object().Id(), game::Singleton<game::MenuMng>::Instance().RandomEatPick(cafeType)};
}

}  // namespace cafe
