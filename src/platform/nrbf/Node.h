#pragma once
// A read-only view of one value of a graph, navigable by member name; every accessor reports a format
// error instead of failing, and a failed step carries its error to the end of the chain.

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nrbf {

class Node {
public:
    Node(const Graph& graph, Value value, std::string path, size_t offset);
    static Node Failed(const Graph& graph, std::string path, FormatError error);

    bool Ok() const { return !failed; }
    const FormatError& Error() const { return error; }
    const std::string& Path() const { return path; }
    const Value& Raw() const { return value; }
    bool IsNull() const { return !failed && value.IsNull(); }
    // The object this value refers to, or null.
    const Object* Target() const;

    Result<std::string> TypeName() const;
    Node Member(std::string_view name) const;
    Node operator[](std::string_view name) const { return Member(name); }
    Result<std::vector<std::string>> MemberNames() const;

    Result<bool> Bool() const;
    Result<uint8_t> Byte() const;
    Result<int32_t> Int32() const;
    Result<int64_t> Int64() const;
    Result<float> Float() const;
    Result<double> Double() const;
    Result<engine::DateTime> DateTime() const;
    Result<engine::TimeSpan> TimeSpan() const;
    Result<std::string> String() const;
    // An enumeration value, whether written as a plain integer or as Mono's inline "value__" object.
    Result<int64_t> Enum() const;

    Result<std::vector<int32_t>> Lengths() const;
    // The cells of an array, row-major.
    Result<std::vector<Node>> Items() const;
    // The elements of a System.Collections.Generic.List`1 (the first `_size` cells of `_items`).
    Result<std::vector<Node>> ListItems() const;
    // The key and value of each entry of a System.Collections.Generic.Dictionary`2, in the file's order.
    Result<std::vector<std::pair<Node, Node>>> DictionaryEntries() const;

private:
    FormatError Fail(const std::string& what) const { return {path + ": " + what, offset}; }
    template <class T>
    Result<T> Primitive(const char* name) const;
    Result<const ClassRecord*> Class() const;
    Result<const ArrayRecord*> Array() const;

    const Graph* graph;
    Value value;
    std::string path;
    size_t offset = 0;
    bool failed = false;
    FormatError error;
};

}  // namespace nrbf
