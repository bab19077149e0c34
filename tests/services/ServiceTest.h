#pragma once
// The fixture of the service tests: the game's state booted in a fresh data folder, a world to step,
// the shipped service settings, and the providers the test installs (dropped before the world goes).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameTest.h"
#include "engine/World.h"

namespace services::test {

class ServiceTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every line of the analytics file, parsed.
    std::vector<nlohmann::json> AnalyticsLines() const;
    // The names of the recorded events, in order.
    std::vector<std::string> EventNames() const;
    // Runs `frames` frames of 0.1 s.
    void Frames(int frames);

    std::unique_ptr<engine::World> world;
};

}  // namespace services::test
