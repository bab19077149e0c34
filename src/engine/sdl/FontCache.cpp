/*
 * Opens fonts on first request and remembers them in two steps: a resource path leads to a file,
 * then file and pixel size lead to the open font, which the cache goes on owning.
 */
#include "engine/sdl/FontCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::sdl {

FontCache::FontCache() : started(TTF_Init() == 0) {
    if (!started) Log::Error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to close before TTF_Quit; left to the member's destructor, they would close after
    // it.
    fonts.clear();
    if (started) TTF_Quit();
}

TTF_Font* FontCache::Get(const std::string& fontPath, int pixelSize) {
    if (!started) return nullptr;
    // A path that was not found stays as an empty entry, so it is searched for and reported once.
    auto fileIt = files.find(fontPath);
    if (fileIt == files.end()) {
        std::optional<std::string> file;
        if (auto found = Resources::FindFont(fontPath)) file = found->string();
        else Resources::ReportMissing("font", fontPath);
        fileIt = files.emplace(fontPath, std::move(file)).first;
    }
    if (!fileIt->second) return nullptr;
    const auto key = std::make_pair(*fileIt->second, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(key.first.c_str(), pixelSize));
    if (!font) {
        Log::Error("text: cannot open font " + key.first + ": " + TTF_GetError());
        fileIt->second.reset();  // do not retry every frame
        return nullptr;
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
}

}  // namespace engine::sdl
