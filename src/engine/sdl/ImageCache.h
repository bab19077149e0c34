#pragma once
// The sprites' textures for one renderer: SVGs rasterised at each whole-pixel size they are drawn at,
// PNGs and JPEGs decoded once per file, each made once and reused while it stays in the budget.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer);

    // The sprite's picture for drawing w x h pixels; null when the sprite is missing or unreadable
    // (logged once per sprite, never retried).
    SDL_Texture* Get(const std::string& sprite, int w, int h);
    // A magenta tile with a dark cross that stands in for a missing picture.
    SDL_Texture* Placeholder();
    // Forgets every texture (the renderer lost them); failures stay remembered.
    void Clear();

    // How many times a file was decoded or rasterised.
    int Decodes() const { return decodes; }

private:
    SurfacePtr Decode(const std::filesystem::path& file, int w, int h);
    SDL_Texture* Upload(SurfacePtr surface);

    SDL_Renderer* renderer;
    TextureCache textures;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> files;  // sprite -> file; empty when unusable
    TexturePtr placeholder;
    int decodes = 0;
};

}  // namespace engine::sdl
