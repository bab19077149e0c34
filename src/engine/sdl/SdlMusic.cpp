/*
 * Plays one track at a time through SDL_mixer functions looked up at run time. The constructor
 * sets deviceOpen only after the audio subsystem, the library and the device have all come up, and
 * the other methods check it before they touch the mixer. The playing flag is kept apart from
 * that, so it follows Play and Stop even when nothing sounds.
 */
#include "engine/sdl/SdlMusic.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SharedLibrary.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// SDL_mixer, opened by the first player made: a run without sound (headless, the bots) never loads it
// and the dozens of codec libraries it brings.
struct Mixer {
    // Has to stay the first member: the pointers below are initialised from it in declaration
    // order.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    decltype(Mix_Init)* init = library.Function<decltype(Mix_Init)>("Mix_Init");
    decltype(Mix_Quit)* quit = library.Function<decltype(Mix_Quit)>("Mix_Quit");
    decltype(Mix_OpenAudio)* openAudio = library.Function<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    decltype(Mix_CloseAudio)* closeAudio = library.Function<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(Mix_LoadMUS)* loadMusic = library.Function<decltype(Mix_LoadMUS)>("Mix_LoadMUS");
    decltype(Mix_FreeMusic)* freeMusic = library.Function<decltype(Mix_FreeMusic)>("Mix_FreeMusic");
    decltype(Mix_PlayMusic)* playMusic = library.Function<decltype(Mix_PlayMusic)>("Mix_PlayMusic");
    decltype(Mix_HaltMusic)* haltMusic = library.Function<decltype(Mix_HaltMusic)>("Mix_HaltMusic");

    bool Complete() const {
        return init && quit && openAudio && closeAudio && loadMusic && freeMusic && playMusic && haltMusic;
    }
};

// Made on the first call and shared by every player after that.
Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

}  // namespace

void SdlMusic::FreeMusic::operator()(Mix_Music* m) const {
    if (m) TheMixer().freeMusic(m);
}

SdlMusic::SdlMusic() : audio(SDL_INIT_AUDIO) {
    if (!audio.Ok()) {
        Log::Warning("music: no audio (" + audio.Error() + "); the music stays silent");
        return;
    }
    Mixer& mix = TheMixer();
    if (!mix.Complete()) {
        Log::Warning("music: cannot load SDL_mixer (" + mix.library.Error() + "); the music stays silent");
        return;
    }
    mix.init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::Warning(std::string("music: cannot open the audio device (") + SDL_GetError() + "); the music stays silent");
        // Undoes init here, because the destructor returns early when deviceOpen is false.
        mix.quit();
        return;
    }
    deviceOpen = true;
}

// The track is freed by hand because the member itself would go only after this body, when the
// mixer is already closed. The audio subsystem, also a member, stops last.
SdlMusic::~SdlMusic() {
    if (!deviceOpen) return;
    Mixer& mix = TheMixer();
    mix.haltMusic();
    music.reset();
    mix.closeAudio();
    mix.quit();
}

std::optional<std::filesystem::path> SdlMusic::FindTrack(const std::string& path) {
    return Resources::Find(path, {".ogg", ".wav", ".mp3"});
}

// Does nothing while a track is playing, even for another path; Stop has to come first.
void SdlMusic::Play(const std::string& path) {
    if (playing) return;
    playing = true;
    if (!deviceOpen) return;
    Mixer& mix = TheMixer();
    // The last track stays loaded, so playing it again after Stop skips the file. A failed load
    // leaves music null, so the next Play after a Stop tries again.
    if (loadedPath != path || !music) {
        music.reset();
        loadedPath = path;
        const auto file = FindTrack(path);
        if (!file) {
            Resources::ReportMissing("music", path);
            return;
        }
        music.reset(mix.loadMusic(file->string().c_str()));
        if (!music) {
            Resources::ReportMissing("music", path);
            Log::Warning("music '" + path + "': cannot read " + file->string() + ": " + SDL_GetError());
            return;
        }
    }
    // A loop count of -1 repeats the track without end.
    if (mix.playMusic(music.get(), -1) != 0) Log::Warning("music '" + path + "': " + SDL_GetError());
}

void SdlMusic::Stop() {
    playing = false;
    if (deviceOpen) TheMixer().haltMusic();
}

}  // namespace engine::sdl
