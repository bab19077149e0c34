#pragma once
// The save format of the cafe bot's runs: the game's own save files, with every write counted, so
// the bot can report how many saves it caused and read each file back as the game would.

#include <atomic>
#include <memory>

#include "core/RecordCodec.h"

namespace app {

class CafeBotCodec : public game::RecordCodec {
public:
    CafeBotCodec();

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
    size_t Saves() const { return saves; }

private:
    template <class T>
    Bytes Count(const T& record) const;

    std::unique_ptr<game::RecordCodec> files;
    mutable std::atomic<size_t> saves{0};
};

}  // namespace app
