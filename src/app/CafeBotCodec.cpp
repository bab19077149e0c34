/*
 * Wraps the game's save file codec and counts the records passed to it for writing. Each Encode
 * goes through Count to the wrapped codec, while the decoders pass straight through and leave the
 * count alone. The bytes are therefore those of the game's own files in both directions.
 */
#include "app/CafeBotCodec.h"

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace app {

CafeBotCodec::CafeBotCodec() : files(game::MakeSaveFileCodec()) {}

// The record's type selects the wrapped codec's overload, so one body serves all record types.
template <class T>
game::RecordCodec::Bytes CafeBotCodec::Count(const T& record) const {
    // Counted before encoding, so this is the number of requests to encode. The counter is mutable
    // because encoding is const, and atomic so that calls from several threads lose no count.
    ++saves;
    return files->Encode(record);
}

game::RecordCodec::Bytes CafeBotCodec::Encode(const game::Inventory& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::Store& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::ParttimeData& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::EmployeeData& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::TimeInfo& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::SettingInfo& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::MyFrd& record) const { return Count(record); }
game::RecordCodec::Bytes CafeBotCodec::Encode(const game::TraceInfo& record) const { return Count(record); }
// Reading uses the same wrapped codec as writing, which lets a saved record be read back and
// compared with the live one.
game::Decoded<game::Inventory> CafeBotCodec::DecodeInventory(ByteView bytes) const { return files->DecodeInventory(bytes); }
game::Decoded<game::Store> CafeBotCodec::DecodeStore(ByteView bytes) const { return files->DecodeStore(bytes); }
game::Decoded<game::ParttimeData> CafeBotCodec::DecodeParttimeData(ByteView bytes) const { return files->DecodeParttimeData(bytes); }
game::Decoded<game::EmployeeData> CafeBotCodec::DecodeEmployeeData(ByteView bytes) const { return files->DecodeEmployeeData(bytes); }
game::Decoded<game::TimeInfo> CafeBotCodec::DecodeTimeInfo(ByteView bytes) const { return files->DecodeTimeInfo(bytes); }
game::Decoded<game::SettingInfo> CafeBotCodec::DecodeSetting(ByteView bytes) const { return files->DecodeSetting(bytes); }
game::Decoded<game::MyFrd> CafeBotCodec::DecodeMyFrd(ByteView bytes) const { return files->DecodeMyFrd(bytes); }
game::Decoded<game::TraceInfo> CafeBotCodec::DecodeTraceInfo(ByteView bytes) const { return files->DecodeTraceInfo(bytes); }

}  // namespace app
