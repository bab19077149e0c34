#pragma once
// Turns each of the eight saved records into the bytes of its save file and back. SaveLoadMng writes and
// reads the files; a codec only knows the format. The game's codec (SaveFileCodec) writes the .NET binary
// object-graph format of the save files and is SaveLoadMng's codec unless a test sets another.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct EmployeeData;
struct Inventory;
struct MyFrd;
struct ParttimeData;
struct SettingInfo;
struct Store;
struct TimeInfo;
struct TraceInfo;

// A record read from bytes, or why the bytes are not one (a format error, a root of another class ...).
template <class T>
struct Decoded {
    std::optional<T> record;
    std::string error;

    static Decoded Ok(T value) { return {std::move(value), {}}; }
    static Decoded Fail(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

class RecordCodec {
public:
    using Bytes = std::vector<uint8_t>;
    using ByteView = std::span<const uint8_t>;

    virtual ~RecordCodec() = default;

    virtual Bytes Encode(const Inventory& record) const = 0;
    virtual Bytes Encode(const Store& record) const = 0;
    virtual Bytes Encode(const ParttimeData& record) const = 0;
    virtual Bytes Encode(const EmployeeData& record) const = 0;
    virtual Bytes Encode(const TimeInfo& record) const = 0;
    virtual Bytes Encode(const SettingInfo& record) const = 0;
    virtual Bytes Encode(const MyFrd& record) const = 0;
    virtual Bytes Encode(const TraceInfo& record) const = 0;

    // Never trust the bytes: anything that is not a whole record of the named class is an error.
    virtual Decoded<Inventory> DecodeInventory(ByteView bytes) const = 0;
    virtual Decoded<Store> DecodeStore(ByteView bytes) const = 0;
    virtual Decoded<ParttimeData> DecodeParttimeData(ByteView bytes) const = 0;
    virtual Decoded<EmployeeData> DecodeEmployeeData(ByteView bytes) const = 0;
    virtual Decoded<TimeInfo> DecodeTimeInfo(ByteView bytes) const = 0;
    virtual Decoded<SettingInfo> DecodeSetting(ByteView bytes) const = 0;
    virtual Decoded<MyFrd> DecodeMyFrd(ByteView bytes) const = 0;
    virtual Decoded<TraceInfo> DecodeTraceInfo(ByteView bytes) const = 0;
};

// The game's codec for the save files' binary format (a SaveFileCodec).
std::unique_ptr<RecordCodec> MakeSaveFileCodec();

}  // namespace game
