#pragma once
// The barista at work in the cafe and when the player last left it, from which the barista's sales while
// the cafe was closed are worked out. Every change is written to the employee file before it returns.

#include <cstdint>
#include <memory>

#include "base/VersionSave.h"
#include "content/EmployeeInfo.h"
#include "engine/DateTime.h"

namespace game {

struct EmployeeData : VersionSave {
    std::shared_ptr<const EmployeeInfo> lastBarista;
    engine::DateTime cafeCloseTime;

    const std::shared_ptr<const EmployeeInfo>& LastBarista() const { return lastBarista; }
    engine::DateTime CafeCloseTime() const { return cafeCloseTime; }

    void ChangeBarista(std::shared_ptr<const EmployeeInfo> info);
    void ChangeCafeCloseTime(engine::DateTime time);

    // Minutes a barista of that level takes per cup.
    static int32_t MinutesPerCup(int32_t level);
    // The barista's earnings since cafeCloseTime: berries for the coffees sold (each taking one Bean and one
    // Water from stock), or -1 when a level-3 barista brings a stat item instead; 0 for nothing.
    // Does not move cafeCloseTime.
    int32_t GetBerry();
};

}  // namespace game
