#pragma once
// The sprites' textures for one renderer: SVGs rasterised at each whole-pixel size they are drawn at,
// PNGs and JPEGs decoded once per file, each made once and reused while it stays in the budget. An
// SVG rasterised by an earlier run comes from the raster cache on disk when that is on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

class ImageCache {
public:
    // Whether PNG or JPEG bytes decode as a whole picture (the check the backends install in Resources).
    static bool DecodesWhole(std::string_view data);
    explicit ImageCache(SDL_Renderer* renderer);

    // The sprite's picture for drawing w x h pixels; null when the sprite is missing or unreadable
    // (logged once per sprite, never retried).
    SDL_Texture* Get(const std::string& sprite, int w, int h);
    struct Wanted {
        std::string sprite;
        int w, h;
    };
    // Makes the textures of the pictures not cached yet, rasterising them on several threads
    // (uploads stay on this one), so a screen of new pictures opens in one short frame.
    void Prefetch(const std::vector<Wanted>& wanted);
    // A magenta tile with a dark cross that stands in for a missing picture.
    SDL_Texture* Placeholder();
    // Forgets every texture (the renderer lost them); failures stay remembered.
    void Clear();

    // How many times a file was decoded or rasterised.
    int Decodes() const { return decodes; }

private:
    // The file for a sprite, resolved once; nothing when missing (logged once).
    const std::optional<std::filesystem::path>& FileOf(const std::string& sprite);
    static std::string KeyOf(const std::filesystem::path& file, int w, int h);
    static SurfacePtr Decode(const std::filesystem::path& file, int w, int h);
    SDL_Texture* Store(const std::string& sprite, const std::string& key, SurfacePtr surface);
    SDL_Texture* Upload(SurfacePtr surface);

    SDL_Renderer* renderer;
    TextureCache textures;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> files;  // sprite -> file; empty when unusable
    TexturePtr placeholder;
    int decodes = 0;
};

}  // namespace engine::sdl
