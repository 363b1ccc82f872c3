/*
 * Queues fed input and turns it into handler calls on UI objects. ProcessInput drains the queue; a
 * pointer event is raycast once, then passes through hover, press, drag or release steps that
 * share one PointerEventData per pointer id. That record carries the press and drag targets from
 * the down event to the release, while pressed_ tells whether a move or release belongs to a
 * press. Clicks and selection go to the nearest handler at or above the hit object.
 */
#include "platform/widgets/event_system.h"

#include <algorithm>

#include "platform/widgets/draw_list.h"
#include "platform/widgets/graphic.h"
#include "platform/device/input.h"
#include "platform/scene/rect_transform.h"

namespace tilvora {

namespace {

// Runs a handler of type H on exactly this object (no bubbling).
template <typename H, typename F>
void ExecuteOn(GameObject* target, F&& fn) {
    if (!target || !target->activeInHierarchy() || target->destroyPending()) return;
    // Handlers are gathered first because a call may add or remove components, which would disturb
    // a loop over the live list.
    std::vector<Component*> handlers;
    for (const auto& c : target->components())
        if (c->enabled() && dynamic_cast<H*>(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers) Scene::Guard("Event handler", c, [&] { fn(*dynamic_cast<H*>(c)); });
}

}  // namespace

void EventSystem::FeedPointer(PointerPhase phase, glm::vec2 p, int id) {
    Fed f{Fed::Kind::Pointer};
    f.phase = phase;
    f.position = p;
    f.pointerId = id;
    queue_.push_back(f);
}

void EventSystem::FeedScroll(glm::vec2 p, glm::vec2 d) {
    Fed f{Fed::Kind::Scroll};
    f.position = p;
    f.delta = d;
    queue_.push_back(f);
}

void EventSystem::FeedBackKey() { queue_.push_back(Fed{Fed::Kind::Back}); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Stored before the callbacks, so a handler that asks for the current selection already sees
    // the new object.
    selected_ = object;
    ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 p) const {
    std::vector<GameObject*> hits;
    VisitGraphicsInDrawOrder(scene_, [&](const GraphicVisit& v) {
        if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
        if (v.clip && !v.clip->Contains(p)) return;
        const RectTransform* rt = v.graphic->rectTransform();
        if (!rt || !rt->ContainsScreenPoint(p)) return;
        hits.push_back(v.graphic->gameObject());
    });
    // The walk reports in drawing order; reversing puts the top-most object first.
    std::reverse(hits.begin(), hits.end());
    // Several graphics on one object are visited back to back, so removing adjacent repeats is
    // enough to list it once.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTop(glm::vec2 p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A lookup with find leaves the map untouched for an unknown pointer, which then counts as not
    // over anything.
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

bool EventSystem::IsDragging(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.dragging;
}

void EventSystem::ProcessInput() {
    while (!queue_.empty()) {
        const Fed f = queue_.front();
        // The event is copied and popped before dispatch, so one fed by a handler joins the end of
        // the queue and is still handled in this call.
        queue_.pop_front();
        switch (f.kind) {
            case Fed::Kind::Back: input_.SetKeyDown(Key::Back); break;
            case Fed::Kind::Scroll: HandleScroll(f); break;
            case Fed::Kind::Pointer: HandlePointer(f); break;
        }
    }
}

void EventSystem::HandleScroll(const Fed& f) {
    // A scroll uses its own temporary record, leaving the hover and press state of the pointers
    // alone.
    PointerEventData e;
    e.position = f.position;
    e.scrollDelta = f.delta;
    GameObject* hit = RaycastTop(f.position);
    e.pointerEnter = hit;
    Execute<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::HandlePointer(const Fed& f) {
    PointerEventData& e = pointers_[f.pointerId];
    e.pointerId = f.pointerId;
    e.delta = f.position - e.position;
    e.position = f.position;
    const bool wasDown = pressed_[f.pointerId];
    GameObject* hit = RaycastTop(f.position);
    switch (f.phase) {
        case PointerPhase::Down:
            if (wasDown) Release(e, hit, true);  // a lost release: end the old press first
            // The stored position may stem from an earlier touch elsewhere, so a press starts with
            // no movement.
            e.delta = {0, 0};
            UpdateHover(e, hit);
            pressed_[f.pointerId] = true;
            input_.SetPointer(true, f.position);
            Press(e, hit);
            break;
        case PointerPhase::Move:
            UpdateHover(e, hit);
            if (wasDown) {
                input_.SetPointer(true, f.position);
                MoveTo(e, hit);
            }
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (wasDown) Release(e, hit, f.phase == PointerPhase::Cancel);
            pressed_[f.pointerId] = false;
            input_.SetPointer(false, f.position);
            // Touch has no hover: a lifted finger leaves whatever it was over.
            UpdateHover(e, nullptr);
            break;
    }
}

void EventSystem::UpdateHover(PointerEventData& e, GameObject* hit) {
    GameObject* old = e.pointerEnter.get();
    if (old == hit) return;
    // Exit the old chain up to the common ancestor, enter the new one below it.
    GameObject* common = nullptr;
    // Moving between two buttons in one panel finds the panel as common ancestor, so only the
    // buttons get exit and enter calls.
    for (GameObject* a = old; a && !common; a = a->parent())
        if (hit && hit->IsChildOf(a)) common = a;
    e.pointerEnter = hit;
    for (GameObject* a = old; a && a != common; a = a->parent())
        ExecuteOn<IPointerExitHandler>(a, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    std::vector<GameObject*> enter;
    for (GameObject* a = hit; a && a != common; a = a->parent()) enter.push_back(a);
    // The chain was collected from the hit upwards; walking it backwards enters parents before
    // children, the reverse of the exit order.
    for (auto it = enter.rbegin(); it != enter.rend(); ++it)
        ExecuteOn<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
    e.pressPosition = e.position;
    e.rawPointerPress = hit;
    e.dragging = false;
    e.eligibleForClick = true;
    e.used = false;

    // Selection changes before the down handlers run; a hit without a select handler above it, or
    // no hit, clears it.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));

    GameObject* press = Execute<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles only clicks still becomes the press target, which Release needs to
    // deliver the click.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    GameObject* drag = FindHandler<IDragHandler>(hit);
    e.pointerDrag = drag;
    if (drag)
        ExecuteOn<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(e);
        });
}

void EventSystem::MoveTo(PointerEventData& e, GameObject*) {
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    // With a threshold of 10, a move from (0, 0) to (6, 8) has length 10 and starts the drag; the
    // same event then also delivers the first OnDrag.
    if (!e.dragging && glm::length(e.position - e.pressPosition) >= pixelDragThreshold) {
        e.dragging = true;
        e.eligibleForClick = false;
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // The press ends when somebody else takes the drag (a button in a scroll list).
        if (GameObject* press = e.pointerPress.get(); press && press != drag) {
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.pointerPress = nullptr;
        }
    }
    // Checked again because OnBeginDrag may have changed the drag state or target.
    if (e.dragging && e.pointerDrag)
        ExecuteOn<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* hit, bool cancelled) {
    GameObject* press = e.pointerPress.get();
    if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Searching upwards from the release point lets a release over a button's label count as a
    // click on the button.
    if (!cancelled && press && e.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
        ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    // A drag that has begun gets its end call on cancel too, while dragging and the targets are
    // still set; they are reset below.
    if (e.dragging && e.pointerDrag)
        ExecuteOn<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.rawPointerPress = nullptr;
    e.dragging = false;
    e.eligibleForClick = false;
}

// Clears references without calling any handlers, so the objects concerned get no up, exit or
// deselect event from here.
void EventSystem::ForgetInactive() {
    auto gone = [](const Ref<GameObject>& r) { return r && (!r->activeInHierarchy() || r->destroyPending()); };
    for (auto& [id, e] : pointers_) {
        if (gone(e.pointerPress)) e.pointerPress = nullptr;
        if (gone(e.pointerDrag)) {
            e.pointerDrag = nullptr;
            // Without this, IsDragging would go on reporting a drag that has no target.
            e.dragging = false;
        }
        if (gone(e.pointerEnter)) e.pointerEnter = nullptr;
    }
    if (gone(selected_)) selected_ = nullptr;
}

}  // namespace tilvora
