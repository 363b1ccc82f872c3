#pragma once
// The device's vibration motor as the game needs it: a pattern of alternating on and
// off times in milliseconds, starting with on ({40} is one short buzz, {40, 80, 40} a
// double one). The SDL backend uses a haptic device where there is one (navigator.vibrate
// in a browser); headless runs record every pattern so scripts can expect it.
#include <string>
#include <vector>

namespace tilvora {

class Vibration {
public:
    virtual ~Vibration() = default;
    // Starts the pattern at once; one still running is cut off. A device without a
    // motor does nothing.
    virtual void Vibrate(const std::vector<int>& patternMs) = 0;

    // "40,80,40": how scripts and logs write a pattern.
    static std::string Describe(const std::vector<int>& patternMs) {
        std::string out;
        for (std::size_t i = 0; i < patternMs.size(); ++i) out += (i ? "," : "") + std::to_string(patternMs[i]);
        return out;
    }
};

class RecordingVibration final : public Vibration {
public:
    void Vibrate(const std::vector<int>& patternMs) override { played_.push_back(patternMs); }
    const std::vector<std::vector<int>>& Played() const { return played_; }

private:
    std::vector<std::vector<int>> played_;
};

}  // namespace tilvora
