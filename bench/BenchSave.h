#pragma once
// The played-in save a frame benchmark plays on: a data folder of its own (gone when the program
// ends), the shipped assets, a fixed clock, every component known, the records loaded and the cafe's
// help seen, the random draws seeded; `prepare` then sets up what the benchmark needs. Made once per program.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/GameRegistry.h"
#include "cafe/GameState.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/Resources.h"

template <class Prepare>
void PrepareBenchSaveOnce(const char* name, Prepare prepare) {
    static const struct Save {
        std::filesystem::path folder;
        Save(const char* name, Prepare& prepare) {
            std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
            if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
            folder = pattern;
            engine::DataFolder::SetPath(folder);
            engine::Resources::SetRoot(BERRY_ASSETS_DIR);
            engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 23, 11, 0, 0));
            engine::Random::Seed(1);
            app::GameRegistry::RegisterAll();
            cafe::GameState::EnsureLoaded();
            cafe::GameState::SkipCafeHelp();
            prepare();
        }
        ~Save() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } save(name, prepare);
}
