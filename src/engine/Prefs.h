#pragma once
// The key-value preference store, persisted as "prefs.json" in the data folder. Changes are kept
// in memory and written once at the end of the frame (or on pause and quit), so a burst of
// writes in one frame costs one file write.

#include <string>

namespace engine {

class Prefs {
public:
    // "" when absent.
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    // `fallback` when absent or not a number.
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes pending changes atomically; quiet when nothing changed.
    static void Flush();
    // Forgets the loaded values, so the next access reads the data folder again (tests, folder change).
    static void Reset();
};

}  // namespace engine
