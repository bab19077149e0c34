#pragma once
// The little-endian output of the writer: fixed-size numbers, 7-bit length-prefixed UTF-8 strings, primitives.

#include "platform/nrbf/Value.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf {

class ByteSink {
public:
    void Byte(uint8_t b) { bytes.push_back(b); }
    void Int32(int32_t v) { Fixed(static_cast<uint32_t>(v), 4); }
    void String(std::string_view s);
    // Writes the value's own bytes; throws std::invalid_argument for null and references.
    void Primitive(const Value& v);

    std::vector<uint8_t>& Bytes() { return bytes; }

private:
    void Fixed(uint64_t v, int size);

    std::vector<uint8_t> bytes;
};

}  // namespace nrbf
