#pragma once
// Reads little-endian numbers and length-prefixed strings from untrusted bytes; every step is bounds-checked
// and a failure throws ByteCursor::Failure carrying the offset where it happened.

#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Value.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf {

// The Value of a primitive given by its bits (see ByteCursor::PrimitiveBits).
Value ValueOfBits(PrimitiveType type, uint64_t bits, std::string_view text);

class ByteCursor {
public:
    struct Failure {
        FormatError error;
    };

    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Offset() const { return pos; }
    size_t Remaining() const { return bytes.size() - pos; }
    bool AtEnd() const { return pos == bytes.size(); }
    uint8_t Peek() const {
        Need(1);
        return bytes[pos];
    }

    uint8_t Byte() {
        Need(1);
        return bytes[pos++];
    }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4))); }
    uint64_t UInt64() { return Fixed(8); }
    // A 7-bit encoded length (at most five bytes, at most INT32_MAX) and that many bytes of UTF-8.
    std::string String() { return std::string(StringView()); }
    // The same, pointing into the bytes.
    std::string_view StringView() {
        // Most names are shorter than 128 bytes: one length byte.
        if (pos < bytes.size() && bytes[pos] < 0x80 && bytes[pos] < bytes.size() - pos) {
            const size_t n = bytes[pos];
            std::string_view s(reinterpret_cast<const char*>(bytes.data() + pos + 1), n);
            pos += 1 + n;
            return s;
        }
        return LongStringView();
    }
    Value Primitive(PrimitiveType type);
    // The same as its bits: integers sign-extended, floats by their bits, a char as its UTF-16 unit, a
    // date-time as ticks with its kind (0 to 2) in the top two bits; a decimal's text goes to `text`.
    uint64_t PrimitiveBits(PrimitiveType type, std::string_view& text);

    [[noreturn]] void Fail(const std::string& message) const { Fail(message, pos); }
    [[noreturn]] static void Fail(const std::string& message, size_t at) { throw Failure{{message, at}}; }

private:
    void Need(size_t n) const {
        if (n > Remaining()) [[unlikely]]
            NeedFailed(n);
    }
    [[noreturn]] void NeedFailed(size_t n) const;
    std::string_view LongStringView();
    uint64_t Fixed(int size) {
        Need(static_cast<size_t>(size));
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, bytes.data() + pos, static_cast<size_t>(size));
        } else {
            for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes[pos + static_cast<size_t>(i)]) << (8 * i);
        }
        pos += static_cast<size_t>(size);
        return v;
    }
    char16_t Utf8Char();

    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

}  // namespace nrbf
