#pragma once
// The catalogue of the 120 facilities of the three cafes' floors, in catalogue order: Cafe0 floors 0, 1, 2,
// then Cafe1's, then Cafe2's.

#include <functional>
#include <memory>
#include <vector>

#include "content/FacilityInfo.h"

namespace game {

class FacilityMng {
public:
    void Init();
    // The entries are shared with the store that buys them, so putting an owned one in place shows here too.
    const std::vector<std::shared_ptr<FacilityInfo>>& Value() const { return facilities; }
    // The entry of that type on that floor of that cafe, or null.
    std::shared_ptr<FacilityInfo> GetFacilityInfo(FacilityType type, CafeType cafe, int32_t floor) const;
    void ForEach(const std::function<void(const std::shared_ptr<FacilityInfo>&)>& action) const;

private:
    std::vector<std::shared_ptr<FacilityInfo>> facilities;
};

}  // namespace game
