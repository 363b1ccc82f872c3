#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "base/log.h"

namespace tilvora::sdl {

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (device_ != 0 && !left_) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::LeaveToExit() {
    // Also when no device opened: SDL's audio, once started, has its watcher running.
    if (!tried_ || SDL_WasInit(SDL_INIT_AUDIO) == 0) return false;
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 1);
        SDL_ClearQueuedAudio(device_);
    }
    left_ = true;
    return true;
}

bool SdlAudio::Open() {
    if (device_ != 0) return true;
    if (tried_) return false;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(log::kNoTag, "No audio: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Queued audio (no callback): a new clip clears the queue, which is exactly
    // "one source, a new clip cuts off the old one".
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        log::Warning(log::kNoTag, "No audio device: {}", SDL_GetError());
        return false;
    }
    sampleRate_ = have.freq;
    for (std::string_view name :
         {clips::kClick, clips::kHint, clips::kSuccess, clips::kFail, clips::kLevelComplete}) {
        clips_.emplace(std::string(name), SynthesizeClip(name, sampleRate_));
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Play(std::string_view clipName) {
    if (!clips::IsKnown(clipName)) {
        log::Warning(log::kNoTag, "Unknown sound clip \"{}\"", clipName);
        return;
    }
    if (device_ == 0 && !Open()) return;  // no device: silence
    auto it = clips_.find(clipName);
    if (it == clips_.end()) return;
    SDL_ClearQueuedAudio(device_);
    const Clip& clip = it->second;
    SDL_QueueAudio(device_, clip.samples.data(),
                   static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
}

void SdlAudio::Stop() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

}  // namespace tilvora::sdl
