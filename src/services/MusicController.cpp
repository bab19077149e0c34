/*
 * Keeps one controller alive across scene loads and drives the world's music player, which is
 * looked up afresh on each call and may be absent. Awake settles which copy stays and starts the
 * minute counter; OnDestroy gives the place up. The counter runs as a routine beside the music and
 * does not look at whether the track is playing.
 */
#include "services/MusicController.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"

namespace services {

void MusicController::Awake() {
    // A later copy returns before it starts a second counter, which would record the play-time
    // events twice.
    if (instance && instance != this) {
        engine::World::Get().Destroy(&Object());
        return;
    }
    engine::World::Get().KeepAcrossLoads(&Object());
    instance = this;
    aMinute = 0;
    StartRoutine(TimeCheckRoutine());
}

void MusicController::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the controller that stays.
    if (instance == this) instance = nullptr;
}

void MusicController::PlayMusic() {
    if (engine::MusicPlayer* music = engine::World::Get().GetMusic(); music && !music->IsPlaying()) music->Play(track);
}

void MusicController::StopMusic() {
    if (engine::MusicPlayer* music = engine::World::Get().GetMusic()) music->Stop();
}

bool MusicController::IsPlaying() const {
    engine::MusicPlayer* music = engine::World::Get().GetMusic();
    return music && music->IsPlaying();
}

engine::Routine MusicController::TimeCheckRoutine() {
    while (true) {
        co_await engine::WaitSeconds(60);
        const char* event = nullptr;
        // aMinute holds the minutes completed before this wait, so value 4 is reached after five
        // waits and records play_time5. At 29, after thirty waits, the last event is recorded and
        // the routine ends.
        switch (aMinute) {
            case 0: event = "play_time1"; break;
            case 4: event = "play_time5"; break;
            case 9: event = "play_time10"; break;
            case 14: event = "play_time15"; break;
            case 19: event = "play_time20"; break;
            case 29: event = "play_time30"; break;
        }
        if (event) AnalyticsMng::Record(event);
        if (aMinute == 29) co_return;
        ++aMinute;
    }
}

}  // namespace services
