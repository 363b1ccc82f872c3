#pragma once
// The scene's camera, as far as the game needs one: how much of the world it shows.
// The UI's world space is screen pixels, so by default the camera shows exactly the
// screen (orthographic half-height = half the screen height); a scene may set its own
// orthographicSize instead. The aspect ratio always follows the screen.
//
//   scene.CreateObject("Main Camera")->AddComponent<Camera>();
//   float ww = ui::WorldWidth();                  // 2 * size * aspect of the main camera
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// The main camera is the first enabled camera marked `isMain` that became active.
#include "platform/scene/object.h"

namespace tilvora {

class Camera final : public Component {
    TILVORA_COMPONENT(Camera)

public:
    bool isMain = true;
    // Half the visible height in world units; 0 or less: half the screen height in pixels.
    float orthographicSize = 0;

    float OrthographicSize() const;
    // Screen width / height (1 for an empty screen).
    float Aspect() const;

    // The main camera, or nullptr when none is active.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tilvora
