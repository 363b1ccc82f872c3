#pragma once
// Input as the game reads it each frame: the back key and the pointer state. Fed by the
// backend or by scripts through EventSystem::Feed* (the only path in).
//
//   if (engine().input().GetKeyDown(Key::Back)) GoBack();
//   if (engine().input().pointerDown()) { glm::vec2 p = engine().input().pointerPosition(); }
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Positions are screen pixels with the origin at the bottom left, y up.
#include <glm/glm.hpp>

namespace tilvora {

enum class Key { Back };

class Input {
public:
    // True during the frame in which the key went down.
    bool GetKeyDown(Key key) const;
    bool pointerDown() const { return pointerDown_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    // 1 while a finger or button is down, else 0 (one pointer is tracked here).
    int touchCount() const { return pointerDown_ ? 1 : 0; }

    // --- kept by the engine and the event system
    void BeginFrame() { backDown_ = false; }
    void SetKeyDown(Key key);
    void SetPointer(bool down, glm::vec2 position) {
        pointerDown_ = down;
        pointerPosition_ = position;
    }

private:
    bool backDown_ = false;
    bool pointerDown_ = false;
    glm::vec2 pointerPosition_{0, 0};
};

}  // namespace tilvora
