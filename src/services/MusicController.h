#pragma once
// The one background-music player of a run: lives across scenes (a later copy removes itself),
// plays the cafe loop, and counts the minutes played in the first half hour.

#include <string>

#include "engine/Component.h"

namespace services {

class MusicController : public engine::ComponentOf<MusicController> {
public:
    static inline MusicController* instance = nullptr;
    static inline const std::string track = "audio/cafe_loop";
    int aMinute = 0;

    void Awake() override;
    void OnDestroy() override;
    // Starts the track unless it is playing already.
    void PlayMusic();
    void StopMusic();
    bool IsPlaying() const;

private:
    engine::Routine TimeCheckRoutine();
};

}  // namespace services
