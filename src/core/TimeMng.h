#pragma once
// Owns the clock record and its save file, and holds the fixed intervals of the clock rules.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/TimeInfo.h"
#include "engine/DateTime.h"

namespace game {

class TimeMng {
public:
    const std::vector<int32_t> disStartTimes{10, 13, 15, 17, 19};  // hours
    const std::vector<int32_t> disTimeIntervals{1, 2, 3};           // hours
    const std::vector<float> disPercents{0.1f, 0.2f, 0.15f};
    const engine::TimeSpan ticketTimeInterval = engine::TimeSpan::FromMinutes(10);
    const engine::TimeSpan findInterval = engine::TimeSpan::FromHours(2);
    const engine::TimeSpan findGiveupInterval = engine::TimeSpan::FromMinutes(90);
    const engine::TimeSpan matShopAdInterval = engine::TimeSpan::FromMinutes(15);
    const engine::TimeSpan shopAdInterval = engine::TimeSpan::FromHours(1);
    const int32_t ticketLimit = 10;

    // The record; throws before Load.
    TimeInfo& Value();
    bool IsLoaded() const { return timeInfo.has_value(); }
    // Reads the file, or starts with every time at the minimum date-time except the ticket time (now),
    // no find cost drawn, written at once.
    void Load();
    // Does nothing before Load.
    void Save();

private:
    std::optional<TimeInfo> timeInfo;
};

}  // namespace game
