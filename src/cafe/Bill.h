#pragma once
// One ordered menu in the order queue and the customer who ordered it.

#include <memory>

#include "content/CafeDataMng.h"
#include "content/MenuMeta.h"
#include "engine/ObjectId.h"

namespace cafe {

class Customer;

struct Bill {
    engine::ObjectId who;  // the customer's object; empty once it is gone
    std::shared_ptr<const game::MenuMeta> menu;

    // The customer, or null when its object is gone.
    Customer* Who() const;
    static Bill BuildRandomDrink(const Customer& who, game::CafeType cafeType);
    static Bill BuildRandomEat(const Customer& who, game::CafeType cafeType);
};

}  // namespace cafe
