/*
 * Passes a touch on one offer's buttons to the shop board found through its parents, with the
 * facility taken from the FacilityUI on the same object; if the offer, its info or the board is
 * not there, the touch does nothing.
 */
#include "cafe/FacilityBill.h"

#include "base/Singleton.h"
#include "cafe/FacilityShopBoard.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "ui/FacilityUI.h"

namespace cafe {

void FacilityBill::Buy() {
    ui::FacilityUI* offer = Object().GetComponent<ui::FacilityUI>();
    FacilityShopBoard* shop = Object().GetComponentInParent<FacilityShopBoard>();
    if (offer && shop && offer->info) shop->Buy(offer->info);
}

void FacilityBill::Use() {
    ui::FacilityUI* offer = Object().GetComponent<ui::FacilityUI>();
    FacilityShopBoard* shop = Object().GetComponentInParent<FacilityShopBoard>();
    if (!offer || !shop || !offer->info) return;
    // The store's own record: after a restart it is no longer the catalogue's object.
    const game::FacilityKey key(offer->info->type, offer->info->floor);
    // A facility the store has no record of is not passed on.
    if (auto owned = game::Singleton<game::StoreMng>::Instance().Value().Get(key)) shop->Use(owned);
}

}  // namespace cafe
