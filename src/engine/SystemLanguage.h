#pragma once
// The device's language by name ("Korean", "English", "Japanese", ...), read from the desktop's
// locale (LC_ALL, LC_MESSAGES, LANG, the first one set) unless forced.

#include <optional>
#include <string>

namespace engine {

class SystemLanguage {
public:
    static std::string Name();
    // Forces the language by name, or by code ("ko", "en"); nothing returns to the locale.
    static void Force(std::optional<std::string> nameOrCode);
    // The name for a locale text such as "ko_KR.UTF-8"; "Unknown" when not recognised.
    static std::string FromLocale(const std::string& locale);
};

}  // namespace engine
