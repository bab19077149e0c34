/*
 * Pairs a successful SDL_InitSubSystem with one SDL_QuitSubSystem; a failed start is not undone.
 */
#include "engine/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace engine::sdl {

SdlSubsystem::SdlSubsystem(uint32_t flags) : flags(flags), ok(SDL_InitSubSystem(flags) == 0) {
    if (!ok) error = SDL_GetError();
}

SdlSubsystem::~SdlSubsystem() {
    if (ok) SDL_QuitSubSystem(flags);
}

}  // namespace engine::sdl
