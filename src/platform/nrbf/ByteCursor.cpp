/*
 * Decodes primitives and strings at a position that moves forward as bytes are taken. A primitive
 * is read in two steps: PrimitiveBits takes the bytes and packs them into 64 bits, and ValueOfBits
 * turns those into a typed Value without touching the input; Primitive joins the two. A failure
 * throws and does not rewind the position.
 */
#include "platform/nrbf/ByteCursor.h"

#include <algorithm>
#include <bit>

namespace nrbf {

void ByteCursor::NeedFailed(size_t n) const {
    Fail("needs " + std::to_string(n) + " bytes, " + std::to_string(Remaining()) + " left");
}

// Takes what the inline path in StringView leaves: lengths of 128 and more, and strings cut short
// by the end of the input. The length comes in groups of seven bits, lowest first, with the top
// bit set while more follow: AC 02 is 44 + 2 * 128 = 300.
std::string_view ByteCursor::LongStringView() {
    size_t start = pos;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = Byte();
        // The fifth byte lands at bit 28, where 31 bits leave room for three, so 0x07 is its
        // largest value; this also rules out a sixth byte.
        if (i == 4 && b > 0x07) Fail("string length does not fit 31 bits", start);
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) Fail("string length does not fit 31 bits", start);
    }
    // Checked before the view is made, so a huge length costs no memory and the position cannot
    // pass the end.
    if (length > Remaining())
        Fail("string of " + std::to_string(length) + " bytes, only " + std::to_string(Remaining()) + " left", start);
    std::string_view s(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    return s;
}

char16_t ByteCursor::Utf8Char() {
    size_t start = pos;
    uint8_t b = Byte();
    if (b < 0x80) return b;
    // The first byte tells how many follow. 0x80 to 0xBF only continue a character, and from 0xF0
    // on the character would need two UTF-16 units, which one char16_t cannot hold.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || extra == 3) Fail("not a UTF-8 character of one UTF-16 unit", start);
    uint32_t c = b & (extra == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < extra; ++i) {
        uint8_t n = Byte();
        if ((n & 0xC0) != 0x80) Fail("broken UTF-8 character", start);
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        c = (c << 6) | (n & 0x3F);
    }
    return static_cast<char16_t>(c);
}

uint64_t ByteCursor::PrimitiveBits(PrimitiveType type, std::string_view& text) {
    switch (type) {
    case PrimitiveType::Boolean: return Byte() != 0 ? 1 : 0;
    case PrimitiveType::Byte: return Byte();
    // Going through the signed type extends the sign: byte FF becomes 64 one bits, which is -1 at
    // any width.
    case PrimitiveType::SByte: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(Byte())));
    case PrimitiveType::Int16: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(Fixed(2))));
    case PrimitiveType::UInt16: return Fixed(2);
    case PrimitiveType::Int32: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(Fixed(4))));
    case PrimitiveType::UInt32: return Fixed(4);
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan: return Fixed(8);
    case PrimitiveType::Single: return Fixed(4);
    case PrimitiveType::Char: return Utf8Char();
    // The text is a view into the input, so it must be used while those bytes exist; ValueOfBits
    // makes the copy.
    case PrimitiveType::Decimal: text = StringView(); return 0;
    case PrimitiveType::DateTime: {
        size_t start = pos;
        uint64_t raw = Fixed(8);
        int64_t ticks = static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFULL);
        // The mask has removed the two kind bits, so ticks cannot be negative and only the upper
        // bound needs a check.
        if (ticks > engine::DateTime::MaxTicks) Fail("date-time beyond 9999-12-31", start);
        // Kind 3 is a local time in the repeated hour of a daylight-saving change; it reads back as local.
        const uint64_t kind = std::min<uint64_t>(raw >> 62, 2);
        return static_cast<uint64_t>(ticks) | (kind << 62);
    }
    default: Fail("unknown primitive type " + std::to_string(static_cast<int>(type)));
    }
}

// The type must be the one the bits were read with, since the bits do not record it; narrowing
// casts drop the sign extension again.
Value ValueOfBits(PrimitiveType type, uint64_t bits, std::string_view text) {
    switch (type) {
    case PrimitiveType::Boolean: return bits != 0;
    case PrimitiveType::Byte: return static_cast<uint8_t>(bits);
    case PrimitiveType::SByte: return static_cast<int8_t>(bits);
    case PrimitiveType::Int16: return static_cast<int16_t>(bits);
    case PrimitiveType::UInt16: return static_cast<uint16_t>(bits);
    case PrimitiveType::Int32: return static_cast<int32_t>(bits);
    case PrimitiveType::UInt32: return static_cast<uint32_t>(bits);
    case PrimitiveType::Int64: return static_cast<int64_t>(bits);
    case PrimitiveType::UInt64: return bits;
    case PrimitiveType::Single: return std::bit_cast<float>(static_cast<uint32_t>(bits));
    case PrimitiveType::Double: return std::bit_cast<double>(bits);
    case PrimitiveType::Char: return static_cast<char16_t>(bits);
    case PrimitiveType::Decimal: return Decimal{std::string(text)};
    case PrimitiveType::TimeSpan: return engine::TimeSpan{static_cast<int64_t>(bits)};
    case PrimitiveType::DateTime: {
        const uint64_t kind = bits >> 62;
        return engine::DateTime{static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFULL),
                                kind == 0   ? engine::DateTimeKind::Unspecified
                                : kind == 1 ? engine::DateTimeKind::Utc
                                            : engine::DateTimeKind::Local};
    }
    // Primitive does not get here, as PrimitiveBits has already failed for such a type.
    default: return Value::Null();
    }
}

Value ByteCursor::Primitive(PrimitiveType type) {
    std::string_view text;
    const uint64_t bits = PrimitiveBits(type, text);
    return ValueOfBits(type, bits, text);
}

}  // namespace nrbf
