#pragma once
// Writing a picture as a PNG file, with every failure reported: the PNG is made in memory first and
// then written with checked writes, so a full disk or a bad path is an error, never an empty file
// that looks written. Screenshots are written often and read rarely, so the encoding is tuned for
// speed over size (a full cafe frame in a few milliseconds); the pixels read back are the same.

#include <string>

struct SDL_Surface;

namespace engine::sdl {

class PngFile {
public:
    // 8-bit RGBA when the surface has an alpha channel, 8-bit RGB otherwise, whatever its own pixel
    // format. False, with the reason in `error`, when the file could not be written whole.
    static bool Write(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace engine::sdl
