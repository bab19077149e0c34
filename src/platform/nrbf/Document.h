#pragma once
// [MS-NRBF] bytes parsed once, with every check of the format, into flat tables: objects, the class metadata
// they share by index, and their member and cell values side by side. Names and strings point into the bytes,
// so parsing allocates a handful of tables and copies no text; the bytes must outlive the document.
// Reader builds its Graph from a document; the save-file codec reads records from one directly.

#include "platform/nrbf/ByteCursor.h"
#include "platform/nrbf/Result.h"
#include "platform/nrbf/Value.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <span>
#include <string_view>
#include <vector>

namespace nrbf {

struct ReadLimits {
    int maxDepth = 64;             // records nested inside records
    size_t maxCells = 1u << 18;    // array cells across the whole file
    size_t maxObjects = 1u << 18;  // objects of the graph
};

// One member or cell: null, a primitive by its bits (see ByteCursor::PrimitiveBits; a decimal's bits are its
// place in Document::decimals), or a reference to an object by its place in Document::objects.
struct DocValue {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    uint64_t bits = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsRef() const { return kind == Kind::Ref; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    uint32_t Index() const { return static_cast<uint32_t>(bits); }
};

struct DocType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string_view typeName;
    std::string_view library;
};

struct DocMember {
    std::string_view name;
    DocType type;
};

// The metadata of one class, shared by all its instances.
struct DocClass {
    std::string_view typeName;
    std::string_view library;  // empty for core-library classes
    uint32_t firstMember = 0;  // into Document::members
    uint32_t memberCount = 0;
};

struct DocObject {
    enum class Kind : uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    bool valueType = false;    // a class written inline
    uint32_t meta = 0;         // Class: into classes; Array: into arrays
    uint32_t firstValue = 0;   // members or cells, into values
    uint32_t valueCount = 0;
    int32_t id = 0;
    size_t offset = 0;
    std::string_view text;  // String
};

struct DocArray {
    DocType element;
    uint32_t firstLength = 0;  // into dims: the lengths, then the lower bounds
    uint32_t rank = 0;
    bool offsets = false;
};

class Document {
public:
    // References in values are resolved: a Ref's index is the object's place in `objects`.
    static Result<Document> Parse(std::span<const uint8_t> bytes, ReadLimits limits = {});
    // The same into `doc`, reusing its tables' memory: a reader of many files allocates nothing once warm.
    // On a fault `doc` holds part of the file and must not be read.
    static std::optional<FormatError> ParseInto(std::span<const uint8_t> bytes, Document& doc,
                                                ReadLimits limits = {});

    const DocObject& Root() const { return objects[root]; }
    uint32_t RootIndex() const { return root; }
    const DocClass& ClassOf(const DocObject& o) const { return classes[o.meta]; }
    std::span<const DocMember> MembersOf(const DocObject& o) const {
        const DocClass& c = classes[o.meta];
        return {members.data() + c.firstMember, c.memberCount};
    }
    std::span<const DocValue> ValuesOf(const DocObject& o) const {
        return {values.data() + o.firstValue, o.valueCount};
    }
    // The graph's Value of a document's value.
    Value ValueOf(const DocValue& v) const;
    std::span<const int32_t> LengthsOf(const DocArray& a) const { return {dims.data() + a.firstLength, a.rank}; }
    std::span<const int32_t> LowerBoundsOf(const DocArray& a) const {
        return a.offsets ? std::span<const int32_t>{dims.data() + a.firstLength + a.rank, a.rank}
                         : std::span<const int32_t>{};
    }

    std::vector<DocObject> objects;
    std::vector<DocClass> classes;
    std::vector<DocMember> members;
    std::vector<DocValue> values;
    std::vector<std::string_view> decimals;
    std::vector<DocArray> arrays;
    std::vector<int32_t> dims;

private:
    friend class DocumentParser;
    uint32_t root = 0;
    // The parser's own tables, kept for the next parse.
    struct Fixup {
        uint32_t value;
        int32_t id;
        size_t offset;
    };
    std::vector<std::pair<int32_t, uint32_t>> metadataIds;
    std::vector<std::pair<int32_t, uint32_t>> objectIds;
    std::vector<std::pair<int32_t, std::string_view>> libraries;
    std::vector<Fixup> memberFixups;
    std::vector<Fixup> cellFixups;
};

}  // namespace nrbf
