#pragma once
// What the player owns: cafes, facilities per floor and whether each is in place, hired baristas, the cafe
// that is open, and the player's star level. Every change is written to the store file before it returns.
//
// The store holds the objects it is given: the shops give it catalogue objects, so until the next start an
// owned cafe or facility is the catalogue's own object. A facility's key is (type, floor): each type
// belongs to one cafe only.

#include <functional>
#include <memory>

#include "base/VersionSave.h"
#include "content/Cafe.h"
#include "content/EmployeeInfo.h"
#include "content/FacilityInfo.h"
#include "core/Dictionary.h"
#include "core/Pair.h"
#include "core/StarInfo.h"

namespace game {

using FacilityKey = Pair<FacilityType, int32_t>;

struct Store : VersionSave {
    Dictionary<CafeType, std::shared_ptr<Cafe>> cafes;
    Dictionary<FacilityKey, std::shared_ptr<FacilityInfo>> facilites;
    Dictionary<EmployeeType, std::shared_ptr<const EmployeeInfo>> employees;
    CafeType currectCafeType = CafeType::Cafe0;
    StarInfo star;

    StarInfo& Star() { return star; }
    const StarInfo& Star() const { return star; }
    CafeType CurrentCafeType() const { return currectCafeType; }

    // The owned entry, or null.
    std::shared_ptr<Cafe> Get(CafeType type) const;
    std::shared_ptr<FacilityInfo> Get(const FacilityKey& type) const;
    std::shared_ptr<const EmployeeInfo> Get(EmployeeType type) const;
    bool Has(EmployeeType type) const { return employees.Contains(type); }
    bool Has(const FacilityKey& type) const { return facilites.Contains(type); }
    void ForEach(const std::function<void(const FacilityKey&, const std::shared_ptr<FacilityInfo>&)>& action) const;
    void ForEach(const std::function<void(EmployeeType, const std::shared_ptr<const EmployeeInfo>&)>& action) const;

    // Each stores the object under its key, replacing what was there; a null object throws.
    void Add(std::shared_ptr<Cafe> cafe);
    void Add(std::shared_ptr<FacilityInfo> facil);
    void Add(std::shared_ptr<const EmployeeInfo> employee);
    void SetCurrentCafe(CafeType type);
    // Sets `use` of the owned facility with facil's key; does nothing (and writes nothing) when not owned.
    void SetFacility(const FacilityInfo& facil, bool use);
};

}  // namespace game
