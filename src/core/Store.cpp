/*
 * Looks up and changes what the player owns. A change is made in memory first and then saved
 * through the StoreMng singleton, which writes its own store, whichever Store object was changed.
 */
#include "core/Store.h"

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "core/StoreMng.h"

namespace game {
namespace {

void Save() { Singleton<StoreMng>::Instance().Save(); }

template <class K, class V>
V Lookup(const Dictionary<K, V>& dict, const K& key) {
    const V* held = dict.Find(key);
    // V{} is a null pointer for the dictionaries used here, so callers test the result instead of
    // catching an exception.
    return held ? *held : V{};
}

}  // namespace

std::shared_ptr<Cafe> Store::Get(CafeType type) const { return Lookup(cafes, type); }

std::shared_ptr<FacilityInfo> Store::Get(const FacilityKey& type) const { return Lookup(facilites, type); }

std::shared_ptr<const EmployeeInfo> Store::Get(EmployeeType type) const { return Lookup(employees, type); }

void Store::ForEach(const std::function<void(const FacilityKey&, const std::shared_ptr<FacilityInfo>&)>& action) const {
    for (const auto& [key, facil] : facilites.Entries()) action(key, facil);
}

void Store::ForEach(const std::function<void(EmployeeType, const std::shared_ptr<const EmployeeInfo>&)>& action) const {
    for (const auto& [type, employee] : employees.Entries()) action(type, employee);
}

void Store::Add(std::shared_ptr<Cafe> cafe) {
    if (!cafe) throw RecordError("no cafe to add");
    // The key is read before the move: inside one call the order of the arguments is unspecified,
    // and cafe could already be empty.
    const CafeType type = cafe->type;
    cafes.Set(type, std::move(cafe));
    Save();
}

void Store::Add(std::shared_ptr<FacilityInfo> facil) {
    if (!facil) throw RecordError("no facility to add");
    // The floor is part of the key, so the same type on floors 0 and 1 makes two entries.
    const FacilityKey key(facil->type, facil->floor);
    facilites.Set(key, std::move(facil));
    Save();
}

void Store::Add(std::shared_ptr<const EmployeeInfo> employee) {
    if (!employee) throw RecordError("no employee to add");
    const EmployeeType type = employee->type;
    employees.Set(type, std::move(employee));
    Save();
}

void Store::SetCurrentCafe(CafeType type) {
    currectCafeType = type;
    Save();
}

void Store::SetFacility(const FacilityInfo& facil, bool use) {
    const std::shared_ptr<FacilityInfo> owned = Get(FacilityKey(facil.type, facil.floor));
    if (!owned) return;
    // owned is the stored object itself, so everything sharing that pointer sees the new value.
    // facil supplies just the key; its own use is not read.
    owned->use = use;
    Save();
}

}  // namespace game
