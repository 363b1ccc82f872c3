#pragma once
// The SDL audio device: one source, one clip at a time. When no device can be
// opened the game stays silent and says so once in the log.
//
// The device opens with the first clip played, not at start-up (except in a browser,
// see app.cpp): opening (and, on a machine without a sound card, failing to open)
// costs the first frame several milliseconds, and a game that never made a sound has
// none to stop at exit.
// At exit (LeaveToExit) the device is only paused: SDL's audio shutdown waits for its
// device watcher, which wakes every 100 ms, and the ending process stops it anyway.
#include <cstdint>
#include <map>
#include <string>

#include "platform/device/audio.h"
#include "platform/sdl/clips.h"

namespace tilvora::sdl {

class SdlAudio final : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device now; false (logged once) when there is none.
    bool Open();
    bool IsOpen() const { return device_ != 0; }
    // The program is ending: silence now, the device and SDL's audio left to the
    // process's end. True when SDL's audio was started (SDL_Quit must not run then).
    bool LeaveToExit();
    void Play(std::string_view clipName) override;
    void Stop() override;

private:
    std::uint32_t device_ = 0;
    bool tried_ = false;  // Open was called (a failure is not retried)
    bool left_ = false;
    int sampleRate_ = 44100;
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace tilvora::sdl
