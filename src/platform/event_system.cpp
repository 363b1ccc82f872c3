/*
 * Collects input in a queue as it is fed and handles it later, in arrival order, when ProcessInput
 * drains the queue. A back key is passed on to the Input as a key press, while pointer and scroll
 * entries are taken off without further effect.
 */
#include "platform/event_system.h"

#include "platform/input.h"

namespace tilvora {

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
void EventSystem::SetSelectedGameObject(GameObject* o) { selected_ = o; }
GameObject* EventSystem::RaycastTop(glm::vec2) const { return nullptr; }
std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2) const { return {}; }
bool EventSystem::IsPointerOverGameObject(int) const { return false; }
bool EventSystem::IsDragging(int) const { return false; }
void EventSystem::ProcessInput() {
    while (!queue_.empty()) {
        // Copied before pop_front, which destroys the queued entry.
        Fed f = queue_.front();
        queue_.pop_front();
        if (f.kind == Fed::Kind::Back) input_.SetKeyDown(Key::Back);
    }
}
void EventSystem::ForgetInactive() {}

}  // namespace tilvora
