#include "engine/sdl/PngFile.h"

#include "engine/sdl/SdlPtr.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

#include <SDL.h>
#include <png.h>
#include <zlib.h>

namespace engine::sdl {
namespace {

// What libpng hands back to us: the bytes made so far and, when it gives up, why. libpng reports an
// error by jumping back to Encode, so nothing here may need a destructor run on the way out.
struct Encoding {
    std::string* out = nullptr;
    char reason[200] = {};
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* e = static_cast<Encoding*>(png_get_error_ptr(png));
    std::snprintf(e->reason, sizeof e->reason, "%s", message ? message : "unknown libpng error");
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, size_t size) {
    auto* e = static_cast<Encoding*>(png_get_io_ptr(png));
    bool full = false;
    try {
        e->out->append(reinterpret_cast<const char*>(data), size);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    if (full) png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// How the surface's bytes are laid out for libpng: RGB or RGBA, and whether blue comes first.
struct Layout {
    bool alpha = false;
    bool bgr = false;
};

// Encodes the rows of `s` (already in one of the layouts libpng takes as is) into e.out. A screenshot
// is written once and looked at, so the encoder is tuned for speed: rows go unfiltered (choosing a
// filter per row took half of libpng's time) into zlib's fastest level, whose string matches catch the
// flat runs and repeated rows of a drawn screen. A full cafe frame: 11 ms and 290 KB, against 56 ms and
// 260 KB with libpng's defaults.
bool Encode(SDL_Surface* s, Layout layout, Encoding& e) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e, OnError, OnWarning);
    if (!png) {
        std::snprintf(e.reason, sizeof e.reason, "libpng cannot start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(e.reason, sizeof e.reason, "libpng cannot start");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &e, OnWrite, OnFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8,
                 layout.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    if (layout.bgr) png_set_bgr(png);
    const auto* pixels = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Encodes any surface: 32-bit RGBA in either byte order and 24-bit RGB go straight to libpng, anything
// else is copied into one of those first. A surface with an alpha channel keeps it.
bool EncodeSurface(SDL_Surface* surface, std::string& png, std::string& error) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        error = "cannot encode the PNG: no picture to write";
        return false;
    }
    const bool alpha = surface->format->Amask != 0;
    SurfacePtr converted;
    SDL_Surface* source = surface;
    Layout layout{alpha, false};
    const Uint32 format = surface->format->format;
    if (alpha && format == SDL_PIXELFORMAT_BGRA32) {
        layout.bgr = true;
    } else if (alpha ? format != SDL_PIXELFORMAT_RGBA32 : format != SDL_PIXELFORMAT_RGB24) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
        if (!converted) {
            error = std::string("cannot encode the PNG: ") + SDL_GetError();
            return false;
        }
        source = converted.get();
    }
    const bool locked = SDL_MUSTLOCK(source);
    if (locked && SDL_LockSurface(source) != 0) {
        error = std::string("cannot encode the PNG: ") + SDL_GetError();
        return false;
    }
    Encoding e;
    e.out = &png;
    const bool done = Encode(source, layout, e);
    if (locked) SDL_UnlockSurface(source);
    if (!done) {
        error = std::string("cannot encode the PNG: ") + e.reason;
        return false;
    }
    return true;
}

}  // namespace

bool PngFile::Write(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::string png;
    if (!EncodeSurface(surface, png, error)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
