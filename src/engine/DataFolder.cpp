#include "engine/DataFolder.h"

#include <cstdlib>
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "berrycafe";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "berrycafe";
    return std::filesystem::current_path() / "berrycafe-data";
}

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) SetPath(Default());
    return *Chosen();
}

void DataFolder::SetPath(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("cannot create the data folder " + dir.string() + ": " + ec.message());
    Chosen() = dir;
}

}  // namespace engine
