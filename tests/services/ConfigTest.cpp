/*
 * Checks how the service settings are read, how bad input is reported and how single values can be
 * overridden. Current gives the shared settings, Parse turns a text into settings or nothing, and
 * Override changes the shared ones until Reset.
 */
#include "services/Config.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/Log.h"

namespace services::test {
namespace {

using ConfigTest = ServiceTest;

TEST_F(ConfigTest, TheShippedFileGivesEveryValue) {
    const Config& config = Config::Current();
    for (const std::string* value : {&config.adAppId, &config.rewardedVideoAdUnitId, &config.analyticsKey})
        EXPECT_FALSE(value->empty());
    // No promotion server ships: the board stays hidden and nothing is fetched until one is given.
    EXPECT_EQ(config.promoServer, "");
}

TEST_F(ConfigTest, BadFilesAreReportedWithoutTheirValues) {
    struct Row {
        const char* name;
        const char* text;
        bool reads;
        const char* logged;  // nullptr: nothing logged
    };
    // A wrong type costs just that key: the file is still read and analyticsKey keeps its value.
    // An unknown key such as "other" is passed over without a message, even with a number in it.
    // Broken JSON, or a list at the top, gives no settings.
    const Row rows[] = {
        {"all strings", R"({"adAppId":"app-secret","analyticsKey":"key-secret","other":1})", true, nullptr},
        {"a number where a string belongs", R"({"adAppId":12345,"analyticsKey":"key-secret"})", true, "'adAppId' must be a string"},
        {"not JSON", "{\"adAppId\":\"app-secret\"", false, "not a JSON object"},
        {"not an object", R"(["app-secret"])", false, "not a JSON object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::LogCapture log;
        auto config = Config::Parse(row.text, "config.json");
        EXPECT_EQ(config.has_value(), row.reads);
        if (config) {
            EXPECT_EQ(config->analyticsKey, "key-secret");
        }
        if (row.logged) {
            EXPECT_TRUE(log.Contains(row.logged));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        // Each value in the rows that could leak contains "secret" or is 12345, so these two
        // searches cover them all.
        EXPECT_FALSE(log.Contains("secret"));
        EXPECT_FALSE(log.Contains("12345"));
    }
}

TEST_F(ConfigTest, OverridesChangeOnlyKnownKeys) {
    EXPECT_TRUE(Config::Override("promoServer", "http://127.0.0.1:9000"));
    EXPECT_FALSE(Config::Override("password", "x"));
    EXPECT_EQ(Config::Current().promoServer, "http://127.0.0.1:9000");
    Config::Reset();
    EXPECT_NE(Config::Current().promoServer, "http://127.0.0.1:9000");
}

}  // namespace
}  // namespace services::test
