#pragma once
// The names of the content enumerations' values, as resource paths and save inspectors spell them.
// Every content enumeration numbers its values 0, 1, 2 ... in declaration order; its names table
// (a specialisation of EnumNames) lists them in that order.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumNames;

// Declares an enumeration from a list macro `LIST(X)` that calls X(name) for each value in order,
// together with its names table.
#define GAME_ENUM_VALUE(name) name,
#define GAME_ENUM_TEXT(name) #name,
#define GAME_ENUM(Type, LIST)                                            \
    enum class Type : int32_t { LIST(GAME_ENUM_VALUE) };                 \
    template <>                                                          \
    struct EnumNames<Type> {                                             \
        static constexpr std::array names{LIST(GAME_ENUM_TEXT)};         \
    }

// Number of values of E.
template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::names.size());
}

// The declared name of `value`; empty for a number outside the enumeration.
template <class E>
constexpr std::string_view Name(E value) {
    const auto i = static_cast<std::underlying_type_t<E>>(value);
    if (i < 0 || i >= EnumCount<E>()) return {};
    return EnumNames<E>::names[static_cast<std::size_t>(i)];
}

// The value declared under exactly this name, or nothing.
template <class E>
constexpr std::optional<E> Parse(std::string_view text) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

// Whether a stored number names a value of E.
template <class E>
constexpr bool IsDefined(std::underlying_type_t<E> number) {
    return number >= 0 && number < EnumCount<E>();
}

}  // namespace game
