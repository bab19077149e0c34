#pragma once
// One filled record of each save file, the twins of the records the Mono peer builds in
// tests/platform/peer/GameSamples.cs under the same names; change both together.

#include <string>
#include <vector>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace game::test {

class SaveSamples {
public:
    static Inventory FilledInventory();
    static Store FilledStore();
    static ParttimeData FilledParttime();
    static EmployeeData FilledEmployee();
    static TimeInfo FilledTime();
    static SettingInfo FilledSetting();
    static MyFrd FilledRoster();
    static TraceInfo FilledTrace();
};

}  // namespace game::test
