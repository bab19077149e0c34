/*
 * Turns a path into the file's bytes, or into a status with a readable reason. The path is opened
 * first and then examined through its descriptor, so the type check, the size check and the reads
 * all concern the same open file, even if the path is replaced meanwhile. Failures after the open
 * close the descriptor before they return, and the success status is set at the very end, so a
 * partial read is never handed back as a whole one.
 */
#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

RegularFile::Result Failed(RegularFile::Status status, std::string error) {
    RegularFile::Result r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

}  // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return Failed(Status::Missing, "no such file");
        if (err == ENXIO || err == ENODEV) return Failed(Status::NotRegular, "not a regular file");
        return Failed(Status::Unreadable, std::string("cannot open: ") + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved before the close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        return Failed(Status::Unreadable, std::string("cannot open: ") + std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failed(Status::NotRegular, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    // A size equal to the cap passes. The negative test comes first because the cast would turn a
    // negative size into a huge unsigned one.
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Failed(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    Result r;
    r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the call before any byte arrived, so the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return Failed(Status::Unreadable, std::string("cannot read: ") + std::strerror(err));
        }
        if (n == 0) break;
        // The file may grow while it is read: the cap holds whatever the size said.
        if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return Failed(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        r.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.status = Status::Read;
    return r;
}

}  // namespace engine
