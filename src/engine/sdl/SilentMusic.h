#pragma once
// A music player with no sound: it keeps the playing state the game reads, for headless runs and for
// machines without an audio device.

#include <string>

#include "engine/Canvas.h"

namespace engine::sdl {

class SilentMusic : public MusicPlayer {
public:
    void Play(const std::string& path) override;
    void Stop() override;
    bool IsPlaying() const override { return playing; }

    // The track last started, empty when stopped.
    const std::string& Track() const { return track; }

private:
    bool playing = false;
    std::string track;
};

}  // namespace engine::sdl
