#pragma once
// Why a save file could not be read, and at which byte.

#include <cstddef>
#include <string>

namespace nrbf {

struct FormatError {
    std::string message;
    size_t offset = 0;

    // "message (at byte N)", as the log and the save inspector print it.
    std::string What() const { return message + " (at byte " + std::to_string(offset) + ")"; }
};

}  // namespace nrbf
