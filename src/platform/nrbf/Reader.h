#pragma once
// Reads [MS-NRBF] bytes into a graph. The input is untrusted: every length, count, id and nesting level is
// checked, sizes are capped by the bytes that remain and by ReadLimits, and any fault is a FormatError
// naming the byte offset.

#include "platform/nrbf/ByteCursor.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace nrbf {

struct ReadLimits {
    int maxDepth = 64;             // records nested inside records
    size_t maxCells = 1u << 18;    // array cells across the whole file
    size_t maxObjects = 1u << 18;  // objects of the graph
};

class Reader {
public:
    static Result<Graph> Read(std::span<const uint8_t> bytes, ReadLimits limits = {});

private:
    struct Metadata {
        std::string typeName;
        std::string library;
        std::vector<std::string> names;
        std::vector<DeclaredType> types;
    };
    // A member reference waiting for its object: the slot of the owner it fills.
    struct Fixup {
        uint32_t owner;
        size_t slot;
        int32_t id;
        size_t offset;
    };
    // What one value record gave: a value, a reference to resolve, or a run of nulls (arrays only).
    struct Slot {
        Value value;
        bool reference = false;
        int32_t id = 0;
        size_t offset = 0;
        int32_t nulls = 0;
    };

    Reader(std::span<const uint8_t> bytes, ReadLimits limits) : in(bytes), limits(limits) {}

    void Header();
    void Body();
    Slot Record(int depth, bool inline_, bool inArray);
    Ref ClassObject(uint8_t kind, size_t at, int depth, bool inline_);
    Ref StringObject(size_t at);
    Ref ArrayObject(uint8_t kind, size_t at, int depth);
    void Library();
    DeclaredType TypeInfo(BinaryType binary);
    void Register(int32_t id, Ref r, size_t at);
    Ref AddObject(Object o, int32_t id, size_t at);
    void Cells(Ref array, size_t count, int depth);
    void Fill(Ref owner, size_t slot, bool array, Slot r);
    void Resolve();
    PrimitiveType PrimitiveCode(size_t at);

    ByteCursor in;
    ReadLimits limits;
    Graph graph;
    int32_t rootId = 0;
    size_t cells = 0;
    std::unordered_map<int32_t, Metadata> metadata;
    std::unordered_map<int32_t, std::string> libraries;
    std::unordered_map<int32_t, uint32_t> objects;
    std::vector<Fixup> memberFixups;
    std::vector<Fixup> cellFixups;
};

}  // namespace nrbf
