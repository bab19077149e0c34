#pragma once
// The open TrueType fonts, one per (font file, pixel size); keeps SDL_ttf started while it lives.

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at the resource path ("font/NanumSquareRoundB") with the given pixel height per em;
    // null, logged once per path, when the font cannot be found or opened.
    TTF_Font* Get(const std::string& fontPath, int pixelSize);

private:
    bool started;
    std::unordered_map<std::string, std::optional<std::string>> files;  // resource path -> font file
    std::map<std::pair<std::string, int>, FontPtr> fonts;                // (file, size) -> font
};

}  // namespace engine::sdl
