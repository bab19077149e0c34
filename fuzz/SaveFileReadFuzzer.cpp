// libFuzzer entry: any bytes go through the save-file codec as each of the eight records. A record it accepts
// must write back to bytes that read as the same record and write the same again; and the generic reader
// must accept exactly the files the codec's parser accepts.
#include "core/SaveFileCodec.h"
#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <class R>
void RoundTrip(const game::SaveFileCodec& codec, std::span<const uint8_t> bytes,
               game::Decoded<R> (game::SaveFileCodec::*decode)(game::RecordCodec::ByteView) const) {
    game::Decoded<R> first = (codec.*decode)(bytes);
    if (!first.record) {
        if (first.error.empty()) std::abort();
        return;
    }
    const std::vector<uint8_t> once = codec.Encode(*first.record);
    game::Decoded<R> second = (codec.*decode)(once);
    if (!second.record) std::abort();
    if (codec.Encode(*second.record) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto doc = nrbf::Document::Parse(bytes);
    const auto graph = nrbf::Reader::Read(bytes);
    if (doc.Ok() != graph.Ok()) std::abort();
    if (!doc.Ok() && doc.Error().offset > size) std::abort();
    const game::SaveFileCodec codec;
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeInventory);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeStore);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeParttimeData);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeEmployeeData);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeTimeInfo);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeSetting);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeMyFrd);
    RoundTrip(codec, bytes, &game::SaveFileCodec::DecodeTraceInfo);
    return 0;
}
