/*
 * Turns a locale text into a language name, with a process-wide forced name taking precedence over
 * the environment.
 */
#include "engine/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::optional<std::string>& Forced() {
    static std::optional<std::string> forced;
    return forced;
}

}  // namespace

std::string SystemLanguage::FromLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"ko", "Korean"}, {"en", "English"}, {"ja", "Japanese"}, {"zh", "Chinese"}, {"fr", "French"},
        {"de", "German"}, {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},
    };
    // "ko_KR.UTF-8" is cut to "ko"; text without a separator is kept whole.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    // Matching the full name too lets Force accept "Korean" as well as "ko".
    for (auto& [c, name] : kLanguages)
        if (code == c || locale == name) return name;
    return "Unknown";
}

std::string SystemLanguage::Name() {
    if (Forced()) return *Forced();
    // A variable set to an empty string counts as unset.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return FromLocale(v);
    return "Unknown";
}

void SystemLanguage::Force(std::optional<std::string> nameOrCode) {
    // An unrecognised value forces "Unknown" rather than returning to the locale.
    if (nameOrCode) nameOrCode = FromLocale(*nameOrCode);
    Forced() = std::move(nameOrCode);
}

}  // namespace engine
