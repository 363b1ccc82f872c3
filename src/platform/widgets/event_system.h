#pragma once
// Pointer events for UI objects, and the one input path for backend and scripts.
//
// Feeding (positions in screen pixels, origin bottom left, y up; touch and mouse alike):
//   engine.eventSystem().FeedPointer(PointerPhase::Down, {540, 960});
//   engine.eventSystem().FeedPointer(PointerPhase::Move, {600, 960});
//   engine.eventSystem().FeedPointer(PointerPhase::Up,   {600, 960});
//   engine.eventSystem().FeedScroll({540, 960}, {0, -1});
//   engine.eventSystem().FeedBackKey();
// (The example is compiled by tests/platform/header_examples_test.cpp.)
// Fed events are queued and processed at the start of the next Engine::RunFrame.
//
// Handling: a component implements the handler interfaces it cares about:
//   class Tile : public Component, public IPointerDownHandler, public IDragHandler { ... };
// The pointer hits the top-most raycast target under it (the last in drawing order among
// enabled Graphics with raycastTarget on active objects, clipped by RectMasks, skipping
// CanvasGroups with blocksRaycasts off). An event goes to the nearest object, from the
// hit object up through its parents, that has an active, enabled handler for it.
//
// Down: IPointerDownHandler; the press target is that handler (or the nearest click
// handler); the drag target is the nearest IDragHandler. Moving farther than
// pixelDragThreshold from the press position starts a drag: IBeginDragHandler, then
// IDragHandler on every move, IEndDragHandler on release. Up: IPointerUpHandler on the
// press target; IPointerClickHandler when the release is over the same press target
// and no drag began. Enter/exit follow the hovered object. A press selects the nearest
// Selectable (or clears the selection).
#include <deque>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace tilvora {

class Scene;
class Input;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};          // since the previous event of this pointer
    glm::vec2 pressPosition{0, 0};
    glm::vec2 scrollDelta{0, 0};
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;    // hovered object (the raycast hit)
    Ref<GameObject> pointerPress;    // object that received the press
    Ref<GameObject> pointerDrag;     // object that receives the drag
    Ref<GameObject> rawPointerPress; // raycast hit at press time
    bool used = false;               // a handler may set it; informational
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class EventSystem {
public:
    EventSystem(Scene& scene, Input& input) : scene_(scene), input_(input) {}

    float pixelDragThreshold = 10.0f;

    // --- the input path (queued; processed by ProcessInput)
    void FeedPointer(PointerPhase phase, glm::vec2 screenPosition, int pointerId = 0);
    void FeedScroll(glm::vec2 screenPosition, glm::vec2 delta);
    void FeedBackKey();

    // --- selection
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    // --- queries
    // Top-most raycast target under a screen point, or nullptr.
    GameObject* RaycastTop(glm::vec2 screenPosition) const;
    // All hits, top-most first.
    std::vector<GameObject*> RaycastAll(glm::vec2 screenPosition) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;
    bool IsDragging(int pointerId = 0) const;

    // Nearest object from `start` up that has an active, enabled component of type H.
    template <typename H>
    static GameObject* FindHandler(GameObject* start);
    // Calls fn(handler) on the nearest handler; returns the object that handled it.
    template <typename H, typename F>
    static GameObject* Execute(GameObject* start, F&& fn);

    // Processes the queued events (Engine::RunFrame calls it once per frame).
    void ProcessInput();
    // Drops presses and drags that involve objects no longer active (called on deactivation).
    void ForgetInactive();

private:
    struct Fed {
        enum class Kind { Pointer, Scroll, Back } kind;
        PointerPhase phase = PointerPhase::Move;
        glm::vec2 position{0, 0};
        glm::vec2 delta{0, 0};
        int pointerId = 0;
    };
    void HandlePointer(const Fed& fed);
    void HandleScroll(const Fed& fed);
    void Press(PointerEventData& e, GameObject* hit);
    void Release(PointerEventData& e, GameObject* hit, bool cancelled);
    void MoveTo(PointerEventData& e, GameObject* hit);
    void UpdateHover(PointerEventData& e, GameObject* hit);

    Scene& scene_;
    Input& input_;
    std::deque<Fed> queue_;
    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> pressed_;
    Ref<GameObject> selected_;
};

template <typename H>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (c->enabled() && !o->destroyPending() && dynamic_cast<H*>(c.get())) return o;
    }
    return nullptr;
}

template <typename H, typename F>
GameObject* EventSystem::Execute(GameObject* start, F&& fn) {
    GameObject* target = FindHandler<H>(start);
    if (!target) return nullptr;
    // Snapshot: a handler may add or remove components.
    std::vector<Component*> handlers;
    for (const auto& c : target->components())
        if (c->enabled() && dynamic_cast<H*>(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers)
        Scene::Guard("Event handler", c, [&] { fn(*dynamic_cast<H*>(c)); });
    return target;
}

}  // namespace tilvora
