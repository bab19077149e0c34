#pragma once
// An object graph as one save file holds it: the objects, which one is the root, and builders to make them.

#include "platform/nrbf/DotNetType.h"
#include "platform/nrbf/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nrbf {

class ClassBuilder;
class Node;

class Graph {
public:
    Ref Add(Object o);
    // Throws std::out_of_range for a reference from another graph.
    const Object& At(Ref r) const;
    Object& At(Ref r);
    const Object* Find(Ref r) const { return r.index < objects.size() ? &objects[r.index] : nullptr; }
    size_t Size() const { return objects.size(); }

    std::optional<Ref> Root() const { return root; }
    void SetRoot(Ref r) { root = r; }

    // Starts a class instance; its members follow in declaration order (base-class members last, as Mono
    // writes them).
    ClassBuilder Class(const DotNetType& type);
    Ref String(std::string text);
    // A boxed enumeration value: an inline object of the enum's type with one member "value__".
    Ref Enum(const DotNetType& type, int64_t value);
    Ref Array(const DotNetType& element, std::vector<Value> items);
    // A rank-2 array, cells in row-major order.
    Ref Array2(const DotNetType& element, int32_t rows, int32_t cols, std::vector<Value> items);
    // The object kept under `key`, made by `make` the first time: .NET shares comparers and empty arrays.
    Ref Shared(const std::string& key, const std::function<Ref()>& make);

    // How a member holding exactly this object is declared.
    DeclaredType DeclaredOf(Ref r) const;

    Node RootNode() const;
    Node NodeOf(Ref r, std::string path = "root") const;

private:
    std::vector<Object> objects;
    std::optional<Ref> root;
    std::map<std::string, Ref> shared;
};

// Adds members to one class instance of a graph; safe to keep while other objects are added.
class ClassBuilder {
public:
    ClassBuilder(Graph& graph, Ref ref) : graph(graph), ref(ref) {}

    ClassBuilder& Member(std::string name, DeclaredType type, Value value);
    // A member declared as the referenced object's own type.
    ClassBuilder& Member(std::string name, Ref object);
    ClassBuilder& Null(std::string name, const DotNetType& declared);
    ClassBuilder& Bool(std::string name, bool v) { return Member(std::move(name), Declared(PrimitiveType::Boolean), v); }
    ClassBuilder& Byte(std::string name, uint8_t v) { return Member(std::move(name), Declared(PrimitiveType::Byte), v); }
    ClassBuilder& Int16(std::string name, int16_t v) { return Member(std::move(name), Declared(PrimitiveType::Int16), v); }
    ClassBuilder& Int32(std::string name, int32_t v) { return Member(std::move(name), Declared(PrimitiveType::Int32), v); }
    ClassBuilder& Int64(std::string name, int64_t v) { return Member(std::move(name), Declared(PrimitiveType::Int64), v); }
    ClassBuilder& Float(std::string name, float v) { return Member(std::move(name), Declared(PrimitiveType::Single), v); }
    ClassBuilder& Double(std::string name, double v) { return Member(std::move(name), Declared(PrimitiveType::Double), v); }
    ClassBuilder& DateTime(std::string name, engine::DateTime v) {
        return Member(std::move(name), Declared(PrimitiveType::DateTime), v);
    }
    ClassBuilder& TimeSpan(std::string name, engine::TimeSpan v) {
        return Member(std::move(name), Declared(PrimitiveType::TimeSpan), v);
    }
    // A fresh string instance; nothing writes a null string.
    ClassBuilder& String(std::string name, std::optional<std::string> text);
    ClassBuilder& Enum(std::string name, const DotNetType& type, int64_t value);
    // A `T?` of an enumeration: null when empty.
    ClassBuilder& NullableEnum(std::string name, const DotNetType& type, std::optional<int64_t> value);

    Ref Done() const { return ref; }
    operator Ref() const { return ref; }

private:
    static DeclaredType Declared(PrimitiveType p) { return DeclaredType::Of(p); }

    Graph& graph;
    Ref ref;
};

// The primitive of type `p` holding `v` (truncated to the type).
Value PrimitiveOf(PrimitiveType p, int64_t v);

}  // namespace nrbf
