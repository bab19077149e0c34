/*
 * Maps a primitive type code to its stored width in bytes with one switch; a caller that divides
 * by the result must first raise a 0 to 1.
 */
#include "platform/nrbf/DeclaredType.h"

namespace nrbf {

int PrimitiveSize(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
    }
}

}  // namespace nrbf
