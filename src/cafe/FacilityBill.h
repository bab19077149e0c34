#pragma once
// The buttons of one facility offer: buying it, or putting it in place and taking it away, in the shop
// the offer is listed in.

#include "engine/Component.h"

namespace cafe {

class FacilityBill : public engine::ComponentOf<FacilityBill> {
public:
    void Buy();
    void Use();
};

}  // namespace cafe
