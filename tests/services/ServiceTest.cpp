/*
 * Sets up and takes down the shared state around each service test and reads the analytics file
 * back for the checks. Settings and providers are global, so both are reset before and after a
 * test to keep its changes from reaching the next one.
 */
#include "ServiceTest.h"

#include <fstream>

#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "services/Config.h"
#include "services/ServiceProviders.h"

namespace services::test {

void ServiceTest::SetUp() {
    GameTest::SetUp();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    Config::Reset();
    ServiceProviders::Reset();
    world = std::make_unique<engine::World>();
    Boot();
}

void ServiceTest::TearDown() {
    ServiceProviders::Reset();
    world.reset();
    Config::Reset();
    GameTest::TearDown();
}

// Reads the file afresh on every call. A file that doesn't exist yet gives an empty list, and a
// line that isn't valid JSON throws.
std::vector<nlohmann::json> ServiceTest::AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(engine::DataFolder::Path() / platform::JsonLinesAnalytics::kFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> ServiceTest::EventNames() const {
    std::vector<std::string> names;
    for (const auto& line : AnalyticsLines())
        if (line.at("kind") == "event") names.push_back(line.at("name"));
    return names;
}

void ServiceTest::Frames(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(0.1);
}

}  // namespace services::test
