#pragma once
// Owns the part-time record and its save file, and holds the jobs' durations and collection bonuses.

#include <array>
#include <cstdint>

#include "core/ParttimeData.h"
#include "engine/DateTime.h"

namespace game {

class ParttimeDataMng {
public:
    const engine::TimeSpan babysitterInterval = engine::TimeSpan::FromHours(1);
    const engine::TimeSpan sandwichInterval = engine::TimeSpan::FromHours(1);
    const engine::TimeSpan deliveryInterval = engine::TimeSpan::FromHours(1);
    const engine::TimeSpan salonInterval = engine::TimeSpan::FromHours(1);
    const std::array<int32_t, 5> parttimeCost{0, 5, 10, 15, 20};

    // Usable before Load: every job free.
    ParttimeData& Value() { return data; }
    // Reads the file, or starts with every job free; that record is first written at its first change.
    void Load();
    void Save();

    engine::TimeSpan Interval(Parttime job) const;

private:
    ParttimeData data;
};

}  // namespace game
