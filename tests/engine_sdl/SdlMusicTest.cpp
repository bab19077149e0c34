/*
 * Compares the state SdlMusic reports with what SDL_mixer is doing. IsPlaying follows Play and
 * Stop, even when the track is missing or no device could be opened. The driver hint and the log
 * capture must both come before SdlMusic, whose constructor opens the audio and may log.
 */
#include "engine/sdl/SdlMusic.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "SdlTestSupport.h"
#include "engine/Log.h"

using engine::sdl::SdlMusic;

namespace {

// Runs with SDL's named audio driver, putting the previous choice back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied into a string, because SDL may free the hint's text when the hint is set again.
        if (const char* was = SDL_GetHint(SDL_HINT_AUDIODRIVER)) previous = was;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, name);
    }
    // A null value clears the hint, which is how an unset one is restored.
    ~AudioDriver() { SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.empty() ? nullptr : previous.c_str()); }

private:
    std::string previous;
};

}  // namespace

TEST(SdlMusic, FindsTracksByPathWithoutExtension) {
    sdltest::UseTestData();
    ASSERT_TRUE(SdlMusic::FindTrack("audio/Loop"));
    EXPECT_EQ(SdlMusic::FindTrack("audio/Loop")->filename(), "Loop.wav");
    EXPECT_FALSE(SdlMusic::FindTrack("audio/None"));
}

TEST(SdlMusic, PlaysLoopingAndIgnoresPlayWhilePlaying) {
    sdltest::UseTestData();
    AudioDriver driver("dummy");
    engine::LogCapture log;
    SdlMusic music;
    ASSERT_TRUE(music.Audible()) << (log.Lines().empty() ? "" : log.Lines()[0]);
    music.Play("audio/Loop");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    music.Play("audio/None");  // already playing: not even looked up
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    // An empty log shows that the ignored Play never searched for its missing track.
    EXPECT_TRUE(log.Lines().empty());

    music.Play("audio/None");
    EXPECT_TRUE(music.IsPlaying()) << "a missing track plays silently";
    EXPECT_TRUE(log.Contains("missing music 'audio/None'"));
}

TEST(SdlMusic, WithoutAnAudioDeviceItIsSilentButKeepsItsState) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    SdlMusic music;
    EXPECT_FALSE(music.Audible());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("the music stays silent"));
    music.Play("audio/Loop");
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Still the one line from construction: Play and Stop add no further complaint.
    EXPECT_EQ(log.Lines().size(), 1u);
}
