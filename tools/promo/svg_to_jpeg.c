/* Renders an SVG file at a given size and writes it as a JPEG: svg_to_jpeg IN.svg W H OUT.jpg */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: svg_to_jpeg IN.svg W H OUT.jpg\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* svg = in ? IMG_LoadSizedSVG_RW(in, atoi(argv[2]), atoi(argv[3])) : NULL;
    if (!svg) {
        fprintf(stderr, "svg_to_jpeg: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    /* JPEG has no transparency: flatten on cream. */
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, svg->w, svg->h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(flat, NULL, SDL_MapRGB(flat->format, 0xFF, 0xF8, 0xEF));
    SDL_BlitSurface(svg, NULL, flat, NULL);
    if (IMG_SaveJPG(flat, argv[4], 88) != 0) {
        fprintf(stderr, "svg_to_jpeg: cannot write %s: %s\n", argv[4], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(flat);
    SDL_FreeSurface(svg);
    return 0;
}
