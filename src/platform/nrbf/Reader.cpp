#include "platform/nrbf/Reader.h"

#include "platform/nrbf/RecordType.h"

namespace nrbf {
namespace {

const char* RecordName(uint8_t kind) {
    static const char* names[] = {"SerializationHeader", "ClassWithId", "SystemClassWithMembers", "ClassWithMembers",
                                  "SystemClassWithMembersAndTypes", "ClassWithMembersAndTypes",
                                  "BinaryObjectString", "BinaryArray", "MemberPrimitiveTyped", "MemberReference",
                                  "ObjectNull", "MessageEnd", "BinaryLibrary", "ObjectNullMultiple256",
                                  "ObjectNullMultiple", "ArraySinglePrimitive", "ArraySingleObject",
                                  "ArraySingleString"};
    return kind < std::size(names) ? names[kind] : "unknown";
}

}  // namespace

Result<Graph> Reader::Read(std::span<const uint8_t> bytes, ReadLimits limits) {
    Reader r(bytes, limits);
    try {
        r.Header();
        r.Body();
        r.Resolve();
    } catch (const ByteCursor::Failure& f) {
        return f.error;
    }
    return std::move(r.graph);
}

void Reader::Header() {
    if (in.AtEnd()) in.Fail("empty file");
    if (in.Byte() != static_cast<uint8_t>(RecordType::SerializationHeader)) in.Fail("no serialization header", 0);
    rootId = in.Int32();
    in.Int32();  // header id: -1 for a plain object graph
    int32_t major = in.Int32(), minor = in.Int32();
    if (major != 1 || minor != 0)
        in.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
}

void Reader::Body() {
    for (;;) {
        if (in.AtEnd()) in.Fail("the file ends before its MessageEnd record");
        size_t at = in.Offset();
        uint8_t kind = in.Peek();
        if (kind == static_cast<uint8_t>(RecordType::MessageEnd)) {
            in.Byte();
            return;
        }
        Slot r = Record(0, false, false);
        if (r.reference || r.nulls || !r.value.IsRef())
            in.Fail(std::string("a ") + RecordName(kind) + " record cannot stand on its own", at);
    }
}

Reader::Slot Reader::Record(int depth, bool inline_, bool inArray) {
    if (depth > limits.maxDepth) in.Fail("records nested deeper than " + std::to_string(limits.maxDepth));
    for (;;) {
        size_t at = in.Offset();
        uint8_t kind = in.Byte();
        switch (static_cast<RecordType>(kind)) {
        case RecordType::BinaryLibrary: Library(); continue;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return {ClassObject(kind, at, depth, inline_)};
        case RecordType::BinaryObjectString: return {StringObject(at)};
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return {ArrayObject(kind, at, depth)};
        case RecordType::MemberPrimitiveTyped:
            if (!inline_) break;
            return {in.Primitive(PrimitiveCode(in.Offset()))};
        case RecordType::MemberReference:
            if (!inline_) break;
            {
                Slot r;
                r.reference = true;
                r.id = in.Int32();
                r.offset = at;
                return r;
            }
        case RecordType::ObjectNull:
            if (!inline_) break;
            return {Value::Null()};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            if (!inArray) break;
            {
                Slot r;
                r.nulls = kind == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ? in.Byte() : in.Int32();
                if (r.nulls < 1) in.Fail("a run of " + std::to_string(r.nulls) + " nulls", at);
                r.offset = at;
                return r;
            }
        default: in.Fail("unknown record type " + std::to_string(kind), at);
        }
        in.Fail(std::string("unexpected ") + RecordName(kind) + " record", at);
    }
}

PrimitiveType Reader::PrimitiveCode(size_t at) {
    uint8_t code = in.Byte();
    if (!IsStorablePrimitive(code)) in.Fail("unknown primitive type " + std::to_string(code), at);
    return static_cast<PrimitiveType>(code);
}

void Reader::Library() {
    size_t at = in.Offset() - 1;
    int32_t id = in.Int32();
    std::string name = in.String();
    if (id <= 0) in.Fail("library id " + std::to_string(id), at);
    if (!libraries.emplace(id, std::move(name)).second)
        in.Fail("library id " + std::to_string(id) + " defined twice", at);
}

DeclaredType Reader::TypeInfo(BinaryType binary) {
    DeclaredType t;
    t.binary = binary;
    switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: t.primitive = PrimitiveCode(in.Offset()); break;
    case BinaryType::SystemClass: t.typeName = in.String(); break;
    case BinaryType::Class: {
        t.typeName = in.String();
        size_t at = in.Offset();
        int32_t lib = in.Int32();
        auto it = libraries.find(lib);
        if (it == libraries.end()) in.Fail("unknown library id " + std::to_string(lib), at);
        t.library = it->second;
        break;
    }
    default: break;
    }
    return t;
}

void Reader::Register(int32_t id, Ref r, size_t at) {
    if (id == 0) in.Fail("object id 0", at);
    if (!objects.emplace(id, r.index).second) in.Fail("object id " + std::to_string(id) + " used twice", at);
}

Ref Reader::AddObject(Object o, int32_t id, size_t at) {
    if (graph.Size() >= limits.maxObjects) in.Fail("more than " + std::to_string(limits.maxObjects) + " objects", at);
    o.id = id;
    o.offset = at;
    Ref r = graph.Add(std::move(o));
    Register(id, r, at);
    return r;
}

Ref Reader::ClassObject(uint8_t kind, size_t at, int depth, bool inline_) {
    auto type = static_cast<RecordType>(kind);
    int32_t id = in.Int32();
    Metadata meta;
    if (type == RecordType::ClassWithId) {
        size_t metaAt = in.Offset();
        int32_t metaId = in.Int32();
        auto it = metadata.find(metaId);
        if (it == metadata.end()) in.Fail("ClassWithId refers to unknown metadata " + std::to_string(metaId), metaAt);
        meta = it->second;
    } else {
        meta.typeName = in.String();
        size_t countAt = in.Offset();
        int32_t count = in.Int32();
        if (count < 0 || static_cast<size_t>(count) > in.Remaining())
            in.Fail("member count " + std::to_string(count), countAt);
        for (int32_t i = 0; i < count; ++i) meta.names.push_back(in.String());
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        std::vector<BinaryType> binaries;
        for (int32_t i = 0; typed && i < count; ++i) {
            uint8_t b = in.Byte();
            if (b > 7) in.Fail("unknown binary type " + std::to_string(b), in.Offset() - 1);
            binaries.push_back(static_cast<BinaryType>(b));
        }
        for (int32_t i = 0; i < count; ++i) meta.types.push_back(typed ? TypeInfo(binaries[i]) : DeclaredType{});
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            size_t libAt = in.Offset();
            int32_t lib = in.Int32();
            auto it = libraries.find(lib);
            if (it == libraries.end()) in.Fail("unknown library id " + std::to_string(lib), libAt);
            meta.library = it->second;
        }
        if (!metadata.emplace(id, meta).second) in.Fail("object id " + std::to_string(id) + " used twice", at);
    }
    ClassRecord c;
    c.typeName = meta.typeName;
    c.library = meta.library;
    c.valueType = inline_;
    Ref r = AddObject(Object(std::move(c)), id, at);
    for (size_t i = 0; i < meta.names.size(); ++i) {
        const DeclaredType& t = meta.types[i];
        Slot v;
        if (t.binary == BinaryType::Primitive)
            v.value = in.Primitive(t.primitive);
        else
            v = Record(depth + 1, true, false);
        graph.At(r).AsClass()->members.push_back({meta.names[i], t, Value::Null()});
        Fill(r, i, false, std::move(v));
    }
    return r;
}

Ref Reader::StringObject(size_t at) {
    int32_t id = in.Int32();
    std::string s = in.String();
    return AddObject(Object(std::move(s)), id, at);
}

Ref Reader::ArrayObject(uint8_t kind, size_t at, int depth) {
    auto type = static_cast<RecordType>(kind);
    int32_t id = in.Int32();
    ArrayRecord a;
    if (type == RecordType::BinaryArray) {
        uint8_t shape = in.Byte();
        if (shape > 5) in.Fail("unknown array shape " + std::to_string(shape), in.Offset() - 1);
        size_t rankAt = in.Offset();
        int32_t rank = in.Int32();
        if (rank < 1 || rank > 32) in.Fail("array rank " + std::to_string(rank), rankAt);
        int64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            size_t lengthAt = in.Offset();
            int32_t n = in.Int32();
            if (n < 0) in.Fail("array length " + std::to_string(n), lengthAt);
            a.lengths.push_back(n);
            total *= n;
            if (total > static_cast<int64_t>(limits.maxCells)) in.Fail("array too large", lengthAt);
        }
        bool offsets = shape >= static_cast<uint8_t>(BinaryArrayType::SingleOffset);
        for (int32_t i = 0; offsets && i < rank; ++i) a.lowerBounds.push_back(in.Int32());
        uint8_t b = in.Byte();
        if (b > 7) in.Fail("unknown binary type " + std::to_string(b), in.Offset() - 1);
        a.element = TypeInfo(static_cast<BinaryType>(b));
    } else {
        size_t lengthAt = in.Offset();
        int32_t n = in.Int32();
        if (n < 0) in.Fail("array length " + std::to_string(n), lengthAt);
        a.lengths = {n};
        if (type == RecordType::ArraySinglePrimitive)
            a.element = DeclaredType::Of(PrimitiveCode(in.Offset()));
        else if (type == RecordType::ArraySingleString)
            a.element.binary = BinaryType::String;
    }
    size_t count = 1;
    for (int32_t n : a.lengths) count *= static_cast<size_t>(n);
    if (a.element.binary == BinaryType::Primitive) {
        size_t least = static_cast<size_t>(std::max(PrimitiveSize(a.element.primitive), 1));
        if (count > in.Remaining() / least)
            in.Fail(std::to_string(count) + " array cells, only " + std::to_string(in.Remaining()) + " bytes left", at);
    }
    cells += count;
    if (cells > limits.maxCells) in.Fail("more than " + std::to_string(limits.maxCells) + " array cells", at);
    Ref r = AddObject(Object(std::move(a)), id, at);
    Cells(r, count, depth);
    return r;
}

void Reader::Cells(Ref array, size_t count, int depth) {
    DeclaredType element = graph.At(array).AsArray()->element;
    graph.At(array).AsArray()->items.reserve(std::min(count, in.Remaining()));
    size_t i = 0;
    while (i < count) {
        if (element.binary == BinaryType::Primitive) {
            graph.At(array).AsArray()->items.push_back(in.Primitive(element.primitive));
            ++i;
            continue;
        }
        Slot r = Record(depth + 1, true, true);
        if (r.nulls) {
            if (static_cast<size_t>(r.nulls) > count - i)
                in.Fail(std::to_string(r.nulls) + " nulls overrun the array", r.offset);
            graph.At(array).AsArray()->items.resize(i + static_cast<size_t>(r.nulls));
            i += static_cast<size_t>(r.nulls);
            continue;
        }
        graph.At(array).AsArray()->items.emplace_back();
        Fill(array, i, true, std::move(r));
        ++i;
    }
}

void Reader::Fill(Ref owner, size_t slot, bool array, Slot r) {
    if (r.reference) {
        (array ? cellFixups : memberFixups).push_back({owner.index, slot, r.id, r.offset});
        return;
    }
    Object& o = graph.At(owner);
    (array ? o.AsArray()->items[slot] : o.AsClass()->members[slot].value) = std::move(r.value);
}

void Reader::Resolve() {
    auto find = [&](const Fixup& f) {
        auto it = objects.find(f.id);
        if (it == objects.end()) ByteCursor::Fail("reference to missing object " + std::to_string(f.id), f.offset);
        return Ref{it->second};
    };
    for (const Fixup& f : memberFixups) graph.At(Ref{f.owner}).AsClass()->members[f.slot].value = find(f);
    for (const Fixup& f : cellFixups) graph.At(Ref{f.owner}).AsArray()->items[f.slot] = find(f);
    auto root = objects.find(rootId);
    if (root == objects.end()) ByteCursor::Fail("the root object " + std::to_string(rootId) + " is missing", 1);
    graph.SetRoot(Ref{root->second});
}

}  // namespace nrbf
