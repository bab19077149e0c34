#pragma once
// A class instance of the graph: its type, its library and its members in declaration order.

#include "platform/nrbf/DeclaredType.h"
#include "platform/nrbf/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

struct Member {
    std::string name;
    DeclaredType type;
    Value value;
};

struct ClassRecord {
    std::string typeName;
    std::string library;     // empty for core-library ("system") classes
    bool valueType = false;  // written inline where it is used, never referenced
    std::vector<Member> members;

    // The first member of that name, or null.
    const Member* Find(std::string_view name) const;
    // Whether `o` can be written with this record's metadata: the same type and member names, and primitives
    // where this has primitives. Mono reuses a class's first metadata for all its instances even when a
    // member's declared type came from what it held (a Nullable`1 member is declared as the enum when set).
    bool SharesMetadata(const ClassRecord& o) const;
};

}  // namespace nrbf
