#pragma once
// The game process: sets up the data folder, resources, clock and random draws from the command
// line, opens the backend, builds the world, and runs either the window loop or a driver script.

#include <filesystem>

#include "app/AppOptions.h"

namespace app {

class Game {
public:
    // Returns the process's exit status.
    static int Main(int argc, char** argv);
    static int Run(const AppOptions& options);
    // The assets folder: the option, else "assets" beside or above the binary, else the source tree's.
    static std::filesystem::path FindAssets(const std::string& option);
};

}  // namespace app
