/*
 * Answers UI questions about wall-clock time, visible world size and pointer presses. Time without
 * an engine and both world sizes go through the main camera, while the pointer goes through the
 * engine of the first canvas helper. Press and release are found by comparing the live pointer
 * state with one shared sample, which SamplePointer moves on once per frame number.
 */
#include "ui/ui_utilities.h"

#include <chrono>
#include <cstdint>

#include "base/log.h"
#include "platform/engine/engine.h"
#include "ui/camera.h"
#include "ui/canvas_helper.h"

namespace tilvora::ui {

namespace {

// The pointer as seen by the first canvas helper: held at the previous sample and now.
struct PointerSample {
    // Both flags start false, so a pointer already held before the first sample reads as just
    // pressed.
    std::int64_t frame = -1;
    bool before = false;
    bool now = false;
};

PointerSample& Sample() {
    static PointerSample sample;
    return sample;
}

Engine* PointerEngine() {
    const auto helpers = CanvasHelper::helpers();
    return helpers.empty() ? nullptr : &helpers.front()->engine();
}

// Held before this frame and now, whether or not the helper has sampled this frame yet.
bool HeldBefore(const Engine& engine) {
    const PointerSample& s = Sample();
    // Once this frame is sampled, the earlier state has moved to before; until then it is still in
    // now. A press in frame 8 after a free frame 7 gives false either way, so MouseDown is true at
    // any point of frame 8.
    return s.frame == engine.clock().frameCount() ? s.before : s.now;
}

bool HeldNow(Engine& engine) { return engine.input().pointerDown(); }

}  // namespace

double SystemTimeInMilliseconds(const Engine& engine) { return engine.clock().UtcMilliseconds(); }

double SystemTimeInMilliseconds() {
    if (Camera* camera = Camera::Main()) return SystemTimeInMilliseconds(camera->engine());
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

float WorldHeight() {
    Camera* camera = Camera::Main();
    if (!camera) {
        log::Warning("Utilities", "There is no main camera; the visible world size is 0.");
        return 0.0f;
    }
    return 2.0f * camera->OrthographicSize();
}

float WorldWidth() {
    Camera* camera = Camera::Main();
    if (!camera) {
        log::Warning("Utilities", "There is no main camera; the visible world size is 0.");
        return 0.0f;
    }
    // With an orthographic size of 5 and an aspect of 0.5 this is 2 * 5 * 0.5 = 5 units.
    return 2.0f * camera->OrthographicSize() * camera->Aspect();
}

glm::vec2 MousePosition() {
    Engine* engine = PointerEngine();
    if (!engine || !HeldNow(*engine)) return {0, 0};
    return engine->input().pointerPosition();
}

bool MouseDown() {
    Engine* engine = PointerEngine();
    return engine && HeldNow(*engine) && !HeldBefore(*engine);
}

bool MouseUp() {
    Engine* engine = PointerEngine();
    return engine && !HeldNow(*engine) && HeldBefore(*engine);
}

bool MouseNone() {
    Engine* engine = PointerEngine();
    return !engine || !HeldNow(*engine);
}

namespace detail {

void SamplePointer(Engine& engine) {
    PointerSample& s = Sample();
    const std::int64_t frame = engine.clock().frameCount();
    // A second shift in the same frame would copy now over before and lose the press or release.
    if (s.frame == frame) return;
    s.before = s.now;
    s.now = engine.input().pointerDown();
    s.frame = frame;
}

}  // namespace detail
}  // namespace tilvora::ui
