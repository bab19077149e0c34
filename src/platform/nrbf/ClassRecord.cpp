/*
 * Searches members in order and compares two records position by position, so reordered members do
 * not share metadata.
 */
#include "platform/nrbf/ClassRecord.h"

namespace nrbf {

const Member* ClassRecord::Find(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

bool ClassRecord::SharesMetadata(const ClassRecord& o) const {
    if (typeName != o.typeName || library != o.library || members.size() != o.members.size()) return false;
    for (size_t i = 0; i < members.size(); ++i) {
        const DeclaredType &a = members[i].type, &b = o.members[i].type;
        if (members[i].name != o.members[i].name) return false;
        // One primitive side is enough to demand equality: Int32 against Int64 fails, String
        // against Class passes.
        if ((a.binary == BinaryType::Primitive || b.binary == BinaryType::Primitive) && !(a == b)) return false;
    }
    return true;
}

}  // namespace nrbf
