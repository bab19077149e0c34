#pragma once
// An array of the graph: element declaration, lengths per dimension and the cells in row-major order.

#include "platform/nrbf/DeclaredType.h"
#include "platform/nrbf/Value.h"

#include <cstdint>
#include <vector>

namespace nrbf {

struct ArrayRecord {
    DeclaredType element;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // empty when every dimension starts at 0
    std::vector<Value> items;

    int Rank() const { return static_cast<int>(lengths.size()); }
};

}  // namespace nrbf
