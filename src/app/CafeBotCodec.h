#pragma once
// The save format of the cafe bot's own runs: each written record is kept in memory and its file holds
// only its number, so that the bot can count the saves and read every file back without the real format.

#include <any>
#include <vector>

#include "core/RecordCodec.h"

namespace app {

class CafeBotCodec : public game::RecordCodec {
public:
    Bytes Encode(const game::Inventory& record) const override;
    Bytes Encode(const game::Store& record) const override;
    Bytes Encode(const game::ParttimeData& record) const override;
    Bytes Encode(const game::EmployeeData& record) const override;
    Bytes Encode(const game::TimeInfo& record) const override;
    Bytes Encode(const game::SettingInfo& record) const override;
    Bytes Encode(const game::MyFrd& record) const override;
    Bytes Encode(const game::TraceInfo& record) const override;

    game::Decoded<game::Inventory> DecodeInventory(ByteView bytes) const override;
    game::Decoded<game::Store> DecodeStore(ByteView bytes) const override;
    game::Decoded<game::ParttimeData> DecodeParttimeData(ByteView bytes) const override;
    game::Decoded<game::EmployeeData> DecodeEmployeeData(ByteView bytes) const override;
    game::Decoded<game::TimeInfo> DecodeTimeInfo(ByteView bytes) const override;
    game::Decoded<game::SettingInfo> DecodeSetting(ByteView bytes) const override;
    game::Decoded<game::MyFrd> DecodeMyFrd(ByteView bytes) const override;
    game::Decoded<game::TraceInfo> DecodeTraceInfo(ByteView bytes) const override;

    // Records written so far.
    size_t Saves() const { return kept.size(); }

private:
    template <class T>
    Bytes Keep(const T& record) const;
    template <class T>
    game::Decoded<T> Find(ByteView bytes) const;

    mutable std::vector<std::any> kept;
};

}  // namespace app
