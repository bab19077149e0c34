#pragma once
// The service settings the game ships with (ad network ids, analytics key, cross-promotion server),
// read from the asset "config" (assets/config.json) and overridable from the command line. Values
// are never logged: a bad file or key is reported by its place only.

#include <optional>
#include <string>

namespace services {

struct Config {
    std::string adAppId;
    std::string rewardedVideoAdUnitId;
    std::string analyticsKey;
    std::string promoServer;

    // Reads a JSON object of strings; unknown keys are ignored, a missing key keeps its default, a key
    // that is not a string is logged and kept at its default. Nothing (logged) when the text is not a
    // JSON object.
    static std::optional<Config> Parse(const std::string& text, const std::string& source);
    // The settings in use: read from the asset on first use (defaults, logged, when it is missing or bad).
    static const Config& Current();
    static void SetCurrent(Config config);
    // Changes one value of the settings in use by its key in the file; false for an unknown key.
    static bool Override(const std::string& key, const std::string& value);
    // Forgets the settings in use, so the next Current reads the asset again.
    static void Reset();

private:
    std::string* Field(const std::string& key);
};

}  // namespace services
