/*
 * Checks synthesized sound clips by their samples, then the two players that take clip names. The
 * recording player is judged by the list of names it keeps and the warning it logs, the SDL one by
 * when it opens its device. The SDL test runs on the dummy driver, so it needs no sound hardware.
 */
#include "platform/sdl/clips.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "platform/device/audio.h"
#include "platform/sdl/sdl_audio.h"

namespace tilvora::sdl {
namespace {

TEST(Clips, EveryGameClipHasSoundThatStartsAndEndsQuietly) {
    for (std::string_view name :
         {clips::kClick, clips::kHint, clips::kSuccess, clips::kFail, clips::kLevelComplete}) {
        Clip clip = SynthesizeClip(name, 44100);
        // At 44100 samples a second, 441 are 10 ms. Stopping here on failure also keeps front()
        // and back() below off an empty clip.
        ASSERT_GT(clip.samples.size(), 441u) << name;
        EXPECT_LT(clip.samples.size(), 44100u * 2) << name;  // short effects, not music
        int peak = 0;
        for (auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << name;
        EXPECT_LT(std::abs(clip.samples.front()), 2000) << name;
        EXPECT_LT(std::abs(clip.samples.back()), 2000) << name;
    }
}

TEST(Clips, UnknownNameIsSilent) {
    EXPECT_TRUE(SynthesizeClip("trumpet", 44100).samples.empty());
}

TEST(RecordingAudio, RemembersClipsInOrder) {
    RecordingAudio audio;
    audio.Play(clips::kClick);
    audio.Play(clips::kSuccess);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"click", "success"}));
}

TEST(RecordingAudio, AnUnknownClipIsReportedAndNotPlayed) {
    RecordingAudio audio;
    // The capture has to exist before Play, or the warning would be missed.
    log::Capture capture;
    audio.Play("trumpet");
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Unknown sound clip \"trumpet\""));
}

// Start-up opens no device; the first clip does, and a device left at exit is closed
// by nothing afterwards (SDL's own audio goes with the process).
TEST(SdlAudio, TheDeviceOpensWithTheFirstClipAndIsLeftAtExit) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Initialising no subsystem means that audio, if found running later, was started by the
    // player.
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_FALSE(audio.LeaveToExit());  // nothing to leave
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        audio.Play(clips::kClick);
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_TRUE(audio.LeaveToExit());
    }
    // The player's scope has ended by now, so its destructor ran while SDL was still up.
    SDL_Quit();
}

}  // namespace
}  // namespace tilvora::sdl
