// The least a start of ours can do, as the yardstick for the game's own start: a software-rendered
// frame of the canvas's size, the game's font, one line of text drawn, and the frame written as a PNG.
//   BareSdlStart FONT.ttf OUT.png
// Built a second time as BareSdlStartFastPng, which writes the PNG through the game's own writer
// (unfiltered, zlib's fastest level) instead of SDL_image's, to see the start without the encoders'
// difference.

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef BERRY_BARE_FAST_PNG
#include <string>

#include "engine/sdl/PngFile.h"
#endif

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT.png\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    if (!renderer || !font) return 1;
    SDL_SetRenderDrawColor(renderer, 255, 243, 232, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "베리 카페 Berry Cafe", SDL_Color{90, 61, 43, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!text) return 1;
    const SDL_Rect at{100, 900, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
#ifdef BERRY_BARE_FAST_PNG
    std::string error;
    const int saved = engine::sdl::PngFile::Write(frame, argv[2], error) ? 0 : -1;
#else
    const int saved = IMG_SavePNG(frame, argv[2]);
#endif
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    TTF_Quit();
    SDL_Quit();
    return saved == 0 ? 0 : 1;
}
