/*
 * Appends primitives and strings to a byte vector in the layout ByteCursor reads. Primitive picks
 * the encoding from the type the Value holds, not from a declared type, so the caller must make
 * sure the two agree, or a reader will take the wrong number of bytes.
 */
#include "platform/nrbf/ByteSink.h"

#include <bit>
#include <stdexcept>

namespace nrbf {

void ByteSink::Fixed(uint64_t v, int size) {
    // The lowest byte goes first: 0x1234 in two bytes becomes 34 12. Bits above the given size are
    // dropped.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteSink::String(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        // The cast keeps the low eight bits and the OR marks that more follow: 300 gives AC, then
        // 02. ByteCursor accepts lengths up to INT32_MAX.
        bytes.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
}

void ByteSink::Primitive(const Value& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, Ref>) {
                // Null and references throw before any byte is appended.
                throw std::invalid_argument("a primitive member holds no primitive");
            } else if constexpr (std::is_same_v<T, bool>) {
                Byte(x ? 1 : 0);
            } else if constexpr (std::is_same_v<T, float>) {
                Fixed(std::bit_cast<uint32_t>(x), 4);
            } else if constexpr (std::is_same_v<T, double>) {
                Fixed(std::bit_cast<uint64_t>(x), 8);
            } else if constexpr (std::is_same_v<T, char16_t>) {
                uint32_t c = x;
                if (c < 0x80) {
                    Byte(static_cast<uint8_t>(c));
                } else if (c < 0x800) {
                    Byte(static_cast<uint8_t>(0xC0 | (c >> 6)));
                    Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
                } else {
                    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a lone surrogate has no UTF-8 form
                    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
                    Byte(static_cast<uint8_t>(0xE0 | (c >> 12)));
                    Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                    Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
                }
            } else if constexpr (std::is_same_v<T, engine::DateTime>) {
                // The kind goes above the 62 bits of ticks, so ticks must not be negative or they
                // would overwrite it.
                Fixed(static_cast<uint64_t>(x.ticks) | (static_cast<uint64_t>(x.kind) << 62), 8);
            } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
                Fixed(static_cast<uint64_t>(x.ticks), 8);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                String(x.text);
            } else {
                // Integers take their own width; a 16-bit -2 widens to 64 bits, but only its low
                // bytes FE FF are written.
                Fixed(static_cast<uint64_t>(x), sizeof(T));
            }
        },
        v.Raw());
}

}  // namespace nrbf
