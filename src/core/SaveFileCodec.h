#pragma once
// The game's save-file format: each record as the [MS-NRBF] object graph that .NET's BinaryFormatter
// writes for the game's C# classes of the same names, so files pass between this build and the .NET one.
// Decoding treats the bytes as untrusted and names what is wrong, with the byte it was found at.

#include <optional>
#include <string>

#include "core/RecordCodec.h"
#include "platform/nrbf/Result.h"

namespace game {

class SaveFileCodec : public RecordCodec {
public:
    Bytes Encode(const Inventory& record) const override;
    Bytes Encode(const Store& record) const override;
    Bytes Encode(const ParttimeData& record) const override;
    Bytes Encode(const EmployeeData& record) const override;
    Bytes Encode(const TimeInfo& record) const override;
    Bytes Encode(const SettingInfo& record) const override;
    Bytes Encode(const MyFrd& record) const override;
    Bytes Encode(const TraceInfo& record) const override;

    Decoded<Inventory> DecodeInventory(ByteView bytes) const override;
    Decoded<Store> DecodeStore(ByteView bytes) const override;
    Decoded<ParttimeData> DecodeParttimeData(ByteView bytes) const override;
    Decoded<EmployeeData> DecodeEmployeeData(ByteView bytes) const override;
    Decoded<TimeInfo> DecodeTimeInfo(ByteView bytes) const override;
    Decoded<SettingInfo> DecodeSetting(ByteView bytes) const override;
    Decoded<MyFrd> DecodeMyFrd(ByteView bytes) const override;
    Decoded<TraceInfo> DecodeTraceInfo(ByteView bytes) const override;

    // The class name of the file's root object ("Inventory", "MyFrd" ...), or why the bytes are no graph.
    static nrbf::Result<std::string> RootClassOf(ByteView bytes);
};

}  // namespace game
