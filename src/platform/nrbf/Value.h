#pragma once
// One member or array cell: null, a primitive, or a reference to an object of the graph.

#include "engine/DateTime.h"
#include "platform/nrbf/DeclaredType.h"

#include <cstdint>
#include <string>
#include <variant>

namespace nrbf {

// The place of an object in its graph.
struct Ref {
    uint32_t index = 0;
    bool operator==(const Ref&) const = default;
};

// A .NET decimal, kept as the invariant text the stream carries ("1.25").
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};

class Value {
public:
    using Data = std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                              uint64_t, float, double, char16_t, engine::DateTime, engine::TimeSpan, Decimal, Ref>;

    Value() = default;
    template <class T>
        requires std::is_constructible_v<Data, T>
    Value(T v) : data(std::move(v)) {}

    static Value Null() { return {}; }

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsRef() const { return std::holds_alternative<Ref>(data); }
    bool IsPrimitive() const { return !IsNull() && !IsRef(); }
    // The primitive type of the value; Null for null and references.
    PrimitiveType Primitive() const;
    template <class T>
    const T* Get() const { return std::get_if<T>(&data); }

    const Data& Raw() const { return data; }
    bool operator==(const Value& o) const;

private:
    Data data;
};

}  // namespace nrbf
