#pragma once
// Writing a picture as a PNG file, with every failure reported: the PNG is made in memory first and
// then written with checked writes, so a full disk or a bad path is an error, never an empty file
// that looks written.

#include <string>

struct SDL_Surface;

namespace engine::sdl {

class PngFile {
public:
    // False, with the reason in `error`, when the file could not be written whole.
    static bool Write(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace engine::sdl
