#include "engine/sdl/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SdlTestSupport.h"
#include "engine/Log.h"

using engine::Color;

// Damaged pictures draw as the placeholder, logged, and (under the sanitizer build) leak nothing of
// what the failed decode left behind.
TEST(ImageCache, AGarbagePictureIsThePlaceholderAndLeaksNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "berry_sdl_garbage";
    std::filesystem::create_directories(dir);
    struct Row {
        const char* file;
        std::string bytes;
        bool placeholder;  // unreadable as a picture; a cut SVG draws what it has
    };
    const Row rows[] = {
        {"not_svg.svg", "this is not a picture at all", true},
        {"cut.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><path d='M 0 0 L 40", false},
        {"garbage.svg", std::string("<svg width='10' height='10'><linearGradient id='g'><stop offset='0'/></linearGradient>") +
                            "<rect fill='url(#g)' width='9' height='9'/><g><g><path d='M1 1 C2 2 3'/>\x01\xff", false},
        {"empty.svg", "", true},
        {"not_png.png", "\x89PNG\r\n\x1a\n garbage", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const auto file = dir / r.file;
        std::ofstream(file, std::ios::binary) << r.bytes;
        engine::sdl::SdlHeadlessBackend backend({40, 40});
        engine::LogCapture log;
        backend.GetCanvas().Clear({0, 0, 0, 255});
        backend.GetCanvas().DrawImage({file.string(), {0, 0, 40, 40}, Color{255, 255, 255, 255}});
        // Whatever the library made of it, drawing went on; a picture that could not be read is logged.
        if (r.placeholder) {
            EXPECT_EQ(backend.Pixel(3, 20), (Color{255, 0, 255, 255}));
            EXPECT_TRUE(log.Contains(file.string()));
        }
    }
    std::filesystem::remove_all(dir);
}

// A downloaded picture is kept only when it decodes whole: a JPEG cut short reads a size from its
// header but is no whole picture.
TEST(ImageCache, OnlyAWholeJpegDecodes) {
    std::ifstream in(std::string(BERRY_TEST_DATA) + "/promo/server/pic/0.jpg", std::ios::binary);
    const std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(jpeg.size(), 1000u);
    struct Row {
        const char* name;
        std::string bytes;
        bool whole;
    };
    const Row rows[] = {
        {"the poster", jpeg, true},
        {"cut after its header", jpeg.substr(0, 700), false},
        {"cut just before its end", jpeg.substr(0, jpeg.size() - 2), false},
        {"a JPEG's first bytes and then text", std::string("\xff\xd8\xff\xe0 not a picture \xff\xd9"), false},
        {"nothing", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::sdl::ImageCache::DecodesWhole(row.bytes), row.whole);
    }
}
