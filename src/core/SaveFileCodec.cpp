#include "core/SaveFileCodec.h"

#include "core/SaveFileWriter.h"
#include "core/SaveGraphReader.h"
#include "core/SaveGraphWriter.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

template <class R>
RecordCodec::Bytes EncodeRecord(const R& record) {
    return SaveFileWriter::Write(record);
}

template <class R>
Decoded<R> DecodeRecord(RecordCodec::ByteView bytes, nrbf::Result<R> (*read)(const nrbf::Graph&)) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Reader::Read(bytes);
    if (!graph) return Decoded<R>::Fail(graph.Error().What());
    nrbf::Result<R> record = read(*graph);
    if (!record) return Decoded<R>::Fail(record.Error().What());
    return Decoded<R>::Ok(record.Take());
}

}  // namespace

std::unique_ptr<RecordCodec> MakeSaveFileCodec() { return std::make_unique<SaveFileCodec>(); }

RecordCodec::Bytes SaveFileCodec::Encode(const Inventory& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const Store& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const ParttimeData& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const EmployeeData& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const TimeInfo& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const SettingInfo& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const MyFrd& r) const { return EncodeRecord(r); }
RecordCodec::Bytes SaveFileCodec::Encode(const TraceInfo& r) const { return EncodeRecord(r); }

Decoded<Inventory> SaveFileCodec::DecodeInventory(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadInventory);
}
Decoded<Store> SaveFileCodec::DecodeStore(ByteView b) const { return DecodeRecord(b, &SaveGraphReader::ReadStore); }
Decoded<ParttimeData> SaveFileCodec::DecodeParttimeData(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadParttimeData);
}
Decoded<EmployeeData> SaveFileCodec::DecodeEmployeeData(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadEmployeeData);
}
Decoded<TimeInfo> SaveFileCodec::DecodeTimeInfo(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadTimeInfo);
}
Decoded<SettingInfo> SaveFileCodec::DecodeSetting(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadSetting);
}
Decoded<MyFrd> SaveFileCodec::DecodeMyFrd(ByteView b) const { return DecodeRecord(b, &SaveGraphReader::ReadMyFrd); }
Decoded<TraceInfo> SaveFileCodec::DecodeTraceInfo(ByteView b) const {
    return DecodeRecord(b, &SaveGraphReader::ReadTraceInfo);
}

nrbf::Result<std::string> SaveFileCodec::RootClassOf(ByteView bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Reader::Read(bytes);
    if (!graph) return graph.Error();
    return graph->RootNode().TypeName();
}

}  // namespace game
