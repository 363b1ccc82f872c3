#include "platform/sdl/device_services.h"

#include <string>

#include <SDL.h>

#include "base/log.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tilvora::sdl {

bool SdlClipboard::SetText(std::string_view text) {
    const std::string copy(text);
#ifdef __EMSCRIPTEN__
    // The page's clipboard; a page without one (no secure context) keeps the text unsaid.
    const int ok = EM_ASM_INT(
        {
            if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
            navigator.clipboard.writeText(UTF8ToString($0)).catch(function(e) { console.log('clipboard', e); });
            return 1;
        },
        copy.c_str());
    if (!ok) log::Warning(log::kNoTag, "The browser offers no clipboard to this page.");
    return ok != 0;
#else
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        log::Warning(log::kNoTag, "The clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
#endif
}

SdlVibration::~SdlVibration() {
#ifndef __EMSCRIPTEN__
    if (haptic_) SDL_HapticClose(haptic_);
#endif
}

bool SdlVibration::Open() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    if (tried_) return haptic_ != nullptr;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return false;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (!haptic_) log::Info(log::kNoTag, "No vibration: the haptic device offers no rumble.");
    return haptic_ != nullptr;
#endif
}

void SdlVibration::Vibrate(const std::vector<int>& patternMs) {
    if (patternMs.empty() || !Open()) return;
#ifdef __EMSCRIPTEN__
    std::string list = Describe(patternMs);
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate(UTF8ToString($0).split(',').map(Number));
        },
        list.c_str());
#else
    // Rumble plays one buzz at a time: the whole pattern as one buzz as long as its on
    // times, which keeps a double buzz longer than a single one.
    int on = 0;
    for (std::size_t i = 0; i < patternMs.size(); i += 2) on += patternMs[i];
    SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(on));
#endif
}

void SdlStoragePersistence::RequestPersistence() {
    if (asked_) return;
    asked_ = true;
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module['tilvoraStorage'] && Module['tilvoraStorage'].keep) Module['tilvoraStorage'].keep();
    });
#endif
}

}  // namespace tilvora::sdl
