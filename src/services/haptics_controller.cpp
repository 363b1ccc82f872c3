/*
 * Sends a vibration pattern to the device when the shared sound switch is on and a vibration
 * service is set.
 */
#include "services/haptics_controller.h"

#include "services/audio_controller.h"

namespace tilvora {

void HapticsController::Play(const std::vector<int>& pattern) {
    const bool on = AudioController::soundStateSource ? AudioController::soundStateSource() : true;
    if (on && vibration) vibration->Vibrate(pattern);
}

}  // namespace tilvora
