#pragma once
// How class metadata declares a member or an array element: its binary type and the detail that type needs.

#include <cstdint>
#include <string>

namespace nrbf {

enum class PrimitiveType : uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9, SByte = 10,
    Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16, Null = 17, String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5, StringArray = 6,
    PrimitiveArray = 7,
};

struct DeclaredType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string typeName;                           // for SystemClass and Class
    std::string library;                            // for Class: the assembly's full name

    static DeclaredType Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    bool operator==(const DeclaredType&) const = default;
};

// Whether a primitive type code names a value that can be stored (Null and String are not primitives).
inline bool IsStorablePrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }
// Size in bytes of a fixed-size primitive; 0 for Char, Decimal (variable) and invalid codes.
int PrimitiveSize(PrimitiveType p);

}  // namespace nrbf
