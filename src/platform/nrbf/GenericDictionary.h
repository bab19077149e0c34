#pragma once
// System.Collections.Generic.Dictionary`2 as Mono's BinaryFormatter writes it: members `Version`, `Comparer`
// (the key type's shared default comparer), `HashSize` and, once anything was added, `KeyValuePairs`, an
// array of KeyValuePair`2 values with members `key` and `value`.

#include "platform/nrbf/Graph.h"

#include <optional>
#include <utility>
#include <vector>

namespace nrbf {

class GenericDictionary {
public:
    using Entries = std::vector<std::pair<Value, Value>>;

    static DotNetType TypeOf(const DotNetType& key, const DotNetType& value);
    static DotNetType PairOf(const DotNetType& key, const DotNetType& value);
    // EnumEqualityComparer`1 for enumerations, GenericEqualityComparer`1 for core types and `equatable`
    // classes (those implementing IEquatable<T>), ObjectEqualityComparer`1 for other classes.
    static DotNetType ComparerOf(const DotNetType& key, bool equatable = false);
    // Version and hash size default to those of a dictionary filled by Add from empty, without removals.
    static Ref Make(Graph& graph, const DotNetType& key, const DotNetType& value, Entries entries,
                    std::optional<int32_t> version = {}, std::optional<int32_t> hashSize = {},
                    bool equatableKey = false);
    // 0, 3, 7, 17, 37, 89, 197, ...: the bucket count after `count` Adds.
    static int32_t HashSizeAfterAdds(size_t count);
};

}  // namespace nrbf
