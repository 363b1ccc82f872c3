// The exerciser's checks catch what they are there for, on the game's own scene.
#include <string>

#include <gtest/gtest.h>

#include "base/log.h"
#include "game/game_commands.h"
#include "platform/script/script.h"
#include "screens/game_scene_fixture.h"

namespace tilvora {
namespace {

// The script host over the fixture's engine: frames and pointer events, no pictures.
class EngineHost final : public ScriptHost {
public:
    explicit EngineHost(Engine& engine) : engine_(engine) {}
    Scene& scene() override { return engine_.scene(); }
    void RunFrames(int count) override { engine_.RunFrames(count); }
    double FrameSeconds() const override { return 1.0 / 60.0; }
    glm::vec2 ScreenSize() const override {
        return {static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height)};
    }
    void PointerDown(glm::vec2 p) override { engine_.eventSystem().FeedPointer(PointerPhase::Down, p); }
    void PointerMove(glm::vec2 p) override { engine_.eventSystem().FeedPointer(PointerPhase::Move, p); }
    void PointerUp(glm::vec2 p) override { engine_.eventSystem().FeedPointer(PointerPhase::Up, p); }
    void BackKey() override { engine_.eventSystem().FeedBackKey(); }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "no pictures here";
        return false;
    }

private:
    Engine& engine_;
};

// Logs one error a few frames after it starts.
class ErrorAfterAFewFrames : public Component {
    TILVORA_COMPONENT(ErrorAfterAFewFrames)

public:
    void Update() override {
        if (++frames_ == 5) log::Error("Test", "Something broke");
    }

private:
    int frames_ = 0;
};

// Pulls a screen into the view and shows it after every frame's own parking, as a
// broken transition would leave it.
class PullIntoView : public Component {
    TILVORA_COMPONENT(PullIntoView)

public:
    void LateUpdate() override {
        if (RectTransform* rect = screen ? screen->RectT() : nullptr)
            rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        if (auto* group = screen ? screen->GetComponent<CanvasGroup>() : nullptr) {
            group->alpha = 1;
            group->blocksRaycasts = true;
        }
    }
    UIScreen* screen = nullptr;
};

class Monkey : public test::GameSceneTest {
protected:
    int Run(const std::string& script) {
        EngineHost host(engine_);
        ScriptRunner runner(host);
        RegisterGameCommands(runner, engine_, scene_, &audio_);
        const int status = runner.Run(script, "monkey.script");
        failure = runner.failure();
        return status;
    }
    std::string failure;
};

TEST_F(Monkey, AParkedScreenInTheViewFailsTheRunWithTheSeedAndTheStep) {
    Build();
    UIScreen* categories = nullptr;
    for (const auto& s : screens().uiScreens)
        if (s && s->id == UIScreenController::CategoriesScreenId) categories = s.get();
    ASSERT_NE(categories, nullptr);
    // An object of its own, made last, so its late step runs after the controller's.
    engine_.scene().CreateObject("Puller")->AddComponent<PullIntoView>()->screen = categories;
    EXPECT_EQ(Run("monkey 3 30 fixed-shape"), 1);
    EXPECT_NE(failure.find("monkey seed 3 step "), std::string::npos) << failure;
    EXPECT_NE(failure.find(": one screen in view, the current one; in view:"), std::string::npos) << failure;
    EXPECT_NE(failure.find("categories at x 0"), std::string::npos) << failure;
}

TEST_F(Monkey, AnErrorInTheLogFailsTheRun) {
    Build();
    scene_.gameManager->gameObject()->AddComponent<ErrorAfterAFewFrames>();
    EXPECT_EQ(Run("monkey 3 20 fixed-shape"), 1);
    EXPECT_NE(failure.find("an error in the log: [Test] Something broke"), std::string::npos) << failure;
}

TEST_F(Monkey, AnUnknownModeIsRefused) {
    Build();
    EXPECT_EQ(Run("monkey 1 1 sideways"), 1);
    EXPECT_NE(failure.find("fixed-shape or nothing"), std::string::npos) << failure;
}

}  // namespace
}  // namespace tilvora
