/*
 * Checks a texture cache's two limits, bytes and entry count, with real SDL textures made by a
 * software renderer, so no window is needed. A texture costs side x side x 4 bytes. Find also
 * renews an entry, so the order of the calls decides what is dropped.
 */
#include "engine/sdl/TextureCache.h"

#include <gtest/gtest.h>

using engine::sdl::SurfacePtr;
using engine::sdl::RendererPtr;
using engine::sdl::TextureCache;
using engine::sdl::TexturePtr;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    TexturePtr Make(int side) {
        return TexturePtr(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
    }
    // Members are built in this order and destroyed in reverse: the renderer draws into this
    // surface, so it has to come second.
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
};

}  // namespace

TEST_F(TextureCacheTest, DropsTheLeastRecentlyUsedPastItsBudget) {
    TextureCache cache(3 * 10 * 10 * 4, 100);  // three 10 x 10 textures
    cache.Insert("a", Make(10));
    cache.Insert("b", Make(10));
    cache.Insert("c", Make(10));
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
    // The order is now b, c, a with all 1200 bytes used, so another 400 push out "b".
    cache.Insert("d", Make(10));
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_NE(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.Bytes(), 3u * 400u);

    cache.Insert("big", Make(20));  // larger than the budget: kept alone
    EXPECT_EQ(cache.Entries(), 1u);
    EXPECT_NE(cache.Find("big"), nullptr);
}

TEST_F(TextureCacheTest, CountsEntriesAndReplacesSameKey) {
    TextureCache cache(1u << 20, 2);
    cache.Insert("a", Make(4));
    cache.Insert("a", Make(8));
    EXPECT_EQ(cache.Entries(), 1u);
    EXPECT_EQ(cache.Bytes(), 8u * 8u * 4u);
    cache.Insert("b", Make(4));
    // A third key passes the limit of two entries: "a" goes, though the bytes are far below the
    // budget.
    cache.Insert("c", Make(4));
    EXPECT_EQ(cache.Entries(), 2u);
    EXPECT_EQ(cache.Find("a"), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Entries(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}
