/*
 * Keeps string preferences in memory, backed by a JSON file in the data folder. The first read or
 * change loads the file through Loaded; changes only mark the store dirty, and nothing reaches the
 * disk until Flush. Integers are stored as their decimal text.
 */
#include "engine/Prefs.h"

#include <charconv>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace {

// The preferences are a few hundred bytes; a file this large is not ours.
constexpr std::size_t MaxFileBytes = 1024 * 1024;

struct Store {
    std::map<std::string, std::string> values;
    bool dirty = false;
    std::string lastError;  // the write failure already logged, so a failing write every frame logs once
};

std::optional<Store>& Slot() {
    static std::optional<Store> store;
    return store;
}

std::filesystem::path File() { return DataFolder::Path() / "prefs.json"; }

Store& Loaded() {
    auto& slot = Slot();
    if (slot) return *slot;
    // Filled before reading, so a missing or unreadable file leaves an empty store and is not
    // tried again on each access.
    slot.emplace();
    RegularFile::Result read = RegularFile::Read(File(), MaxFileBytes);
    if (read.status == RegularFile::Status::Missing) return *slot;
    if (!read) {
        Log::Error("cannot read the preference file " + File().string() + ": " + read.error + "; starting with empty preferences");
        return *slot;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    auto doc = nlohmann::json::parse(read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("the preference file " + File().string() + " is damaged; starting with empty preferences");
        return *slot;
    }
    // Values that are not strings are skipped, and the next successful Flush writes the file
    // without them.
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
    // Setting an equal value leaves the store clean and saves a write; a new key counts as a
    // change even when its value is empty.
    if (!inserted && it->second == value) return;
    it->second = value;
    s.dirty = true;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in int range: "12" gives 12, while "12px", an absent key or
    // an overflow gives the fallback.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

void Prefs::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key)) Loaded().dirty = true;
}

void Prefs::Flush() {
    auto& slot = Slot();
    // A store that was never loaded has nothing to save, so this does not load it.
    if (!slot || !slot->dirty) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : slot->values) doc[k] = v;
    std::string error;
    if (AtomicFile::Write(File(), doc.dump(1), error)) {
        if (!slot->lastError.empty()) Log::Info("the preferences are written again");
        slot->dirty = false;
        slot->lastError.clear();
    } else if (error != slot->lastError) {
        Log::Error("cannot write the preferences: " + error);
        // The store stays dirty, so the next Flush tries again.
        slot->lastError = error;
    }
}

// Drops changes not yet flushed; the next access reads the file again.
void Prefs::Reset() { Slot().reset(); }

}  // namespace engine
