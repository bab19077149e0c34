/*
 * Turns a graph into a record stream by a breadth-first walk. Write claims the root's id, writes
 * the header and then empties the pending queue through WriteObject; WriteValue adds to that queue
 * each object it meets for the first time, except strings and value types, which it writes on the
 * spot. The id counter, the library table and the class metadata table are shared by the whole
 * walk, so the order of calls decides the ids and the bytes. Any std::invalid_argument abandons
 * the output, since the Writer is local to Write.
 */
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/RecordType.h"

#include <stdexcept>

namespace nrbf {

std::vector<uint8_t> Writer::Write(const Graph& graph) {
    if (!graph.Root()) throw std::invalid_argument("the graph has no root");
    const Object& root = graph.At(*graph.Root());
    // Value types are written only inside the record that holds them, by WriteValue, so one has no
    // place in the queue.
    if (root.AsClass() && root.AsClass()->valueType) throw std::invalid_argument("a value type cannot be the root");
    Writer w(graph);
    bool first = false;
    // The header carries the root's id, so it is claimed before any byte goes out; being the first
    // taken from nextId, it is 1.
    int32_t rootId = w.IdOf(*graph.Root(), first);
    w.out.Byte(static_cast<uint8_t>(RecordType::SerializationHeader));
    w.out.Int32(rootId);
    w.out.Int32(-1);
    w.out.Int32(1);
    w.out.Int32(0);
    w.pending.push_back(*graph.Root());
    while (!w.pending.empty()) {
        Ref r = w.pending.front();
        w.pending.pop_front();
        // The lookup cannot fail: an object enters the queue only after IdOf has given it an id,
        // and only once, on its first meeting.
        w.WriteObject(r, w.ids.at(r.index));
    }
    w.out.Byte(static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(w.out.Bytes());
}

// Gives out an id when an object is first met, not when it is written, so a reference may come
// before its object in the stream. The caller must act on first by writing or queueing the object,
// as no later call reports it again.
int32_t Writer::IdOf(Ref r, bool& first) {
    auto [it, inserted] = ids.emplace(r.index, 0);
    first = inserted;
    if (inserted) it->second = nextId++;
    return it->second;
}

// Looking up a new library also writes its BinaryLibrary record at the current position. Callers
// must therefore make a library known before they begin a record that mentions it, or that record
// would be split in the middle.
int32_t Writer::LibraryId(const std::string& library) {
    auto [it, inserted] = libraries.emplace(library, 0);
    if (inserted) {
        it->second = nextId++;
        out.Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
        out.Int32(it->second);
        out.String(library);
    }
    return it->second;
}

// Puts out the libraries of the class and of its members' types ahead of the class record, so that
// the LibraryId calls inside that record only look ids up.
void Writer::WriteLibrariesOf(const ClassRecord& c) {
    if (!c.library.empty()) LibraryId(c.library);
    for (const Member& m : c.members)
        if (m.type.binary == BinaryType::Class) LibraryId(m.type.library);
}

void Writer::WriteObject(Ref r, int32_t id) {
    const Object& o = graph.At(r);
    if (const std::string* s = o.AsString()) {
        out.Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
        out.Int32(id);
        out.String(*s);
    } else if (const ClassRecord* c = o.AsClass()) {
        WriteClass(*c, id);
    } else {
        WriteArray(*o.AsArray(), id);
    }
}

void Writer::WriteClass(const ClassRecord& c, int32_t id) {
    // The line break keeps library and type name apart, so that two different pairs do not run
    // together into one key.
    std::string key = c.library + "\n" + c.typeName;
    auto it = metadata.find(key);
    const ClassRecord* declared = &c;
    // A class of the same name with different metadata is written in full again, and the table
    // keeps the first one. The stored pointer leads into the graph, which outlives the Writer.
    if (it != metadata.end() && it->second.record->SharesMetadata(c)) {
        declared = it->second.record;
        out.Byte(static_cast<uint8_t>(RecordType::ClassWithId));
        out.Int32(id);
        out.Int32(it->second.id);
    } else {
        if (it == metadata.end()) metadata.emplace(key, Metadata{&c, id});
        WriteLibrariesOf(c);
        bool system = c.library.empty();
        out.Byte(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
        out.Int32(id);
        out.String(c.typeName);
        // Member data goes out in columns: all names, then all type bytes, then the extra
        // information of those types that need it, and last the library id.
        out.Int32(static_cast<int32_t>(c.members.size()));
        for (const Member& m : c.members) out.String(m.name);
        for (const Member& m : c.members) out.Byte(static_cast<uint8_t>(m.type.binary));
        for (const Member& m : c.members) WriteTypeInfo(m.type);
        if (!system) out.Int32(LibraryId(c.library));
    }
    // The values follow the declared types of the record whose metadata the reader will use, which
    // for ClassWithId is the earlier one.
    for (size_t i = 0; i < c.members.size(); ++i) WriteValue(declared->members[i].type, c.members[i].value);
}

// Writes what a type byte leaves open. Kinds that fall to the default are complete in that byte
// and add nothing.
void Writer::WriteTypeInfo(const DeclaredType& t) {
    switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: out.Byte(static_cast<uint8_t>(t.primitive)); break;
    case BinaryType::SystemClass: out.String(t.typeName); break;
    case BinaryType::Class:
        out.String(t.typeName);
        out.Int32(LibraryId(t.library));
        break;
    default: break;
    }
}

void Writer::WriteArray(const ArrayRecord& a, int32_t id) {
    int64_t cells = 1;
    for (int32_t n : a.lengths) cells *= n;
    // Lengths 2 and 3 need exactly 6 items, and a length of 0 needs none. Without lengths the
    // product would stay 1, so that case is refused on its own.
    if (a.lengths.empty() || cells != static_cast<int64_t>(a.items.size()))
        throw std::invalid_argument("array cells do not match its lengths");
    // Lower bounds that are present, even if all 0, keep an array out of the short record forms.
    bool single = a.Rank() == 1 && a.lowerBounds.empty();
    if (single && a.element.binary == BinaryType::Primitive) {
        out.Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        out.Int32(id);
        out.Int32(a.lengths[0]);
        out.Byte(static_cast<uint8_t>(a.element.primitive));
        for (const Value& v : a.items) WriteValue(a.element, v);
        return;
    }
    if (single && (a.element.binary == BinaryType::Object || a.element.binary == BinaryType::String)) {
        out.Byte(static_cast<uint8_t>(a.element.binary == BinaryType::Object ? RecordType::ArraySingleObject
                                                                             : RecordType::ArraySingleString));
        out.Int32(id);
        out.Int32(a.lengths[0]);
    } else {
        // Must come before the BinaryArray byte, because a new library writes a record of its own.
        if (a.element.binary == BinaryType::Class) LibraryId(a.element.library);
        BinaryArrayType shape = a.Rank() == 1 ? BinaryArrayType::Single : BinaryArrayType::Rectangular;
        // Two dimensions with lower bounds become RectangularOffset; one dimension without them
        // stays Single.
        if (!a.lowerBounds.empty())
            shape = a.Rank() == 1 ? BinaryArrayType::SingleOffset : BinaryArrayType::RectangularOffset;
        out.Byte(static_cast<uint8_t>(RecordType::BinaryArray));
        out.Int32(id);
        out.Byte(static_cast<uint8_t>(shape));
        out.Int32(a.Rank());
        for (int32_t n : a.lengths) out.Int32(n);
        for (int32_t b : a.lowerBounds) out.Int32(b);
        out.Byte(static_cast<uint8_t>(a.element.binary));
        WriteTypeInfo(a.element);
        if (a.element.binary == BinaryType::Primitive) {
            for (const Value& v : a.items) WriteValue(a.element, v);
            return;
        }
    }
    // Mono gathers runs of nulls only in arrays of one dimension from 0; in other arrays each null stands
    // alone, and its reader takes a run there for a single null.
    int32_t nulls = 0;
    // In a single array, the items null, null, null, x give one record for a run of 3 and then x.
    // In other arrays the count stays 0, so the WriteNulls calls write nothing.
    for (const Value& v : a.items) {
        if (v.IsNull() && !single) {
            out.Byte(static_cast<uint8_t>(RecordType::ObjectNull));
            continue;
        }
        if (v.IsNull()) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteValue(a.element, v);
    }
    // Nulls at the end of the array have no later item to flush them.
    WriteNulls(nulls);
}

// Takes the shortest record for the run: 1 needs no count, 2 to 255 fit a count of one byte, and
// 256 or more take an Int32.
void Writer::WriteNulls(int32_t run) {
    if (run == 0) return;
    if (run == 1) {
        out.Byte(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (run < 256) {
        out.Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        out.Byte(static_cast<uint8_t>(run));
    } else {
        out.Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        out.Int32(run);
    }
}

// Writes one member or array cell; the declared type decides how much the reader must be told
// about the value.
void Writer::WriteValue(const DeclaredType& type, const Value& v) {
    if (type.binary == BinaryType::Primitive) {
        // A declared primitive goes out bare, with no record byte, so a value of another type
        // would shift everything after it. Null and references report Null here and so fail
        // against a declared Int32.
        if (v.Primitive() != type.primitive) throw std::invalid_argument("a primitive member holds another type");
        out.Primitive(v);
        return;
    }
    if (v.IsNull()) {
        out.Byte(static_cast<uint8_t>(RecordType::ObjectNull));
        return;
    }
    // A primitive in a slot not declared as one, such as an object member, has to name its type in
    // the stream.
    if (v.IsPrimitive()) {
        out.Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        out.Byte(static_cast<uint8_t>(v.Primitive()));
        out.Primitive(v);
        return;
    }
    Ref r = *v.Get<Ref>();
    const Object& o = graph.At(r);
    if (o.AsClass() && o.AsClass()->valueType) {
        // A read graph may hold value types that contain themselves; .NET cannot, and writing one inline
        // would never end.
        if (!inlineNow.insert(r.index).second) throw std::invalid_argument("a value type contains itself");
        // The id is used up but not kept in ids, so a value type referenced twice is written
        // twice. With nextId at 5 it gets -5, and the next id is 6.
        WriteClass(*o.AsClass(), -(nextId++));
        // Removing the entry lets the same value type appear again beside this one; only nesting
        // within itself is refused.
        inlineNow.erase(r.index);
        return;
    }
    bool first = false;
    int32_t id = IdOf(r, first);
    // Mono spends one id on each reference, from inside a value type written inline, to an object that
    // already has its id.
    if (!first && !inlineNow.empty()) ++nextId;
    // A string takes the place of its first reference; later references to it become
    // MemberReference records with the same id.
    if (first && o.AsString()) {
        WriteObject(r, id);
        return;
    }
    if (first) pending.push_back(r);
    out.Byte(static_cast<uint8_t>(RecordType::MemberReference));
    out.Int32(id);
}

}  // namespace nrbf
