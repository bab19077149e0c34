#pragma once
// Reads [MS-NRBF] bytes into a graph. The input is untrusted: every length, count, id and nesting level is
// checked (by Document::Parse), sizes are capped by the bytes that remain and by ReadLimits, and any fault is
// a FormatError naming the byte offset.

#include "platform/nrbf/Document.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

#include <cstdint>
#include <span>

namespace nrbf {

class Reader {
public:
    static Result<Graph> Read(std::span<const uint8_t> bytes, ReadLimits limits = {});
    // The graph of a parsed document, its objects in the document's order.
    static Graph GraphOf(const Document& doc);
};

}  // namespace nrbf
