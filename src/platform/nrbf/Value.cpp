/*
 * Names a value's primitive type and compares two values, both by way of the index of the variant
 * alternative held.
 */
#include "platform/nrbf/Value.h"

namespace nrbf {

PrimitiveType Value::Primitive() const {
    // One entry for each alternative of Value::Data, in the same order; the first (null) and the
    // last (Ref) both give Null. An alternative added or moved there needs the same change here.
    static constexpr PrimitiveType byIndex[] = {
        PrimitiveType::Null,    PrimitiveType::Boolean,  PrimitiveType::Byte,     PrimitiveType::SByte,
        PrimitiveType::Int16,   PrimitiveType::UInt16,   PrimitiveType::Int32,    PrimitiveType::UInt32,
        PrimitiveType::Int64,   PrimitiveType::UInt64,   PrimitiveType::Single,   PrimitiveType::Double,
        PrimitiveType::Char,    PrimitiveType::DateTime, PrimitiveType::TimeSpan, PrimitiveType::Decimal,
        PrimitiveType::Null,
    };
    return byIndex[data.index()];
}

bool Value::operator==(const Value& o) const {
    // Equal indexes also guarantee that the Get calls on o below find a DateTime. An int32_t 1 and
    // an int64_t 1 are unequal.
    if (data.index() != o.data.index()) return false;
    if (auto* d = Get<engine::DateTime>()) return d->ticks == o.Get<engine::DateTime>()->ticks &&
                                                  d->kind == o.Get<engine::DateTime>()->kind;
    return data == o.data;
}

}  // namespace nrbf
