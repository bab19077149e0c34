#pragma once
// A two-value record used as a dictionary key, equal by value, such as a facility's (type, floor).

#include <cstdint>
#include <functional>
#include <type_traits>

namespace game {

// The hash the save files' dictionaries use: an integer or enumeration value is its own hash.
template <class T>
int32_t HashOf(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T>)
        return static_cast<int32_t>(value);
    else
        return static_cast<int32_t>(std::hash<T>{}(value));
}

template <class T1, class T2>
struct Pair {
    T1 Left{};
    T2 Right{};

    Pair() = default;
    Pair(T1 left, T2 right) : Left(left), Right(right) {}

    // Equal when both values are equal; a pair of other type arguments is never equal, whatever its numbers.
    template <class U1, class U2>
    bool Equals(const Pair<U1, U2>& other) const {
        if constexpr (std::is_same_v<T1, U1> && std::is_same_v<T2, U2>)
            return Left == other.Left && Right == other.Right;
        else
            return false;
    }
    bool operator==(const Pair& other) const { return Equals(other); }

    // (hash of Left * 397) XOR hash of Right, wrapping in 32 bits.
    int32_t GetHashCode() const {
        const uint32_t left = static_cast<uint32_t>(HashOf(Left));
        const uint32_t right = static_cast<uint32_t>(HashOf(Right));
        return static_cast<int32_t>((left * 397u) ^ right);
    }
};

}  // namespace game

template <class T1, class T2>
struct std::hash<game::Pair<T1, T2>> {
    std::size_t operator()(const game::Pair<T1, T2>& p) const { return static_cast<std::size_t>(p.GetHashCode()); }
};
