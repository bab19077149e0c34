/*
 * Chooses the folder the game writes to, creates it and locks it against a second run. The choice
 * lives in one static optional: Path() fills it from Default() if nothing called SetPath() first,
 * so a folder given by the user must be set before anything asks for the path. Hold() locks
 * whatever Path() returns at that moment.
 */
#include "engine/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "berrycafe";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "berrycafe";
    return std::filesystem::current_path() / "berrycafe-data";
}

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) SetPath(Default());
    return *Chosen();
}

bool DataFolder::SetPath(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The folder is recorded even when creating it failed, so Path() always has a value to return
    // and does not try again.
    Chosen() = dir;
    if (ec) {
        Log::Error("cannot create the data folder " + dir.string() + ": " + ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::Error("the data folder " + dir.string() + " is not a folder");
        return false;
    }
    return true;
}

bool DataFolder::Hold(std::string& error) {
    static int held = -1;  // open for the whole run: the lock goes with the process
    const std::filesystem::path lock = Path() / ".lock";
    // O_CLOEXEC closes the descriptor in a program started by exec, which would otherwise keep the
    // lock alive after the game exits.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder " + Path().string() + ": " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the other
    // run to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is copied first because close may overwrite it.
        const int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK ? "the game is already running with the data folder " + Path().string()
                                   : "cannot lock the data folder " + Path().string() + ": " + std::strerror(err);
        return false;
    }
    // An earlier lock is released only once the new one is taken, so a failed call leaves it in
    // place.
    if (held >= 0) ::close(held);
    held = fd;
    return true;
}

}  // namespace engine
