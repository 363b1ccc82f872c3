/*
 * Builds sound effects from arithmetic alone: the name picks a recipe of notes, each added into
 * one shared float buffer, and the finished mix becomes 16-bit samples. Notes are summed, not
 * written over, so they may overlap. Only the final conversion limits the level, so a recipe's
 * gains decide how loud its overlaps get.
 */
#include "platform/sdl/clips.h"

#include <algorithm>
#include <cmath>

#include "platform/device/audio.h"

namespace tilvora::sdl {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Adds one note: a sine with a little of its octave, a quick attack and an
// exponential decay, so nothing clicks at the start or the end.
void AddNote(std::vector<float>& out, int rate, float startS, float durationS, float freq,
             float gain, float decayPerS) {
    int start = static_cast<int>(startS * rate);
    int count = static_cast<int>(durationS * rate);
    // The buffer only grows, so a shorter later note leaves an earlier note's longer tail in
    // place.
    if (static_cast<int>(out.size()) < start + count) out.resize(start + count, 0.0f);
    const float attack = 0.004f * rate;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float env = std::min(1.0f, i / attack) * std::exp(-decayPerS * t);
        // Fade the last 10 ms out whatever the decay.
        int left = count - i;
        env *= std::min(1.0f, left / (0.01f * rate));
        float s = std::sin(kTwoPi * freq * t) + 0.25f * std::sin(kTwoPi * 2.0f * freq * t);
        // The octave adds up to a quarter: a note of gain 0.30 stays below 0.375.
        out[start + i] += gain * env * s;
    }
}

void AddClick(std::vector<float>& out, int rate) {
    int count = static_cast<int>(0.03f * rate);
    out.resize(std::max<int>(out.size(), count), 0.0f);
    // The fixed seed makes every click identical; the generator relies on unsigned wrap-around.
    unsigned noise = 12345u;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        noise = noise * 1103515245u + 12345u;
        // The 15 bits kept, 0 to 32767, become -1 to just under 1.
        float n = static_cast<float>((noise >> 16) & 0x7fff) / 16384.0f - 1.0f;
        float env = std::exp(-160.0f * t);
        out[i] += env * (0.35f * std::sin(kTwoPi * 1800.0f * t) + 0.15f * n);
    }
}

}  // namespace

Clip SynthesizeClip(std::string_view name, int sampleRate) {
    Clip clip;
    clip.sampleRate = sampleRate;
    std::vector<float> mix;
    const int r = sampleRate;
    if (name == clips::kClick) {
        AddClick(mix, r);
    } else if (name == clips::kHint) {
        AddNote(mix, r, 0.00f, 0.45f, 1318.5f, 0.30f, 7.0f);   // E6
        AddNote(mix, r, 0.09f, 0.50f, 1975.5f, 0.25f, 6.0f);   // B6
    } else if (name == clips::kSuccess) {
        AddNote(mix, r, 0.00f, 0.22f, 523.25f, 0.28f, 9.0f);   // C5
        AddNote(mix, r, 0.07f, 0.22f, 659.25f, 0.28f, 9.0f);   // E5
        AddNote(mix, r, 0.14f, 0.35f, 783.99f, 0.30f, 7.0f);   // G5
    } else if (name == clips::kFail) {
        AddNote(mix, r, 0.00f, 0.16f, 329.63f, 0.32f, 10.0f);  // E4
        AddNote(mix, r, 0.12f, 0.30f, 246.94f, 0.34f, 7.0f);   // B3
        // 2.06 Hz above the note before it, so 0.30 s holds about 0.6 of a beat cycle.
        AddNote(mix, r, 0.12f, 0.30f, 249.00f, 0.12f, 7.0f);   // a slight beat
    } else if (name == clips::kLevelComplete) {
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
        // Starts are 0.11 s apart and notes last 0.30 s, so up to three sound together; the last
        // ends at 0.63 s, after the chord enters at 0.48 s.
        for (int i = 0; i < 4; ++i) AddNote(mix, r, 0.11f * i, 0.30f, notes[i], 0.22f, 6.0f);
        // The closing chord rings longer.
        AddNote(mix, r, 0.48f, 0.80f, 523.25f, 0.16f, 3.0f);
        AddNote(mix, r, 0.48f, 0.80f, 659.25f, 0.16f, 3.0f);
        AddNote(mix, r, 0.48f, 0.80f, 783.99f, 0.16f, 3.0f);
        AddNote(mix, r, 0.48f, 0.80f, 1046.5f, 0.14f, 3.0f);
    } else {
        return clip;
    }
    clip.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float v = std::clamp(mix[i], -1.0f, 1.0f);
        // Full scale becomes 32000, within the 16-bit limit of 32767.
        clip.samples[i] = static_cast<std::int16_t>(std::lround(v * 32000.0f));
    }
    return clip;
}

}  // namespace tilvora::sdl
