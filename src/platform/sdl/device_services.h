#pragma once
// The SDL backend's clipboard and vibration (platform/services): SDL's clipboard and
// haptic subsystems on a device, the page's navigator.clipboard and navigator.vibrate in
// a browser build.
#include <string_view>
#include <vector>

#include "platform/services/clipboard.h"
#include "platform/services/vibration.h"

struct _SDL_Haptic;

namespace tilvora::sdl {

class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
};

class SdlVibration final : public Vibration {
public:
    ~SdlVibration() override;
    void Vibrate(const std::vector<int>& patternMs) override;

private:
    // Opens the first haptic device on first use; false (once logged) without one.
    bool Open();
#ifndef __EMSCRIPTEN__
    _SDL_Haptic* haptic_ = nullptr;
    bool tried_ = false;
#endif
};

}  // namespace tilvora::sdl
