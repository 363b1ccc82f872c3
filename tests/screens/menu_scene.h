#pragma once
// The whole game scene, headless, on the menus' small content (tests/e2e/fixture-menus:
// Animals in en, de, ru and tr; Colors in en and ru; Food in en and de; Sports without
// boards; Celebrities3 with a Russian board only; the two special entries).
//
//   class MyTest : public test::MenuTest {};
//   TEST_F(MyTest, X) {
//       Boot();                       // or Boot("de") for a stored language
//       Click("English");             // through the pointer, as a finger would
//       Settle();
//       EXPECT_EQ(CurrentScreen(), "main");
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game/game_scene.h"
#include "localisation/selected_language.h"
#include "platform/device/audio.h"
#include "platform/engine/engine.h"
#include "platform/script/script.h"
#include "platform/widgets/text.h"
#include "ui/canvas_helper.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

// Puts the game manager's progress into a given shape.
class GameManagerTestPeer {
public:
    static void MarkCompleted(GameManager& gm, const std::string& key) { gm.completedLevels_.Set(key, true); }
};

namespace test {

inline std::filesystem::path MenusFixtureDir() { return MENUS_FIXTURE_DIR; }

class MenuTest : public ::testing::Test {
protected:
    // Builds the scene on `contentDir` and runs the first frames; with `storedLanguage`
    // the preference "language" holds it before the start.
    void Boot(const std::string& storedLanguage = "", std::filesystem::path contentDir = MenusFixtureDir()) {
        CanvasHelper::ResetScreenState();
        SetSelectedLanguage(DEFAULT_LANGUAGE);
        EngineConfig config;
        config.contentRoots = Resources::RootsFor(contentDir);
        engine_ = std::make_unique<Engine>(config);
        if (!storedLanguage.empty()) engine_->preferences().SetString("language", storedLanguage);
        scene_ = BuildGameScene(*engine_, audio_);
        Frames(3);
    }

    Engine& engine() { return *engine_; }
    GameManager* gm() { return scene_.gameManager; }
    UIScreenController* screens() { return scene_.screens; }
    void Frames(int count) { engine_->RunFrames(count); }
    // Long enough for any slide (300 ms) to end.
    void Settle() { Frames(40); }

    std::string CurrentScreen() const {
        UIScreen* s = scene_.screens ? scene_.screens->Current() : nullptr;
        return s ? s->id : std::string("(none)");
    }

    // The first active object of that name, depth first.
    GameObject* Find(const std::string& name) const {
        for (const auto& root : engine_->scene().roots())
            if (GameObject* o = FindIn(*root, name)) return o;
        return nullptr;
    }
    template <typename T>
    T* FindComponent(const std::string& name) const {
        GameObject* o = Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& name) const {
        Text* t = FindComponent<Text>(name);
        return t ? t->text : std::string("(no text " + name + ")");
    }

    // Presses and releases at the object's centre, as the script's click does.
    void Click(const std::string& name) {
        GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << "no active object " << name;
        glm::vec2 p = ScriptRunner::ScreenCentre(*o);
        engine_->eventSystem().FeedPointer(PointerPhase::Down, p);
        Frames(1);
        engine_->eventSystem().FeedPointer(PointerPhase::Up, p);
        Frames(1);
    }
    void BackKey() {
        engine_->eventSystem().FeedBackKey();
        Frames(1);
    }

    // Names of the active children of a list's content, in order.
    std::vector<std::string> ActiveEntries(const std::string& content) const {
        std::vector<std::string> names;
        GameObject* o = Find(content);
        if (!o) return names;
        for (const auto& child : o->children())
            if (child->activeSelf()) names.push_back(child->name());
        return names;
    }

    void Complete(const std::string& category, int index) {
        GameManagerTestPeer::MarkCompleted(*gm(), GameManager::LevelKey(category, index));
    }

    RecordingAudio audio_;

private:
    static GameObject* FindIn(GameObject& o, const std::string& name) {
        if (!o.activeInHierarchy()) return nullptr;
        if (o.name() == name) return &o;
        for (const auto& c : o.children())
            if (GameObject* f = FindIn(*c, name)) return f;
        return nullptr;
    }

    std::unique_ptr<Engine> engine_;
    GameScene scene_;
};

}  // namespace test
}  // namespace tilvora
