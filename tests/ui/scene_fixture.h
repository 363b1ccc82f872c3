#pragma once
// A headless engine for the UI tests: 1080 x 1920, virtual clock (1/60 s a frame).
#include <gtest/gtest.h>

#include "localisation/selected_language.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "ui/canvas_helper.h"

namespace tilvora::test {

class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(EngineConfig config = {}) : engine_(std::move(config)) {
        CanvasHelper::ResetScreenState();
        CanvasHelper::SetMobilePlatform(false);
        SetSelectedLanguage(DEFAULT_LANGUAGE);
    }

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    void Frames(int count = 1) { engine_.RunFrames(count); }
    double FrameMs() const { return 1000.0 / 60.0; }

    // A root canvas covering the screen.
    GameObject* MakeCanvas(const char* name = "Canvas") {
        GameObject* canvas = scene().CreateUIObject(name);
        canvas->AddComponent<Canvas>();
        return canvas;
    }

private:
    Engine engine_;
};

}  // namespace tilvora::test
