#pragma once
// The app's private data folder: save files, preferences, analytics and caches live here and nowhere else.

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The chosen folder, created on first use: `--data DIR`, else $XDG_DATA_HOME/berrycafe,
    // else ~/.local/share/berrycafe.
    static const std::filesystem::path& Path();
    static void SetPath(const std::filesystem::path& dir);
    // The per-user default, without creating it.
    static std::filesystem::path Default();
};

}  // namespace engine
