#pragma once
// Textures kept by key, the least recently used dropped once the cache passes its budget of bytes or
// entries. A texture handed out stays valid until the next Insert.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

class TextureCache {
public:
    TextureCache(size_t maxBytes, size_t maxEntries);

    // The texture under the key, now the most recently used; null when absent.
    SDL_Texture* Find(const std::string& key);
    // Stores the texture (replacing one under the same key) and returns it.
    SDL_Texture* Insert(const std::string& key, TexturePtr texture);
    void Clear();

    size_t Entries() const { return index.size(); }
    size_t Bytes() const { return bytes; }

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        size_t bytes;
    };
    void Remove(std::list<Entry>::iterator it);

    size_t maxBytes, maxEntries;
    size_t bytes = 0;
    std::list<Entry> order;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
};

}  // namespace engine::sdl
