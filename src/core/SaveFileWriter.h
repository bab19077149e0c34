#pragma once
// Writes one saved record straight to the bytes .NET's BinaryFormatter (Mono) makes of the same C# record,
// walking the record's description (SaveSchema.h): the root first, then every referenced object in the order
// it was first met; strings and value types (enumerations, dictionary pairs) inline; one id counter shared by
// objects, the library and inline value types; class metadata written once per class and reused through
// ClassWithId; an object held twice (a catalogue entry in two places) written once.

#include <cstdint>
#include <vector>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace game {

struct SaveFileWriter {
    static std::vector<uint8_t> Write(const Inventory& record);
    static std::vector<uint8_t> Write(const Store& record);
    static std::vector<uint8_t> Write(const ParttimeData& record);
    static std::vector<uint8_t> Write(const EmployeeData& record);
    static std::vector<uint8_t> Write(const TimeInfo& record);
    static std::vector<uint8_t> Write(const SettingInfo& record);
    static std::vector<uint8_t> Write(const MyFrd& record);
    static std::vector<uint8_t> Write(const TraceInfo& record);
};

}  // namespace game
