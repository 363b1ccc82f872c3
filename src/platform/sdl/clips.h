#pragma once
// The game's sound effects, synthesized as short mono PCM clips: no sound files.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tilvora::sdl {

struct Clip {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // mono
};

// The clip of the given name (see tilvora::clips); an unknown name yields no samples.
Clip SynthesizeClip(std::string_view name, int sampleRate);

}  // namespace tilvora::sdl
