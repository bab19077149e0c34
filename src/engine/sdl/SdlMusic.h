#pragma once
// The looping background track through SDL_mixer, which is loaded when the first player is made.
// Without an audio device (or without SDL_mixer) it says so once and goes on as a silent player whose
// playing state the game can still rely on.

#include <filesystem>
#include <optional>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/Canvas.h"
#include "engine/sdl/SdlSubsystem.h"

namespace engine::sdl {

class SdlMusic : public MusicPlayer {
public:
    SdlMusic();
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    // A missing or unreadable track is logged once and "plays" silently.
    void Play(const std::string& path) override;
    void Stop() override;
    bool IsPlaying() const override { return playing; }

    // True when sound really comes out (an audio device is open).
    bool Audible() const { return deviceOpen; }
    // The music file for a resource path ("audio/Cafe" -> audio/Cafe.ogg, .wav or .mp3 under assets).
    static std::optional<std::filesystem::path> FindTrack(const std::string& path);

private:
    SdlSubsystem audio;
    bool deviceOpen = false;
    bool playing = false;
    std::string loadedPath;
    struct FreeMusic {
        void operator()(Mix_Music* m) const;
    };
    std::unique_ptr<Mix_Music, FreeMusic> music;
};

}  // namespace engine::sdl
