/*
 * Turns file bytes into a Graph in two steps: Document parses them into flat tables, and GraphOf
 * copies each table entry into an Object. A parse error is returned as it is and no graph is
 * built. The copies own their text, so the graph does not depend on the document afterwards.
 */
#include "platform/nrbf/Reader.h"

#include <string>
#include <utility>

namespace nrbf {
namespace {

DeclaredType DeclaredOf(const DocType& t) {
    return {t.binary, t.primitive, std::string(t.typeName), std::string(t.library)};
}

}  // namespace

Result<Graph> Reader::Read(std::span<const uint8_t> bytes, ReadLimits limits) {
    Result<Document> doc = Document::Parse(bytes, limits);
    if (!doc) return doc.Error();
    return GraphOf(*doc);
}

Graph Reader::GraphOf(const Document& doc) {
    Graph graph;
    // The graph starts empty and gets one object per entry in the same order, so a document index
    // is also the Ref index. Skipping or reordering an entry would break this, and SetRoot below
    // relies on it.
    for (const DocObject& d : doc.objects) {
        const std::span<const DocValue> values = doc.ValuesOf(d);
        // Object has no default constructor, so the optional waits for the matching case to fill
        // it.
        std::optional<Object> o;
        switch (d.kind) {
        case DocObject::Kind::String: o.emplace(std::string(d.text)); break;
        case DocObject::Kind::Class: {
            const DocClass& meta = doc.ClassOf(d);
            ClassRecord c;
            c.typeName = std::string(meta.typeName);
            c.library = std::string(meta.library);
            c.valueType = d.valueType;
            const std::span<const DocMember> members = doc.MembersOf(d);
            c.members.reserve(members.size());
            for (size_t i = 0; i < members.size(); ++i)
                c.members.push_back({std::string(members[i].name), DeclaredOf(members[i].type), doc.ValueOf(values[i])});
            o.emplace(std::move(c));
            break;
        }
        case DocObject::Kind::Array: {
            const DocArray& da = doc.arrays[d.meta];
            ArrayRecord a;
            a.element = DeclaredOf(da.element);
            const auto lengths = doc.LengthsOf(da);
            const auto bounds = doc.LowerBoundsOf(da);
            a.lengths.assign(lengths.begin(), lengths.end());
            a.lowerBounds.assign(bounds.begin(), bounds.end());
            a.items.reserve(values.size());
            for (const DocValue& v : values) a.items.push_back(doc.ValueOf(v));
            o.emplace(std::move(a));
            break;
        }
        }
        o->id = d.id;
        // Node reports this offset in its errors.
        o->offset = d.offset;
        graph.Add(std::move(*o));
    }
    graph.SetRoot(Ref{doc.RootIndex()});
    return graph;
}

}  // namespace nrbf
