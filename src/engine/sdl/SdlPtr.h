#pragma once
// Owning pointers for SDL's C objects: each frees its object with the library's own release call.

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

template <auto Release>
struct SdlRelease {
    template <typename T>
    void operator()(T* p) const { if (p) Release(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlRelease<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRelease<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlRelease<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlRelease<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlRelease<TTF_CloseFont>>;

}  // namespace engine::sdl
