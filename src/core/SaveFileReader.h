#pragma once
// Reads one saved record from a parsed save file, walking the record's description (SaveSchema.h). The file
// is untrusted: every object must be of the class the record declares, every member must be there with its
// type, enumerations must hold a defined number, a dictionary may not hold a key twice and a friend's quest
// grid must be 4 by 3; anything else is a FormatError naming the member's path ("root.frds.KeyValuePairs[2]
// .value.story") and the byte where its object starts. An object the file holds in two places comes back
// shared. The path is spelled only when something fails.

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"
#include "platform/nrbf/Document.h"

namespace game {

struct SaveFileReader {
    static nrbf::Result<Inventory> ReadInventory(const nrbf::Document& doc);
    static nrbf::Result<Store> ReadStore(const nrbf::Document& doc);
    static nrbf::Result<ParttimeData> ReadParttimeData(const nrbf::Document& doc);
    static nrbf::Result<EmployeeData> ReadEmployeeData(const nrbf::Document& doc);
    static nrbf::Result<TimeInfo> ReadTimeInfo(const nrbf::Document& doc);
    static nrbf::Result<SettingInfo> ReadSetting(const nrbf::Document& doc);
    static nrbf::Result<MyFrd> ReadMyFrd(const nrbf::Document& doc);
    static nrbf::Result<TraceInfo> ReadTraceInfo(const nrbf::Document& doc);
};

}  // namespace game
