/*
 * Sets and reads the back-key flag, which stays true until BeginFrame clears it.
 */
#include "platform/device/input.h"

namespace tilvora {

bool Input::GetKeyDown(Key key) const {
    switch (key) {
        case Key::Back: return backDown_;
    }
    return false;
}

void Input::SetKeyDown(Key key) {
    switch (key) {
        case Key::Back: backDown_ = true; break;
    }
}

}  // namespace tilvora
