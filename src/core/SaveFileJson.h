#pragma once
// The save files as readable JSON, for the save inspector: members by name in declaration order, enumerations
// by name, date-times as ISO text with their kind ("2026-12-23T10:00:00 local", "...Z" for UTC, no mark when
// unspecified), time spans as ISO durations ("-PT1H30M30S"), dictionaries with enumeration keys as objects
// and the store's facilities as a list of key/value pairs. An object held in two places carries "$id" where
// it first appears and is {"$ref": id} after, so writing the JSON back keeps it shared.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace game {

class SaveFileJson {
public:
    using Json = nlohmann::ordered_json;

    // A JSON text that is not a record: the message names the member's path.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The file's record, detected from its root class, with "record" naming that class first. A file that
    // is not a whole record throws Error with the reason and the byte offset.
    static Json Dump(std::span<const uint8_t> bytes);
    // The bytes of the file for the record the JSON holds ("record" names its class); throws Error. Only a
    // file the game reads back is made: a member the record does not hold, a value the game refuses or
    // a file over the game's size cap is an Error, never dropped or written.
    static std::vector<uint8_t> Encode(const Json& json);
    // The JSON text as Encode takes it: a member given twice in one object is an Error, as is text that
    // is not JSON or a number no double holds.
    static Json Parse(std::string_view text);

    static Json ToJson(const Inventory& record);
    static Json ToJson(const Store& record);
    static Json ToJson(const ParttimeData& record);
    static Json ToJson(const EmployeeData& record);
    static Json ToJson(const TimeInfo& record);
    static Json ToJson(const SettingInfo& record);
    static Json ToJson(const MyFrd& record);
    static Json ToJson(const TraceInfo& record);

    static std::string DateText(engine::DateTime time);
    static std::optional<engine::DateTime> ParseDate(const std::string& text);
    static std::string DurationText(engine::TimeSpan span);
    static std::optional<engine::TimeSpan> ParseDuration(const std::string& text);
};

}  // namespace game
