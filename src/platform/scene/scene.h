#pragma once
// The scene: owns every object, runs the hooks, copies templates, finds things.
//
//   Scene& scene = engine.scene();
//   GameObject* canvas = scene.CreateUIObject("Canvas");
//   GameObject* tile = scene.Instantiate(*tileTemplate, board);   // deep copy, refs remapped
//   auto* gm = scene.FindObjectOfType<GameManager>();
//   scene.Destroy(tile);                                          // at the end of the frame
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Order of hooks: before the first frame objects are only built. The first frame runs
// Awake (+OnEnable) of every active component in tree order, then Start of each, then
// Update. Later, a component that becomes active for the first time is awoken at once;
// Start runs at the beginning of the next update pass. Components on inactive objects
// wait until their object becomes active.
//
// Instantiate copies the template's whole subtree with every component (through
// Component::Clone), keeps the names and active flags, and points every Ref that
// referred into the template's subtree at the matching object of the copy; references
// to objects outside stay. The copy is appended to `parent` (or becomes a root).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

namespace tilvora {

class Application;
class Clock;
class TextMeasurer;

class Scene {
public:
    // `engine` is the one that runs this scene (a room above; only its address is kept here,
    // for the game's components); the clock, application and text measurer are what the
    // scene's own components use of the device.
    Scene(Engine& engine, Clock& clock, Application& application, const TextMeasurer& measurer);
    ~Scene();  // runs OnDisable/OnDestroy of every awoken component
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    Clock& clock() const { return clock_; }
    Application& application() const { return application_; }
    const TextMeasurer& textMeasurer() const { return *textMeasurer_; }
    void SetTextMeasurer(const TextMeasurer& measurer) { textMeasurer_ = &measurer; }

    // Rectangles whose layout must be rebuilt at the end of the frame; the layout system
    // takes them and ignores marks while it rebuilds.
    void MarkLayoutDirty(RectTransform& rect);
    std::vector<Ref<RectTransform>> TakeLayoutDirty();
    void SetLayoutMarksIgnored(bool ignored) { layoutMarksIgnored_ = ignored; }
    bool layoutMarksIgnored() const { return layoutMarksIgnored_; }

    // Called when objects went inactive or away (the event system forgets them).
    void SetOnDeactivated(std::function<void()> fn) { onDeactivated_ = std::move(fn); }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            bool worldPositionStays = false);

    // Takes effect at the end of the frame (children go with their parent).
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // First object of that name, depth first over the whole scene (inactive included).
    GameObject* Find(std::string_view name) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // --- driven by the Engine, in this order each frame
    bool started() const { return started_; }
    void AwakeAll();        // first frame only
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunRoutines();
    void FlushDestroyed();

    RoutineRunner& routines() { return routines_; }

    // Runs fn; an escaping exception is logged as an error
    // "[Scene] <what> of <Type> on '<object>' failed: <message>" and swallowed.
    template <typename F>
    static void Guard(const char* what, const Component* c, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(what, c, e.what());
        } catch (...) {
            LogFailure(what, c, "unknown exception");
        }
    }
    static void LogFailure(const char* what, const Component* c, const char* message);

private:
    friend class GameObject;
    friend class Component;

    GameObject* NewObject(std::string name, GameObject* parent, bool rect);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, RefVisitor& map,
                                          std::vector<Component*>& clones);
    std::vector<Component*> UpdateList() const;
    static void MarkSubtreePending(GameObject* object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* parent);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject* object);

    // Activation bookkeeping: call after anything changed activeInHierarchy of a subtree.
    void Refresh(GameObject* object);
    void Refresh(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void DestroyNow(GameObject* object);

    void NotifyDeactivated() {
        if (onDeactivated_) onDeactivated_();
    }

    Engine& engine_;
    Clock& clock_;
    Application& application_;
    const TextMeasurer* textMeasurer_;
    std::vector<Ref<RectTransform>> layoutDirty_;
    bool layoutMarksIgnored_ = false;
    std::function<void()> onDeactivated_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    RoutineRunner routines_;
    bool started_ = false;
    bool tearingDown_ = false;
};

}  // namespace tilvora
