#pragma once
// A stand-in save-file format for tests: each encoded record is kept in memory and its bytes only name it.
// Decoding gives a copy in which every shared entry is a separate object, as after reading a real file.

#include <any>
#include <string>
#include <vector>

#include "core/RecordCodec.h"

namespace game::test {

class TestCodec : public RecordCodec {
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

private:
    template <class T>
    Bytes Keep(const T& record) const;
    template <class T>
    Decoded<T> Find(ByteView bytes) const;

    mutable std::vector<std::any> kept;
};

}  // namespace game::test
