#pragma once
// System.Collections.Generic.List`1 as Mono's BinaryFormatter writes it: members `_items` (an array as long as
// the list's capacity, unused cells null or zero), `_size` and `_version`.

#include "platform/nrbf/Graph.h"

#include <optional>
#include <vector>

namespace nrbf {

class GenericList {
public:
    static DotNetType TypeOf(const DotNetType& element);
    // A list of `items`. Capacity and version default to those of a list filled by Add from empty; an empty
    // list shares the element type's one empty array, as .NET does.
    static Ref Make(Graph& graph, const DotNetType& element, std::vector<Value> items,
                    std::optional<int32_t> capacity = {}, std::optional<int32_t> version = {});
    // 0, 4, 8, 16, ...: the capacity after `count` Adds.
    static int32_t CapacityAfterAdds(size_t count);
};

}  // namespace nrbf
