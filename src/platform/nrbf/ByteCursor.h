#pragma once
// Reads little-endian numbers and length-prefixed strings from untrusted bytes; every step is bounds-checked
// and a failure throws ByteCursor::Failure carrying the offset where it happened.

#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf {

class ByteCursor {
public:
    struct Failure {
        FormatError error;
    };

    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Offset() const { return pos; }
    size_t Remaining() const { return bytes.size() - pos; }
    bool AtEnd() const { return pos == bytes.size(); }
    uint8_t Peek() const;

    uint8_t Byte();
    int32_t Int32();
    uint64_t UInt64();
    // A 7-bit encoded length (at most five bytes, at most INT32_MAX) and that many bytes of UTF-8.
    std::string String() { return std::string(StringView()); }
    // The same, pointing into the bytes.
    std::string_view StringView();
    Value Primitive(PrimitiveType type);

    [[noreturn]] void Fail(const std::string& message) const { Fail(message, pos); }
    [[noreturn]] static void Fail(const std::string& message, size_t at) { throw Failure{{message, at}}; }

private:
    void Need(size_t n) const;
    uint64_t Fixed(int size);
    char16_t Utf8Char();

    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

}  // namespace nrbf
