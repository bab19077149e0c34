/*
 * Holds the one set of settings the services read, filled on first use from the "config" resource.
 * SetCurrent swaps in another set, Override edits one field in place, and Reset empties the slot
 * so that the next Current loads again. Parse and Override both reach members through Field, so a
 * new setting needs its key there.
 */
#include "services/Config.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace services {
namespace {

std::unique_ptr<Config>& Slot() {
    static std::unique_ptr<Config> slot;
    return slot;
}

}  // namespace

std::string* Config::Field(const std::string& key) {
    if (key == "adAppId") return &adAppId;
    if (key == "rewardedVideoAdUnitId") return &rewardedVideoAdUnitId;
    if (key == "analyticsKey") return &analyticsKey;
    if (key == "promoServer") return &promoServer;
    return nullptr;
}

std::optional<Config> Config::Parse(const std::string& text, const std::string& source) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(source + ": not a JSON object of settings");
        return {};
    }
    Config config;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string* field = config.Field(it.key());
        // Unknown keys are skipped without a word, while a known key with a non-string value is
        // logged and keeps its default.
        if (!field) continue;
        if (!it->is_string()) {
            engine::Log::Error(source + ": '" + it.key() + "' must be a string");
            continue;
        }
        *field = it->get<std::string>();
    }
    return config;
}

const Config& Config::Current() {
    auto& slot = Slot();
    if (!slot) {
        std::optional<Config> read;
        if (auto text = engine::Resources::LoadText("config")) read = Parse(*text, "config.json");
        // A missing or refused file still fills the slot, with defaults, so it is not read again
        // on each call.
        slot = std::make_unique<Config>(read ? *read : Config{});
    }
    return *slot;
}

void Config::SetCurrent(Config config) { Slot() = std::make_unique<Config>(std::move(config)); }

bool Config::Override(const std::string& key, const std::string& value) {
    // Makes sure the slot is filled, as it is null before the first read and after Reset.
    Current();
    std::string* field = Slot()->Field(key);
    if (!field) return false;
    *field = value;
    return true;
}

void Config::Reset() { Slot().reset(); }

}  // namespace services
