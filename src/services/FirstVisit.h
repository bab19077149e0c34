/*
 * Ties a milestone to its analytics event name and to two pointers to TraceInfo members, one that
 * reads the visit flag and one that sets it. FactsOf only hands these out: it records no event and
 * touches no trace record, so the caller applies the pointers to a TraceInfo of its own. A new
 * milestone needs an enumerator, a case in FactsOf and a place in kAllFirstVisits.
 */
#pragma once
// The once-per-install analytics milestones: each one's event name and the first-visit flag of the
// trace record that guards it. The berry milestone ("cafe_berry_100") is counted, not visited, and
// goes through AnalyticsMng::CountCafeBerry.

#include <string_view>

#include "core/TraceInfo.h"

namespace services {

enum class FirstVisit { Tutorial1, Tutorial2, Cafe, CafeFood, Lake, Home, Arbeit, Store, Tree, Apartment, Home0 };

struct FirstVisitFacts {
    std::string_view event;
    bool (game::TraceInfo::*visited)() const;
    void (game::TraceInfo::*markVisited)();
};

// Lake, for example, gives "lake" with LakeF to test and ChangeLakeF to mark. The switch has no
// default, so a compiler can warn about an enumerator without a case; such a value would fall
// through to the home_0 facts.
constexpr FirstVisitFacts FactsOf(FirstVisit visit) {
    using T = game::TraceInfo;
    switch (visit) {
        case FirstVisit::Tutorial1: return {"tutorial_1", &T::Tuto1F, &T::ChangeTuto1F};
        case FirstVisit::Tutorial2: return {"tutorial_2", &T::Tuto2F, &T::ChangeTuto2F};
        case FirstVisit::Cafe: return {"cafe", &T::CafeF, &T::ChangeCafeF};
        case FirstVisit::CafeFood: return {"cafe_food", &T::CafeFoodF, &T::ChangeCafeFoodF};
        case FirstVisit::Lake: return {"lake", &T::LakeF, &T::ChangeLakeF};
        case FirstVisit::Home: return {"home", &T::HomeF, &T::ChangeHomeF};
        case FirstVisit::Arbeit: return {"arbeit", &T::ArbeitF, &T::ChangeArbeitF};
        case FirstVisit::Store: return {"store", &T::StoreF, &T::ChangeStoreF};
        case FirstVisit::Tree: return {"tree", &T::TreeF, &T::ChangeTreeF};
        case FirstVisit::Apartment: return {"apartment", &T::ApartF, &T::ChangeApartF};
        case FirstVisit::Home0: break;
    }
    return {"home_0", &T::Home0F, &T::ChangeHome0F};
}

// Kept in the order of the enum by hand; nothing checks that a new enumerator is added here too.
constexpr FirstVisit kAllFirstVisits[] = {FirstVisit::Tutorial1, FirstVisit::Tutorial2, FirstVisit::Cafe,  FirstVisit::CafeFood,
                                          FirstVisit::Lake,      FirstVisit::Home,      FirstVisit::Arbeit, FirstVisit::Store,
                                          FirstVisit::Tree,      FirstVisit::Apartment, FirstVisit::Home0};

}  // namespace services
