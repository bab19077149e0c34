/*
 * Keeps the first track's path until Stop; a Play in between is ignored.
 */
#include "engine/sdl/SilentMusic.h"

namespace engine::sdl {

void SilentMusic::Play(const std::string& path) {
    if (playing) return;
    playing = true;
    track = path;
}

void SilentMusic::Stop() {
    playing = false;
    track.clear();
}

}  // namespace engine::sdl
