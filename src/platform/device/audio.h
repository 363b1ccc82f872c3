#pragma once
// Sound playback as the game sees it: one source that plays one named clip at a
// time. The SDL backend synthesizes the clips; headless runs and tests record
// what would have been heard.
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace tilvora {

// The clips every backend knows. A name outside this list is reported and ignored.
namespace clips {
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kHint = "hint";
inline constexpr std::string_view kSuccess = "success";
inline constexpr std::string_view kFail = "fail";
inline constexpr std::string_view kLevelComplete = "complete";

inline bool IsKnown(std::string_view name) {
    return name == kClick || name == kHint || name == kSuccess || name == kFail || name == kLevelComplete;
}
}  // namespace clips

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip at once; a clip still playing is cut off.
    virtual void Play(std::string_view clipName) = 0;
    virtual void Stop() = 0;
};

// Silent output that remembers every clip it was asked to play, in order (an unknown
// name is reported and ignored, as a real device does).
class RecordingAudio final : public AudioOutput {
public:
    void Play(std::string_view clipName) override {
        if (!clips::IsKnown(clipName)) {
            log::Warning(log::kNoTag, "Unknown sound clip \"{}\"", clipName);
            return;
        }
        played_.emplace_back(clipName);
    }
    void Stop() override { ++stops_; }

    const std::vector<std::string>& Played() const { return played_; }
    int Stops() const { return stops_; }
    void Clear() {
        played_.clear();
        stops_ = 0;
    }

private:
    std::vector<std::string> played_;
    int stops_ = 0;
};

}  // namespace tilvora
