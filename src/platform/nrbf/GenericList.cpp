/*
 * Builds the graph form of a list: a backing array as long as the capacity, then the instance that
 * refers to it. Make pads the items up to that capacity, so the array length and the stored size
 * may differ.
 */
#include "platform/nrbf/GenericList.h"

#include <stdexcept>

namespace nrbf {

DotNetType GenericList::TypeOf(const DotNetType& element) {
    return DotNetType::Class("System.Collections.Generic.List`1", "", {element});
}

int32_t GenericList::CapacityAfterAdds(size_t count) {
    if (count == 0) return 0;
    // Nine items pass 4 and 8 and stop at 16.
    int64_t capacity = 4;
    while (capacity < static_cast<int64_t>(count)) capacity *= 2;
    return static_cast<int32_t>(capacity);
}

Ref GenericList::Make(Graph& graph, const DotNetType& element, std::vector<Value> items,
                      std::optional<int32_t> capacity, std::optional<int32_t> version) {
    // Taken before the padding below changes items.size(). Five items give size 5 and capacity 8,
    // so cells 5 to 7 are filler.
    auto size = static_cast<int32_t>(items.size());
    int32_t cap = capacity.value_or(CapacityAfterAdds(items.size()));
    if (cap < size) throw std::invalid_argument("list capacity below its size");
    Value blank = Value::Null();
    if (element.GetKind() == DotNetType::Kind::Primitive) blank = PrimitiveOf(element.Primitive(), 0);
    Ref array;
    if (cap == 0) {
        // The element type is part of the key, so empty lists of different types keep separate
        // arrays.
        array = graph.Shared("empty array of " + element.QualifiedName(), [&] { return graph.Array(element, {}); });
    } else {
        items.resize(static_cast<size_t>(cap), blank);
        // Unused cells of an enum array hold the enum's zero.
        if (element.GetKind() == DotNetType::Kind::Enum)
            for (size_t i = static_cast<size_t>(size); i < items.size(); ++i) items[i] = graph.Enum(element, 0);
        array = graph.Array(element, std::move(items));
    }
    return graph.Class(TypeOf(element))
        .Member("_items", array)
        .Int32("_size", size)
        .Int32("_version", version.value_or(size));
}

}  // namespace nrbf
