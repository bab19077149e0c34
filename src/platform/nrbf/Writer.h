#pragma once
// Writes a graph as [MS-NRBF] bytes the way Mono's BinaryFormatter does: the root first, then every
// referenced object in the order it was first met; strings and value types inline; ids from one counter
// shared by objects, libraries and (negated) inline value types; class metadata written once per type
// and reused through ClassWithId.

#include "platform/nrbf/ByteSink.h"
#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nrbf {

class Writer {
public:
    // Throws std::invalid_argument when the graph is not writable (no root, a primitive member without its
    // primitive, a value type referenced as the root).
    static std::vector<uint8_t> Write(const Graph& graph);

private:
    explicit Writer(const Graph& graph) : graph(graph) {}

    int32_t IdOf(Ref r, bool& first);
    int32_t LibraryId(const std::string& library);
    void WriteLibrariesOf(const ClassRecord& c);
    void WriteObject(Ref r, int32_t id);
    void WriteClass(const ClassRecord& c, int32_t id);
    void WriteArray(const ArrayRecord& a, int32_t id);
    void WriteTypeInfo(const DeclaredType& t);
    void WriteValue(const DeclaredType& type, const Value& v);
    void WriteNulls(int32_t run);

    const Graph& graph;
    ByteSink out;
    int32_t nextId = 1;
    std::unordered_map<uint32_t, int32_t> ids;
    std::map<std::string, int32_t> libraries;
    struct Metadata {
        const ClassRecord* record;
        int32_t id;
    };
    std::map<std::string, Metadata> metadata;  // by library and type name
    std::deque<Ref> pending;
    std::unordered_set<uint32_t> inlineNow;  // value types being written inline, outermost first
};

}  // namespace nrbf
