/*
 * Turns a serialized object graph into the flat tables of a Document in one forward pass.
 * ParseInto builds a parser over the caller's tables and runs Header, Body and Resolve in that
 * order. Body reads top-level records through Record, which hands classes and arrays to their own
 * readers, and these call Record again for nested values. Each object reserves its stretch of the
 * value table before its contents are read, and references are queued by id until Resolve turns
 * them into table places. Format faults leave through ByteCursor::Failure, which ParseInto catches
 * and returns as a FormatError.
 */
#include "platform/nrbf/Document.h"

#include "platform/nrbf/RecordType.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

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

// Object ids to table places, open addressing over a table the caller keeps; id 0 is never stored (the
// format forbids it).
class IdMap {
public:
    // Sized for about `expected` ids; a table left large by a bigger file is cut back, not cleared whole.
    IdMap(std::vector<std::pair<int32_t, uint32_t>>& slots, size_t expected) : slots(slots) {
        // At least twice the expected ids, rounded up to a power of two so that a mask can replace
        // a modulo: 100 expected ids give 200, then 256 slots. The guess need not be right, since
        // Add grows the table.
        const size_t size = std::bit_ceil(std::max<size_t>(16, 2 * expected));
        slots.assign(size, {0, 0});
        mask = size - 1;
    }
    // Probes from the hash slot until the id or an empty slot turns up; Add keeps at least half
    // the slots empty, so the loop ends. Callers must rule out id 0 first, because it would match
    // an empty slot and look found.
    const uint32_t* Find(int32_t id) const {
        for (size_t i = Hash(id);; i = (i + 1) & mask) {
            if (slots[i].first == id) return &slots[i].second;
            if (slots[i].first == 0) return nullptr;
        }
    }
    // False when the id is there already.
    bool Add(int32_t id, uint32_t value) {
        // Grows before the table would be more than half full: with 16 slots the ninth id doubles
        // it to 32. This comes before the search, so the slot found below stays valid.
        if ((count + 1) * 2 > slots.size()) Grow();
        size_t i = Hash(id);
        for (; slots[i].first != 0; i = (i + 1) & mask)
            if (slots[i].first == id) return false;
        slots[i] = {id, value};
        ++count;
        return true;
    }

private:
    // The multiplier is odd, so a run of consecutive ids no longer than the table lands in
    // different slots. The cast to unsigned keeps negative ids and overflow well defined.
    size_t Hash(int32_t id) const {
        return static_cast<size_t>(static_cast<uint32_t>(id) * 0x9E3779B1u) & mask;
    }
    // Adds each id again, since a wider mask may move it to another slot. The count restarts at 0
    // because Add counts the ids anew, and the doubled table has room enough that Add does not
    // call back into Grow.
    void Grow() {
        std::vector<std::pair<int32_t, uint32_t>> old = std::move(slots);
        slots.assign(old.size() * 2, {0, 0});
        mask = slots.size() - 1;
        count = 0;
        for (const auto& [id, v] : old)
            if (id != 0) Add(id, v);
    }

    std::vector<std::pair<int32_t, uint32_t>>& slots;
    size_t mask = 0;
    size_t count = 0;
};

}  // namespace

class DocumentParser {
public:
    DocumentParser(std::span<const uint8_t> bytes, Document& doc, ReadLimits limits)
        : doc(doc), in(bytes), limits(limits), metadata(doc.metadataIds, bytes.size() / 64), objects(doc.objectIds, bytes.size() / 16),
          libraries(doc.libraries), memberFixups(doc.memberFixups), cellFixups(doc.cellFixups) {
        // Clearing keeps the capacity for the next parse. The values must start out empty, so that
        // each later resize adds entries that are null.
        doc.objects.clear();
        doc.classes.clear();
        doc.members.clear();
        doc.values.clear();
        doc.decimals.clear();
        doc.arrays.clear();
        doc.dims.clear();
        libraries.clear();
        memberFixups.clear();
        cellFixups.clear();
    }

    void Header();
    void Body();
    void Resolve();

    Document& doc;

private:
    // What one value record gave: a value, a reference to resolve, or a run of nulls (arrays only).
    struct Slot {
        DocValue value;
        bool reference = false;
        int32_t id = 0;
        size_t offset = 0;
        int32_t nulls = 0;
    };
    using Fixup = Document::Fixup;

    static DocValue RefTo(uint32_t object) { return {DocValue::Kind::Ref, PrimitiveType::Null, object}; }
    DocValue Primitive(PrimitiveType type) {
        // The types the save files hold, read here; the rest (and every check) in the cursor.
        switch (type) {
        case PrimitiveType::Int32:
            return {DocValue::Kind::Primitive, type, static_cast<uint64_t>(static_cast<int64_t>(in.Int32()))};
        case PrimitiveType::Single:
            return {DocValue::Kind::Primitive, type, static_cast<uint32_t>(in.Int32())};
        case PrimitiveType::Boolean: return {DocValue::Kind::Primitive, type, in.Byte() != 0 ? 1u : 0u};
        case PrimitiveType::TimeSpan: return {DocValue::Kind::Primitive, type, in.UInt64()};
        case PrimitiveType::DateTime: {
            const size_t start = in.Offset();
            const uint64_t raw = in.UInt64();
            // The top two bits hold the kind and the other 62 the ticks. A raw value with kind 3
            // is stored with kind 2, its ticks unchanged.
            const auto ticks = static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFULL);
            if (ticks > engine::DateTime::MaxTicks) [[unlikely]]
                in.Fail("date-time beyond 9999-12-31", start);
            // Kind 3 is a local time in the repeated hour of a daylight-saving change; it reads back as local.
            const uint64_t kind = std::min<uint64_t>(raw >> 62, 2);
            return {DocValue::Kind::Primitive, type, static_cast<uint64_t>(ticks) | (kind << 62)};
        }
        default: break;
        }
        std::string_view text;
        uint64_t bits = in.PrimitiveBits(type, text);
        if (type == PrimitiveType::Decimal) {
            bits = doc.decimals.size();
            doc.decimals.push_back(text);
        }
        return {DocValue::Kind::Primitive, type, bits};
    }

    Slot Record(int depth, bool inline_, bool inArray);
    uint32_t ClassObject(uint8_t kind, size_t at, int depth, bool inline_);
    uint32_t StringObject(size_t at);
    uint32_t ArrayObject(uint8_t kind, size_t at, int depth);
    void Library();
    DocType TypeInfo(BinaryType binary);
    std::string_view LibraryAt(size_t at);
    uint32_t AddObject(DocObject o, int32_t id, size_t at);
    void Cells(uint32_t array, size_t count, int depth);
    void Fill(uint32_t value, bool array, Slot r);
    PrimitiveType PrimitiveCode(size_t at) {
        uint8_t code = in.Byte();
        if (!IsStorablePrimitive(code)) [[unlikely]]
            in.Fail("unknown primitive type " + std::to_string(code), at);
        return static_cast<PrimitiveType>(code);
    }

    ByteCursor in;
    ReadLimits limits;
    int32_t rootId = 0;
    size_t cells = 0;
    IdMap metadata;  // metadata id -> class
    IdMap objects;   // object id -> object
    std::vector<std::pair<int32_t, std::string_view>>& libraries;
    std::vector<Fixup>& memberFixups;
    std::vector<Fixup>& cellFixups;
};

Result<Document> Document::Parse(std::span<const uint8_t> bytes, ReadLimits limits) {
    Document doc;
    if (std::optional<FormatError> error = ParseInto(bytes, doc, limits)) return std::move(*error);
    return doc;
}

// Exceptions other than ByteCursor::Failure, such as a failed allocation, pass through to the
// caller.
std::optional<FormatError> Document::ParseInto(std::span<const uint8_t> bytes, Document& doc, ReadLimits limits) {
    DocumentParser p(bytes, doc, limits);
    try {
        p.Header();
        p.Body();
        p.Resolve();
    } catch (const ByteCursor::Failure& f) {
        return f.error;
    }
    return std::nullopt;
}

void DocumentParser::Header() {
    if (in.AtEnd()) in.Fail("empty file");
    if (in.Byte() != static_cast<uint8_t>(RecordType::SerializationHeader)) in.Fail("no serialization header", 0);
    rootId = in.Int32();
    in.Int32();  // header id: -1 for a plain object graph
    int32_t major = in.Int32(), minor = in.Int32();
    if (major != 1 || minor != 0)
        in.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
}

void DocumentParser::Body() {
    for (;;) {
        if (in.AtEnd()) in.Fail("the file ends before its MessageEnd record");
        size_t at = in.Offset();
        uint8_t kind = in.Peek();
        if (kind == static_cast<uint8_t>(RecordType::MessageEnd)) {
            in.Byte();
            return;
        }
        // With inline_ false, Record refuses bare primitives, references and nulls, so a class,
        // string or array has to stand here, after any number of library records.
        Slot r = Record(0, false, false);
        if (r.reference || r.nulls || !r.value.IsRef())
            in.Fail(std::string("a ") + RecordName(kind) + " record cannot stand on its own", at);
    }
}

// Reads one value and whatever nests in it. Library records carry no value, so the loop takes them
// in and goes on to the next record. inline_ admits primitives, references and single nulls,
// inArray runs of nulls; a break out of the switch means that the record is known but not allowed
// here, and ends in the failure at the bottom.
DocumentParser::Slot DocumentParser::Record(int depth, bool inline_, bool inArray) {
    // Each nested class or array goes further down the call stack, so the limit also bounds
    // recursion; with a limit of 64, depth 64 passes and 65 fails.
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
        case RecordType::ClassWithMembersAndTypes: return {RefTo(ClassObject(kind, at, depth, inline_))};
        case RecordType::BinaryObjectString: return {RefTo(StringObject(at))};
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return {RefTo(ArrayObject(kind, at, depth))};
        case RecordType::MemberPrimitiveTyped:
            if (!inline_) break;
            return {Primitive(PrimitiveCode(in.Offset()))};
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
            return {DocValue{}};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            if (!inArray) break;
            {
                Slot r;
                r.nulls = kind == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ? in.Byte() : in.Int32();
                // Refusing 0 and negative counts lets a non-zero count mark a run and makes sure
                // that Cells moves forward with each one.
                if (r.nulls < 1) in.Fail("a run of " + std::to_string(r.nulls) + " nulls", at);
                r.offset = at;
                return r;
            }
        default: in.Fail("unknown record type " + std::to_string(kind), at);
        }
        in.Fail(std::string("unexpected ") + RecordName(kind) + " record", at);
    }
}

void DocumentParser::Library() {
    size_t at = in.Offset() - 1;
    int32_t id = in.Int32();
    std::string_view name = in.StringView();
    if (id <= 0) in.Fail("library id " + std::to_string(id), at);
    for (const auto& [known, _] : libraries)
        if (known == id) in.Fail("library id " + std::to_string(id) + " defined twice", at);
    libraries.emplace_back(id, name);
}

// Sees just the libraries read so far, so a library record has to come before the first class or
// array element that names it.
std::string_view DocumentParser::LibraryAt(size_t at) {
    int32_t lib = in.Int32();
    for (const auto& [id, name] : libraries)
        if (id == lib) return name;
    in.Fail("unknown library id " + std::to_string(lib), at);
}

// Reads the detail that follows a binary type code; String, Object, ObjectArray and StringArray
// have none, so nothing is consumed for them.
DocType DocumentParser::TypeInfo(BinaryType binary) {
    DocType t;
    t.binary = binary;
    switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: t.primitive = PrimitiveCode(in.Offset()); break;
    case BinaryType::SystemClass: t.typeName = in.StringView(); break;
    case BinaryType::Class: {
        t.typeName = in.StringView();
        t.library = LibraryAt(in.Offset());
        break;
    }
    default: break;
    }
    return t;
}

// Objects get their places in reading order, so an outer object has a lower index than those
// nested in it. The id is registered at once, which catches a duplicate inside the object's own
// contents. Negative ids are accepted; 0 is refused, as IdMap uses it for empty slots.
uint32_t DocumentParser::AddObject(DocObject o, int32_t id, size_t at) {
    if (doc.objects.size() >= limits.maxObjects)
        in.Fail("more than " + std::to_string(limits.maxObjects) + " objects", at);
    if (id == 0) in.Fail("object id 0", at);
    o.id = id;
    o.offset = at;
    const auto index = static_cast<uint32_t>(doc.objects.size());
    if (!objects.Add(id, index)) in.Fail("object id " + std::to_string(id) + " used twice", at);
    doc.objects.push_back(o);
    return index;
}

uint32_t DocumentParser::ClassObject(uint8_t kind, size_t at, int depth, bool inline_) {
    auto type = static_cast<RecordType>(kind);
    int32_t id = in.Int32();
    uint32_t meta = 0;
    if (type == RecordType::ClassWithId) {
        size_t metaAt = in.Offset();
        int32_t metaId = in.Int32();
        const uint32_t* found = metaId == 0 ? nullptr : metadata.Find(metaId);
        if (!found) in.Fail("ClassWithId refers to unknown metadata " + std::to_string(metaId), metaAt);
        meta = *found;
    } else {
        DocClass c;
        c.typeName = in.StringView();
        size_t countAt = in.Offset();
        int32_t count = in.Int32();
        // Each member name takes at least its length byte, so a count above the bytes left cannot
        // be true; testing it first stops a tiny file from forcing a huge resize.
        if (count < 0 || static_cast<size_t>(count) > in.Remaining())
            in.Fail("member count " + std::to_string(count), countAt);
        c.firstMember = static_cast<uint32_t>(doc.members.size());
        c.memberCount = static_cast<uint32_t>(count);
        doc.members.resize(doc.members.size() + static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) doc.members[c.firstMember + static_cast<size_t>(i)].name = in.StringView();
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        // The type codes of all members come first and their details after, which is why two
        // passes are needed: an Int32 and a String member give codes 0 and 1, then the single byte
        // 8.
        for (int32_t i = 0; typed && i < count; ++i) {
            uint8_t b = in.Byte();
            if (b > 7) in.Fail("unknown binary type " + std::to_string(b), in.Offset() - 1);
            doc.members[c.firstMember + static_cast<size_t>(i)].type.binary = static_cast<BinaryType>(b);
        }
        for (int32_t i = 0; i < count; ++i) {
            DocMember& m = doc.members[c.firstMember + static_cast<size_t>(i)];
            if (!typed)
                m.type = DocType{};
            else if (m.type.binary == BinaryType::Primitive)
                m.type.primitive = PrimitiveCode(in.Offset());
            else
                m.type = TypeInfo(m.type.binary);
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
            c.library = LibraryAt(in.Offset());
        // Metadata is filed under the id of the instance that defines it, so later ClassWithId
        // records give that object's id to reuse it.
        meta = static_cast<uint32_t>(doc.classes.size());
        // An id taken by any object is taken for metadata too; id 0 fails as an object just below.
        if (id != 0 && (objects.Find(id) || !metadata.Add(id, meta)))
            in.Fail("object id " + std::to_string(id) + " used twice", at);
        doc.classes.push_back(c);
    }
    // A copy, because members read below may define new classes and reallocate the table.
    const DocClass c = doc.classes[meta];
    DocObject o;
    o.kind = DocObject::Kind::Class;
    o.valueType = inline_;
    o.meta = meta;
    o.firstValue = static_cast<uint32_t>(doc.values.size());
    o.valueCount = c.memberCount;
    const uint32_t r = AddObject(o, id, at);
    // Reserved before any member is read, so the values stay side by side: with 10 values in the
    // table, a class of 3 takes places 10 to 12 and a class nested in it starts at 13.
    doc.values.resize(doc.values.size() + c.memberCount);
    for (uint32_t i = 0; i < c.memberCount; ++i) {
        const DocMember& m = doc.members[c.firstMember + i];
        // A declared primitive has no record type byte, just its own bytes; anything else is a
        // record, whose slot is passed by index because reading it may move the table.
        if (m.type.binary == BinaryType::Primitive) {
            doc.values[o.firstValue + i] = Primitive(m.type.primitive);
            continue;
        }
        Fill(o.firstValue + i, false, Record(depth + 1, true, false));
    }
    return r;
}

uint32_t DocumentParser::StringObject(size_t at) {
    int32_t id = in.Int32();
    DocObject o;
    o.kind = DocObject::Kind::String;
    o.text = in.StringView();
    return AddObject(o, id, at);
}

uint32_t DocumentParser::ArrayObject(uint8_t kind, size_t at, int depth) {
    auto type = static_cast<RecordType>(kind);
    int32_t id = in.Int32();
    DocArray a;
    a.firstLength = static_cast<uint32_t>(doc.dims.size());
    if (type == RecordType::BinaryArray) {
        uint8_t shape = in.Byte();
        if (shape > 5) in.Fail("unknown array shape " + std::to_string(shape), in.Offset() - 1);
        size_t rankAt = in.Offset();
        int32_t rank = in.Int32();
        if (rank < 1 || rank > 32) in.Fail("array rank " + std::to_string(rank), rankAt);
        a.rank = static_cast<uint32_t>(rank);
        int64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            size_t lengthAt = in.Offset();
            int32_t n = in.Int32();
            if (n < 0) in.Fail("array length " + std::to_string(n), lengthAt);
            doc.dims.push_back(n);
            total *= n;
            // Checked after each factor, so the product stays small: with the default limit of
            // 262144, multiplying by the next 32-bit length cannot overflow 64 bits.
            if (total > static_cast<int64_t>(limits.maxCells)) in.Fail("array too large", lengthAt);
        }
        a.offsets = shape >= static_cast<uint8_t>(BinaryArrayType::SingleOffset);
        // Lower bounds follow the lengths in dims, so a rank 2 array with offsets takes four
        // entries.
        for (int32_t i = 0; a.offsets && i < rank; ++i) doc.dims.push_back(in.Int32());
        uint8_t b = in.Byte();
        if (b > 7) in.Fail("unknown binary type " + std::to_string(b), in.Offset() - 1);
        a.element = TypeInfo(static_cast<BinaryType>(b));
    } else {
        size_t lengthAt = in.Offset();
        int32_t n = in.Int32();
        if (n < 0) in.Fail("array length " + std::to_string(n), lengthAt);
        a.rank = 1;
        doc.dims.push_back(n);
        if (type == RecordType::ArraySinglePrimitive)
            a.element = DocType{BinaryType::Primitive, PrimitiveCode(in.Offset()), {}, {}};
        else if (type == RecordType::ArraySingleString)
            a.element.binary = BinaryType::String;
    }
    size_t count = 1;
    for (uint32_t i = 0; i < a.rank; ++i) count *= static_cast<size_t>(doc.dims[a.firstLength + i]);
    // Primitive cells take bytes of their own, so the count can be tested against what is left:
    // 1000 Int32 cells with 3000 bytes left fail, as 3000 / 4 is 750. Char and Decimal count as
    // one byte at least. Other arrays skip this, since one run of nulls can stand for many cells.
    if (a.element.binary == BinaryType::Primitive) {
        size_t least = static_cast<size_t>(std::max(PrimitiveSize(a.element.primitive), 1));
        if (count > in.Remaining() / least)
            in.Fail(std::to_string(count) + " array cells, only " + std::to_string(in.Remaining()) + " bytes left", at);
    }
    cells += count;
    if (cells > limits.maxCells) in.Fail("more than " + std::to_string(limits.maxCells) + " array cells", at);
    DocObject o;
    o.kind = DocObject::Kind::Array;
    o.meta = static_cast<uint32_t>(doc.arrays.size());
    o.firstValue = static_cast<uint32_t>(doc.values.size());
    o.valueCount = static_cast<uint32_t>(count);
    doc.arrays.push_back(a);
    const uint32_t r = AddObject(o, id, at);
    doc.values.resize(doc.values.size() + count);
    Cells(r, count, depth);
    return r;
}

void DocumentParser::Cells(uint32_t array, size_t count, int depth) {
    // Copies, since nested records append to objects and arrays and would leave references
    // dangling.
    const DocObject o = doc.objects[array];
    const DocType element = doc.arrays[o.meta].element;
    size_t i = 0;
    while (i < count) {
        if (element.binary == BinaryType::Primitive) {
            doc.values[o.firstValue + i] = Primitive(element.primitive);
            ++i;
            continue;
        }
        Slot r = Record(depth + 1, true, true);
        if (r.nulls) {
            // Comparing with the cells left avoids an overflowing sum. Null cells need no write,
            // as the table was extended with nulls: in 10 cells, a run of 5 at cell 2 moves on to
            // cell 7.
            if (static_cast<size_t>(r.nulls) > count - i)
                in.Fail(std::to_string(r.nulls) + " nulls overrun the array", r.offset);
            i += static_cast<size_t>(r.nulls);
            continue;
        }
        Fill(static_cast<uint32_t>(o.firstValue + i), true, std::move(r));
        ++i;
    }
}

// Stores a value at once but queues a reference, since its target may come later in the file.
// Until Resolve runs, such a slot reads as null.
void DocumentParser::Fill(uint32_t value, bool array, Slot r) {
    if (r.reference) {
        (array ? cellFixups : memberFixups).push_back({value, r.id, r.offset});
        return;
    }
    doc.values[value] = r.value;
}

// Runs once Body has registered the objects, so forward references and cycles resolve like the
// rest. As each fixup has its own slot, handling members before cells matters just for which
// missing object is reported first.
void DocumentParser::Resolve() {
    auto find = [&](const Fixup& f) {
        const uint32_t* found = f.id == 0 ? nullptr : objects.Find(f.id);
        if (!found) ByteCursor::Fail("reference to missing object " + std::to_string(f.id), f.offset);
        return RefTo(*found);
    };
    for (const Fixup& f : memberFixups) doc.values[f.value] = find(f);
    for (const Fixup& f : cellFixups) doc.values[f.value] = find(f);
    const uint32_t* root = rootId == 0 ? nullptr : objects.Find(rootId);
    // Offset 1 is where the header keeps the root id, right after its type byte.
    if (!root) ByteCursor::Fail("the root object " + std::to_string(rootId) + " is missing", 1);
    doc.root = *root;
}

Value Document::ValueOf(const DocValue& v) const {
    switch (v.kind) {
    case DocValue::Kind::Null: return Value::Null();
    case DocValue::Kind::Ref: return Ref{v.Index()};
    case DocValue::Kind::Primitive: break;
    }
    // A decimal's bits are a place in decimals, so the text found there is passed instead.
    if (v.type == PrimitiveType::Decimal) return ValueOfBits(v.type, 0, decimals[v.bits]);
    return ValueOfBits(v.type, v.bits, {});
}

}  // namespace nrbf
