#pragma once
// Reading a whole file the game or its tools are given: a regular file only, opened without ever
// blocking (a FIFO or a device is refused, not waited on), and no larger than a cap the caller names.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class RegularFile {
public:
    enum class Status {
        Read,        // bytes holds the whole file
        Missing,     // nothing at that path
        Unreadable,  // it exists but cannot be opened or read (permission, I/O error): not damaged
        NotRegular,  // a folder, a FIFO, a device, a socket
        TooLarge,    // a regular file over the cap
    };
    struct Result {
        Status status = Status::Missing;
        std::string bytes;
        std::string error;  // why, for a message ("not a regular file"), empty when read
        explicit operator bool() const { return status == Status::Read; }
    };

    static Result Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
