#include "app/CafeBotCodec.h"

#include <string>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace app {
namespace {

constexpr const char* kMagic = "cafe-bot-record:";

}  // namespace

template <class T>
game::RecordCodec::Bytes CafeBotCodec::Keep(const T& record) const {
    kept.emplace_back(record);
    const std::string text = kMagic + std::to_string(kept.size() - 1);
    return Bytes(text.begin(), text.end());
}

template <class T>
game::Decoded<T> CafeBotCodec::Find(ByteView bytes) const {
    const std::string text(bytes.begin(), bytes.end());
    const std::string magic = kMagic;
    if (text.rfind(magic, 0) != 0) return game::Decoded<T>::Fail("not a record of this run");
    size_t index = 0;
    try {
        index = std::stoul(text.substr(magic.size()));
    } catch (...) {
        return game::Decoded<T>::Fail("bad record number");
    }
    if (index >= kept.size()) return game::Decoded<T>::Fail("no such record");
    if (const T* r = std::any_cast<T>(&kept[index])) return game::Decoded<T>::Ok(*r);
    return game::Decoded<T>::Fail("a record of another class");
}

game::RecordCodec::Bytes CafeBotCodec::Encode(const game::Inventory& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::Store& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::ParttimeData& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::EmployeeData& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::TimeInfo& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::SettingInfo& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::MyFrd& record) const { return Keep(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::TraceInfo& record) const { return Keep(record); }
game::Decoded<game::Inventory> CafeBotCodec::DecodeInventory(ByteView bytes) const { return Find<game::Inventory>(bytes); }
game::Decoded<game::Store> CafeBotCodec::DecodeStore(ByteView bytes) const { return Find<game::Store>(bytes); }
game::Decoded<game::ParttimeData> CafeBotCodec::DecodeParttimeData(ByteView bytes) const { return Find<game::ParttimeData>(bytes); }
game::Decoded<game::EmployeeData> CafeBotCodec::DecodeEmployeeData(ByteView bytes) const { return Find<game::EmployeeData>(bytes); }
game::Decoded<game::TimeInfo> CafeBotCodec::DecodeTimeInfo(ByteView bytes) const { return Find<game::TimeInfo>(bytes); }
game::Decoded<game::SettingInfo> CafeBotCodec::DecodeSetting(ByteView bytes) const { return Find<game::SettingInfo>(bytes); }
game::Decoded<game::MyFrd> CafeBotCodec::DecodeMyFrd(ByteView bytes) const { return Find<game::MyFrd>(bytes); }
game::Decoded<game::TraceInfo> CafeBotCodec::DecodeTraceInfo(ByteView bytes) const { return Find<game::TraceInfo>(bytes); }

}  // namespace app
