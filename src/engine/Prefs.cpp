#include "engine/Prefs.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct Store {
    std::map<std::string, std::string> values;
    bool dirty = false;
};

std::optional<Store>& Slot() {
    static std::optional<Store> store;
    return store;
}

std::filesystem::path File() { return DataFolder::Path() / "prefs.json"; }

Store& Loaded() {
    auto& slot = Slot();
    if (slot) return *slot;
    slot.emplace();
    std::ifstream in(File(), std::ios::binary);
    if (!in) return *slot;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("the preference file " + File().string() + " is damaged; starting with empty preferences");
        return *slot;
    }
    for (auto& [k, v] : doc.items())
        if (v.is_string()) slot->values[k] = v.get<std::string>();
    return *slot;
}

}  // namespace

std::string Prefs::GetString(const std::string& key) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it == v.end() ? std::string() : it->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store& s = Loaded();
    auto [it, inserted] = s.values.try_emplace(key, value);
    if (!inserted && it->second == value) return;
    it->second = value;
    s.dirty = true;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

void Prefs::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key)) Loaded().dirty = true;
}

void Prefs::Flush() {
    auto& slot = Slot();
    if (!slot || !slot->dirty) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : slot->values) doc[k] = v;
    std::string error;
    if (AtomicFile::Write(File(), doc.dump(1), error)) slot->dirty = false;
    else Log::Error("cannot write the preferences: " + error);
}

void Prefs::Reset() { Slot().reset(); }

}  // namespace engine
