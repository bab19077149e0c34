/*
 * Stores the objects of a graph in one vector and hands out their positions as Ref values, so
 * objects refer to each other by index and cycles need no ownership rules. The factory methods
 * turn a DotNetType into a record and add it; a ClassBuilder then appends members to an instance
 * that is already stored. Adding may move the vector's contents, so code should hold a Ref, not an
 * Object reference, across additions. RootNode and NodeOf open the result for reading through
 * Node.
 */
#include "platform/nrbf/Graph.h"

#include "platform/nrbf/Node.h"

#include <stdexcept>

namespace nrbf {

// Narrowing keeps the low bits: 300 as a Byte becomes 44. Boolean tests for nonzero instead, so
// 256 is true. Types not listed, such as Single, throw.
Value PrimitiveOf(PrimitiveType p, int64_t v) {
    switch (p) {
    case PrimitiveType::Boolean: return v != 0;
    case PrimitiveType::Byte: return static_cast<uint8_t>(v);
    case PrimitiveType::SByte: return static_cast<int8_t>(v);
    case PrimitiveType::Int16: return static_cast<int16_t>(v);
    case PrimitiveType::UInt16: return static_cast<uint16_t>(v);
    case PrimitiveType::Int32: return static_cast<int32_t>(v);
    case PrimitiveType::UInt32: return static_cast<uint32_t>(v);
    case PrimitiveType::Int64: return v;
    case PrimitiveType::UInt64: return static_cast<uint64_t>(v);
    default: throw std::invalid_argument("not an integral primitive type");
    }
}

// The index stays valid for the graph's life, since objects are only appended.
Ref Graph::Add(Object o) {
    objects.push_back(std::move(o));
    return Ref{static_cast<uint32_t>(objects.size() - 1)};
}

const Object& Graph::At(Ref r) const {
    if (r.index >= objects.size()) throw std::out_of_range("object reference outside the graph");
    return objects[r.index];
}

Object& Graph::At(Ref r) {
    if (r.index >= objects.size()) throw std::out_of_range("object reference outside the graph");
    return objects[r.index];
}

// The instance enters the graph at once, without members. Its index is therefore lower than that
// of objects made later for its members.
ClassBuilder Graph::Class(const DotNetType& type) {
    if (type.GetKind() != DotNetType::Kind::Class) throw std::invalid_argument("not a class type: " + type.FullName());
    ClassRecord c;
    c.typeName = type.FullName();
    c.library = type.Assembly();
    c.valueType = type.IsValueType();
    return ClassBuilder(*this, Add(Object(std::move(c))));
}

Ref Graph::String(std::string text) { return Add(Object(std::move(text))); }

Ref Graph::Enum(const DotNetType& type, int64_t value) {
    if (type.GetKind() != DotNetType::Kind::Enum) throw std::invalid_argument("not an enum type: " + type.FullName());
    ClassRecord c;
    c.typeName = type.FullName();
    c.library = type.Assembly();
    c.valueType = true;
    // Node::Enum accepts exactly this shape: a value type whose single member is "value__".
    c.members.push_back({"value__", DeclaredType::Of(type.Primitive()), PrimitiveOf(type.Primitive(), value)});
    return Add(Object(std::move(c)));
}

Ref Graph::Array(const DotNetType& element, std::vector<Value> items) {
    ArrayRecord a;
    a.element = element.Declared();
    // The length must be read before the items are moved out on the next line.
    a.lengths = {static_cast<int32_t>(items.size())};
    a.items = std::move(items);
    return Add(Object(std::move(a)));
}

Ref Graph::Array2(const DotNetType& element, int32_t rows, int32_t cols, std::vector<Value> items) {
    // The product is taken in 64 bits, since 65536 by 65536 would overflow 32. A 2 by 3 array
    // needs 6 cells, with row 1, column 0 at index 3.
    if (rows < 0 || cols < 0 || static_cast<int64_t>(rows) * cols != static_cast<int64_t>(items.size()))
        throw std::invalid_argument("rank-2 array cells do not match its lengths");
    ArrayRecord a;
    a.element = element.Declared();
    a.lengths = {rows, cols};
    a.items = std::move(items);
    return Add(Object(std::move(a)));
}

// The object is recorded only after make returns, so a throwing make leaves no entry under the
// key. The key alone decides identity, so it must name both the purpose and the type.
Ref Graph::Shared(const std::string& key, const std::function<Ref()>& make) {
    auto it = shared.find(key);
    if (it != shared.end()) return it->second;
    Ref r = make();
    shared.emplace(key, r);
    return r;
}

DeclaredType Graph::DeclaredOf(Ref r) const {
    const Object& o = At(r);
    if (o.AsString()) return {BinaryType::String, PrimitiveType::Null, {}, {}};
    if (const ClassRecord* c = o.AsClass()) {
        if (c->library.empty()) return {BinaryType::SystemClass, PrimitiveType::Null, c->typeName, {}};
        return {BinaryType::Class, PrimitiveType::Null, c->typeName, c->library};
    }
    // Neither a string nor a class instance, so the variant holds an array.
    const ArrayRecord& a = *o.AsArray();
    // One comma fewer than the rank: rank 1 gives "[]" and rank 2 gives "[,]".
    std::string dims = "[" + std::string(static_cast<size_t>(a.Rank() > 0 ? a.Rank() - 1 : 0), ',') + "]";
    switch (a.element.binary) {
    case BinaryType::Primitive:
        // Rank-1 arrays of primitives, strings and objects have binary types of their own and need
        // no name. Higher ranks are named as system classes, for example "System.Int32[,]".
        if (a.Rank() == 1) return {BinaryType::PrimitiveArray, a.element.primitive, {}, {}};
        return {BinaryType::SystemClass, PrimitiveType::Null, DotNetType::Primitive(a.element.primitive).FullName() + dims,
                {}};
    case BinaryType::String:
        if (a.Rank() == 1) return {BinaryType::StringArray, PrimitiveType::Null, {}, {}};
        return {BinaryType::SystemClass, PrimitiveType::Null, "System.String" + dims, {}};
    case BinaryType::Object:
        if (a.Rank() == 1) return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}};
        return {BinaryType::SystemClass, PrimitiveType::Null, "System.Object" + dims, {}};
    case BinaryType::SystemClass: return {BinaryType::SystemClass, PrimitiveType::Null, a.element.typeName + dims, {}};
    case BinaryType::Class:
        return {BinaryType::Class, PrimitiveType::Null, a.element.typeName + dims, a.element.library};
    default: throw std::invalid_argument("arrays of arrays are not supported");
    }
}

// A graph without a root yields a failed node, so the caller meets the error at its first read and
// not as an exception.
Node Graph::RootNode() const {
    if (!root) return Node::Failed(*this, "root", {"the graph has no root", 0});
    return NodeOf(*root);
}

Node Graph::NodeOf(Ref r, std::string path) const { return Node(*this, Value(r), std::move(path), 0); }

ClassBuilder& ClassBuilder::Member(std::string name, DeclaredType type, Value value) {
    // The instance is looked up on each call because objects added since the last one may have
    // moved it. Members keep the order of the calls, and names are not checked for duplicates.
    graph.At(ref).AsClass()->members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

ClassBuilder& ClassBuilder::Member(std::string name, Ref object) {
    return Member(std::move(name), graph.DeclaredOf(object), object);
}

ClassBuilder& ClassBuilder::Null(std::string name, const DotNetType& declared) {
    return Member(std::move(name), declared.Declared(), Value::Null());
}

ClassBuilder& ClassBuilder::String(std::string name, std::optional<std::string> text) {
    DeclaredType declared{BinaryType::String, PrimitiveType::Null, {}, {}};
    if (!text) return Member(std::move(name), declared, Value::Null());
    // Equal texts still become separate objects, as nothing here goes through Shared.
    Ref s = graph.String(std::move(*text));
    return Member(std::move(name), declared, s);
}

ClassBuilder& ClassBuilder::Enum(std::string name, const DotNetType& type, int64_t value) {
    Ref e = graph.Enum(type, value);
    return Member(std::move(name), type.Declared(), e);
}

ClassBuilder& ClassBuilder::NullableEnum(std::string name, const DotNetType& type, std::optional<int64_t> value) {
    // Mono declares the member by what it holds: Nullable`1 when null, the enum itself otherwise.
    if (!value) return Member(std::move(name), DotNetType::Class("System.Nullable`1", "", {type}, true).Declared(), {});
    return Enum(std::move(name), type, *value);
}

}  // namespace nrbf
