#pragma once
// The app's private data folder: save files, preferences, analytics and caches live here and nowhere else.

#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    // The chosen folder, created on first use: `--data DIR`, else $XDG_DATA_HOME/berrycafe,
    // else ~/.local/share/berrycafe.
    static const std::filesystem::path& Path();
    // False, logged, when the folder cannot be made or is not a folder (`--data /dev/null`).
    static bool SetPath(const std::filesystem::path& dir);
    // Takes the folder for this run, so a second copy of the game on the same folder does not write
    // over its files: false, with the reason in `error`, when another run holds it. Held until exit.
    static bool Hold(std::string& error);
    // The per-user default, without creating it.
    static std::filesystem::path Default();
};

}  // namespace engine
