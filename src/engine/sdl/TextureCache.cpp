/*
 * Keeps textures in a recency list, with a map from key to list node for quick lookup. Find moves
 * a node to the front and Insert evicts from the back, while the list, the map and the byte total
 * change together.
 */
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {
namespace {

size_t TextureBytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

}  // namespace

TextureCache::TextureCache(size_t maxBytes, size_t maxEntries) : maxBytes(maxBytes), maxEntries(maxEntries) {}

SDL_Texture* TextureCache::Find(const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // Splicing moves the node without invalidating the iterator held in index.
    order.splice(order.begin(), order, it->second);
    return it->second->texture.get();
}

SDL_Texture* TextureCache::Insert(const std::string& key, TexturePtr texture) {
    // The old entry goes first, so its bytes are not counted against the replacement.
    if (auto it = index.find(key); it != index.end()) Remove(it->second);
    const size_t size = texture ? TextureBytes(texture.get()) : 0;
    // Make room first, but never drop the newcomer itself.
    while (!order.empty() && (bytes + size > maxBytes || index.size() + 1 > maxEntries)) Remove(std::prev(order.end()));
    order.push_front({key, std::move(texture), size});
    index[key] = order.begin();
    bytes += size;
    return order.front().texture.get();
}

void TextureCache::Remove(std::list<Entry>::iterator it) {
    bytes -= it->bytes;
    // The key lives inside the list node, so the map entry must be erased before the node.
    index.erase(it->key);
    order.erase(it);
}

void TextureCache::Clear() {
    index.clear();
    order.clear();
    bytes = 0;
}

}  // namespace engine::sdl
