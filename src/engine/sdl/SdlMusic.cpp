#include "engine/sdl/SdlMusic.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::sdl {

SdlMusic::SdlMusic() : audio(SDL_INIT_AUDIO) {
    if (!audio.Ok()) {
        Log::Warning("music: no audio (" + audio.Error() + "); the music stays silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::Warning(std::string("music: cannot open the audio device (") + Mix_GetError() + "); the music stays silent");
        Mix_Quit();
        return;
    }
    deviceOpen = true;
}

SdlMusic::~SdlMusic() {
    if (!deviceOpen) return;
    Mix_HaltMusic();
    music.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

std::optional<std::filesystem::path> SdlMusic::FindTrack(const std::string& path) {
    return Resources::Find(path, {".ogg", ".wav", ".mp3"});
}

void SdlMusic::Play(const std::string& path) {
    if (playing) return;
    playing = true;
    if (!deviceOpen) return;
    if (loadedPath != path || !music) {
        music.reset();
        loadedPath = path;
        const auto file = FindTrack(path);
        if (!file) {
            Resources::ReportMissing("music", path);
            return;
        }
        music.reset(Mix_LoadMUS(file->string().c_str()));
        if (!music) {
            Resources::ReportMissing("music", path);
            Log::Warning("music '" + path + "': cannot read " + file->string() + ": " + Mix_GetError());
            return;
        }
    }
    if (Mix_PlayMusic(music.get(), -1) != 0) Log::Warning("music '" + path + "': " + Mix_GetError());
}

void SdlMusic::Stop() {
    playing = false;
    if (deviceOpen) Mix_HaltMusic();
}

}  // namespace engine::sdl
