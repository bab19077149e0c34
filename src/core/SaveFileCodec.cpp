/*
 * Turns saved records into file bytes and back by joining the writer, the graph parser and the
 * reader. Encoding is one call to SaveFileWriter. Decoding has two stages: the bytes are parsed
 * into a document, then the reader for the wanted record builds it from there, and the error of
 * the stage that fails is returned as text. RootClassOf parses too but builds no record, so a
 * caller can pick the decoder by name.
 */
#include "core/SaveFileCodec.h"

#include "core/SaveFileWriter.h"
#include "core/SaveFileReader.h"
#include "platform/nrbf/Document.h"

namespace game {
namespace {

template <class R>
RecordCodec::Bytes EncodeRecord(const R& record) {
    return SaveFileWriter::Write(record);
}

// The reader passed in settles R, so a Decode method needs to name just the function for its
// record.
template <class R>
Decoded<R> DecodeRecord(RecordCodec::ByteView bytes, nrbf::Result<R> (*read)(const nrbf::Document&)) {
    // One document per thread, its tables reused from file to file.
    thread_local nrbf::Document doc;
    if (const std::optional<nrbf::FormatError> error = nrbf::Document::ParseInto(bytes, doc))
        return Decoded<R>::Fail(error->What());
    // The next decode on this thread refills doc, so a record must own its data and keep no view
    // into the document.
    nrbf::Result<R> record = read(doc);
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
    return DecodeRecord(b, &SaveFileReader::ReadInventory);
}
Decoded<Store> SaveFileCodec::DecodeStore(ByteView b) const { return DecodeRecord(b, &SaveFileReader::ReadStore); }
Decoded<ParttimeData> SaveFileCodec::DecodeParttimeData(ByteView b) const {
    return DecodeRecord(b, &SaveFileReader::ReadParttimeData);
}
Decoded<EmployeeData> SaveFileCodec::DecodeEmployeeData(ByteView b) const {
    return DecodeRecord(b, &SaveFileReader::ReadEmployeeData);
}
Decoded<TimeInfo> SaveFileCodec::DecodeTimeInfo(ByteView b) const {
    return DecodeRecord(b, &SaveFileReader::ReadTimeInfo);
}
Decoded<SettingInfo> SaveFileCodec::DecodeSetting(ByteView b) const {
    return DecodeRecord(b, &SaveFileReader::ReadSetting);
}
Decoded<MyFrd> SaveFileCodec::DecodeMyFrd(ByteView b) const { return DecodeRecord(b, &SaveFileReader::ReadMyFrd); }
Decoded<TraceInfo> SaveFileCodec::DecodeTraceInfo(ByteView b) const {
    return DecodeRecord(b, &SaveFileReader::ReadTraceInfo);
}

nrbf::Result<std::string> SaveFileCodec::RootClassOf(ByteView bytes) {
    nrbf::Result<nrbf::Document> doc = nrbf::Document::Parse(bytes);
    if (!doc) return doc.Error();
    const nrbf::DocObject& root = doc->Root();
    switch (root.kind) {
    case nrbf::DocObject::Kind::String: return std::string("System.String");
    // The name is copied into a string because doc ends with this function.
    case nrbf::DocObject::Kind::Class: return std::string(doc->ClassOf(root).typeName);
    case nrbf::DocObject::Kind::Array: break;
    }
    // An array root has no class name, so this word is returned in its place; it matches none of
    // the record names.
    return std::string("array");
}

}  // namespace game
