/*
 * Works out how much of the world a camera shows and keeps a process-wide list of enabled cameras,
 * from which the main one is picked. OnEnable appends to the list and OnDisable removes, so a
 * camera that is enabled again goes to the back.
 */
#include "ui/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.h"

namespace tilvora {

namespace {

// Enabled cameras in the order they became active; handles drop out when destroyed.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

float Camera::OrthographicSize() const {
    if (orthographicSize > 0) return orthographicSize;
    // A screen 1920 pixels high gives a half-height of 960, so one world unit is one pixel.
    return static_cast<float>(engine().screen().height) * 0.5f;
}

float Camera::Aspect() const {
    const ScreenInfo& screen = engine().screen();
    if (screen.width <= 0 || screen.height <= 0) return 1.0f;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Camera* Camera::Main() {
    auto& cameras = Enabled();
    // Destroyed cameras leave null handles; they must go first, because the loop below
    // dereferences each entry.
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](const Ref<Camera>& c) { return !c; }),
                  cameras.end());
    for (const Ref<Camera>& c : cameras)
        if (c->isMain && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [this](const Ref<Camera>& c) { return !c || c.get() == this; }),
                  cameras.end());
}

}  // namespace tilvora
