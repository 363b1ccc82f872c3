#pragma once
// The SDL backend's clipboard, vibration and storage persistence (platform/services):
// SDL's clipboard and haptic subsystems on a device, the page's navigator.clipboard,
// navigator.vibrate and navigator.storage.persist() in a browser build.
#include <string_view>
#include <vector>

#include "platform/services/clipboard.h"
#include "platform/services/storage_persistence.h"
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

// A desktop keeps its files anyway; a browser is asked once (web_pre.js keeps the answer
// in Module.tilvoraStorage.persisted).
class SdlStoragePersistence final : public StoragePersistence {
public:
    void RequestPersistence() override;

private:
    bool asked_ = false;
};

}  // namespace tilvora::sdl
