#pragma once
// The SDL audio device: one source, one clip at a time. When no device can be
// opened the game stays silent and says so once in the log.
#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/clips.h"

namespace tilvora::sdl {

class SdlAudio final : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open();
    bool IsOpen() const { return device_ != 0; }
    void Play(std::string_view clipName) override;
    void Stop() override;

private:
    std::uint32_t device_ = 0;
    int sampleRate_ = 44100;
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace tilvora::sdl
