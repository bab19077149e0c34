/*
 * Reads a graph as a chain of small views, each holding a value, the path that led to it and a
 * byte offset for messages. Member and the item readers make child nodes; the typed accessors end
 * the chain with a Result. A failed node keeps its first error, and the accessors and Member
 * return that error before looking at the value, so a long chain reports the step that broke.
 * Nodes point to their Graph, which must outlive them and keep its address.
 */
#include "platform/nrbf/Node.h"

namespace nrbf {

Node::Node(const Graph& graph, Value value, std::string path, size_t offset)
    : graph(&graph), value(std::move(value)), path(std::move(path)), offset(offset) {
    // The caller passes the parent's offset. A reference replaces it with its target's own, so an
    // error on a plain value points at the record that encloses it.
    if (const Object* o = Target()) this->offset = o->offset;
}

Node Node::Failed(const Graph& graph, std::string path, FormatError error) {
    // The null value is only a placeholder: IsNull is false for a failed node, so a missing member
    // is not mistaken for a null one.
    Node n(graph, Value::Null(), std::move(path), error.offset);
    n.failed = true;
    n.error = std::move(error);
    return n;
}

// Null both for values that are not references and for references outside the graph.
const Object* Node::Target() const {
    const Ref* r = value.Get<Ref>();
    return r ? graph->Find(*r) : nullptr;
}

Result<const ClassRecord*> Node::Class() const {
    if (failed) return error;
    const Object* o = Target();
    if (!o) return Fail(value.IsNull() ? "is null" : "is not an object");
    if (!o->AsClass()) return Fail("is not a class instance");
    return o->AsClass();
}

Result<const ArrayRecord*> Node::Array() const {
    if (failed) return error;
    const Object* o = Target();
    if (!o) return Fail(value.IsNull() ? "is null" : "is not an object");
    if (!o->AsArray()) return Fail("is not an array");
    return o->AsArray();
}

Result<std::string> Node::TypeName() const {
    if (failed) return error;
    const Object* o = Target();
    if (!o) return Fail("has no type");
    if (o->AsString()) return std::string("System.String");
    if (o->AsClass()) return o->AsClass()->typeName;
    return std::string("array");
}

Node Node::Member(std::string_view name) const {
    std::string sub = path + "." + std::string(name);
    auto c = Class();
    if (!c) return Failed(*graph, sub, c.Error());
    // The qualified name is needed because Node::Member, the method, hides the struct here.
    const nrbf::Member* m = (*c)->Find(name);
    // Fail uses this node's path and the message adds the missing name, while the new node carries
    // the longer path.
    if (!m) return Failed(*graph, sub, Fail("no member '" + std::string(name) + "' in " + (*c)->typeName));
    return Node(*graph, m->value, std::move(sub), offset);
}

Result<std::vector<std::string>> Node::MemberNames() const {
    auto c = Class();
    if (!c) return c.Error();
    std::vector<std::string> names;
    for (const nrbf::Member& m : (*c)->members) names.push_back(m.name);
    return names;
}

template <class T>
Result<T> Node::Primitive(const char* name) const {
    if (failed) return error;
    // No conversion is made here: the value must be held as the type asked for.
    if (const T* v = value.Get<T>()) return *v;
    return Fail(std::string("is not a ") + name);
}

Result<bool> Node::Bool() const { return Primitive<bool>("Boolean"); }
Result<uint8_t> Node::Byte() const { return Primitive<uint8_t>("Byte"); }
Result<int32_t> Node::Int32() const { return Primitive<int32_t>("Int32"); }
Result<int64_t> Node::Int64() const { return Primitive<int64_t>("Int64"); }
Result<float> Node::Float() const { return Primitive<float>("Single"); }
Result<double> Node::Double() const { return Primitive<double>("Double"); }
Result<engine::DateTime> Node::DateTime() const { return Primitive<engine::DateTime>("DateTime"); }
Result<engine::TimeSpan> Node::TimeSpan() const { return Primitive<engine::TimeSpan>("TimeSpan"); }

Result<std::string> Node::String() const {
    if (failed) return error;
    const Object* o = Target();
    if (!o || !o->AsString()) return Fail(value.IsNull() ? "is null" : "is not a string");
    return *o->AsString();
}

Result<int64_t> Node::Enum() const {
    if (failed) return error;
    Value v = value;
    if (const Object* o = Target()) {
        const ClassRecord* c = o->AsClass();
        // A class that is not a value type, or that has other members beside "value__", is
        // refused, so ordinary objects don't pass as enumerations.
        const nrbf::Member* m = c && c->valueType ? c->Find("value__") : nullptr;
        if (!m || c->members.size() != 1) return Fail("is not an enumeration value");
        v = m->value;
    }
    return std::visit(
        [&](const auto& x) -> Result<int64_t> {
            using T = std::decay_t<decltype(x)>;
            // Each listed type fits int64_t without loss. Others, uint64_t and references among
            // them, give the error.
            if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                          std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> ||
                          std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t>)
                return static_cast<int64_t>(x);
            else
                return Fail("is not an enumeration value");
        },
        v.Raw());
}

Result<std::vector<int32_t>> Node::Lengths() const {
    auto a = Array();
    if (!a) return a.Error();
    return (*a)->lengths;
}

Result<std::vector<Node>> Node::Items() const {
    auto a = Array();
    if (!a) return a.Error();
    std::vector<Node> out;
    out.reserve((*a)->items.size());
    for (size_t i = 0; i < (*a)->items.size(); ++i)
        out.emplace_back(*graph, (*a)->items[i], path + "[" + std::to_string(i) + "]", offset);
    return out;
}

Result<std::vector<Node>> Node::ListItems() const {
    auto c = Class();
    if (!c) return c.Error();
    // Only the start is compared, because the element type follows the name.
    if ((*c)->typeName.rfind("System.Collections.Generic.List`1", 0) != 0) return Fail("is not a List`1");
    auto size = Member("_size").Int32();
    if (!size) return size.Error();
    auto items = Member("_items").Items();
    if (!items) return items.Error();
    // The sign is tested first, as a negative size cast to size_t would become huge. The size may
    // be below the array length: 5 of 8 cells leaves 3 unused.
    if (*size < 0 || static_cast<size_t>(*size) > items->size())
        return Fail("list size " + std::to_string(*size) + " outside its array of " + std::to_string(items->size()));
    std::vector<Node> out = items.Take();
    // Node has no default constructor, so resize needs a filler, though the check above means it
    // only ever shrinks.
    out.resize(static_cast<size_t>(*size), Node(*graph, Value::Null(), path, offset));
    return out;
}

Result<std::vector<std::pair<Node, Node>>> Node::DictionaryEntries() const {
    auto c = Class();
    if (!c) return c.Error();
    if ((*c)->typeName.rfind("System.Collections.Generic.Dictionary`2", 0) != 0) return Fail("is not a Dictionary`2");
    std::vector<std::pair<Node, Node>> out;
    // Looked up directly because Member would turn the absence into an error, while here a missing
    // or null array means an empty dictionary.
    if (!(*c)->Find("KeyValuePairs")) return out;
    Node pairs = Member("KeyValuePairs");
    if (pairs.IsNull()) return out;
    auto items = pairs.Items();
    if (!items) return items.Error();
    for (const Node& kv : *items) {
        Node k = kv.Member("key"), v = kv.Member("value");
        // One malformed pair fails the whole read. A key or value that is present but null still
        // passes.
        if (!k.Ok()) return k.Error();
        if (!v.Ok()) return v.Error();
        out.emplace_back(std::move(k), std::move(v));
    }
    return out;
}

}  // namespace nrbf
