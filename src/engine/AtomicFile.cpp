/*
 * Replaces a file by writing a sibling temporary, syncing it and renaming it over the target, and
 * clears out temporaries left behind. TempName builds the name that IsTemporaryName must recognise
 * for RemoveStale, so the two formats have to change together.
 */
#include "engine/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kNameAttempts = 64;

// The process id separates running processes and the counter separates calls within one: process
// 120's first write of save.json goes to save.json.tmp-120-0.
std::string TempName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool AtomicFile::IsTemporaryName(const std::string& name) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) return true;
    // The last marker counts, so a target whose own name contains ".tmp-" still parses. Position 0
    // is refused because no file name stands before it.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    // ".tmp-PID-N"
    const std::string rest = name.substr(at + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = TempName(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;  // only a taken name is worth another try
    }
    // Messages name the file, not the temporary name, so the same failure reads the same each time.
    const std::string where = file.string() + " (writing its temporary file): ";
    if (fd < 0) {
        error = where + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered, so the next one resumes at done; an
        // interrupted one is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = where + std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // Kept before close, which may overwrite errno, so the message gives the reason of the sync
    // failure.
    const int syncErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        error = where + std::strerror(synced ? errno : syncErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = file.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a folder that cannot be opened does not turn the
    // result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int AtomicFile::RemoveStale(const std::filesystem::path& folder) {
    std::error_code ec;
    int removed = 0;
    // With the error code form, an unreadable folder ends the loop instead of throwing, and the
    // count so far is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;  // a folder there is left for the player
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
            Log::Info("removed the stale temporary file " + it->path().string());
        }
    }
    return removed;
}

}  // namespace engine
