/*
 * Implements the nodes of the scene tree: active state, parenting, sibling order, lookup by name
 * and attaching components. Each parent owns its children, and the scene supplies the sibling
 * lists, so moving a node means passing its ownership through the scene. Changes to the tree
 * compare the effective active state before and after, refresh the scene only if it differs, and
 * then mark the affected layouts dirty.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"

namespace tilvora {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then own components, so every handle below reads as absent.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the whole branch below it inactive.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

static void MarkParentLayout(GameObject* parent) {
    if (parent)
        if (RectTransform* rt = parent->rectTransform()) rt->MarkLayoutDirty();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so routines and
    // the scene are left alone.
    if (was != now) {
        if (!now) scene_->routines().StopAllOf(this);
        scene_->Refresh(this);
        if (!now) scene_->NotifyDeactivated();
    }
    if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
    MarkParentLayout(parent_);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the object itself, so this refuses both self-parenting and cycles,
    // which would make the upward walks endless.
    if (parent && parent->IsChildOf(this)) {
        log::Error("Scene", "'{}' cannot become a child of its own descendant '{}'.", name_, parent->name_);
        return;
    }
    if (parent && &parent->scene() != scene_) {
        log::Error("Scene", "Objects of different scenes cannot be parented.");
        return;
    }
    const bool was = activeInHierarchy();
    // The world pose depends on the ancestors, so it must be read before the object is detached.
    const glm::vec3 worldPos = transform_->position();
    const glm::quat worldRot = transform_->rotation();
    const glm::vec3 worldScale = transform_->lossyScale();
    GameObject* oldParent = parent_;

    // Detach hands over the owning pointer and Adopt stores it under the new parent; a null parent
    // means the scene's root level.
    scene_->Adopt(scene_->Detach(this), parent);

    if (worldPositionStays) {
        transform_->SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->transform()->lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        // Divides out the parent's scale for each axis: world scale 2 under a parent scale of 4
        // becomes local 0.5. A parent scale of 0 gives 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
        transform_->SetLocalScale(local);
        transform_->SetPosition(worldPos);
    }
    const bool now = activeInHierarchy();
    if (was != now) {
        if (!now) scene_->routines().StopAllOf(this);
        scene_->Refresh(this);
        if (!now) scene_->NotifyDeactivated();
    }
    // Both parents are marked, since one lost a child and the other gained one.
    MarkParentLayout(oldParent);
    MarkParentLayout(parent);
    if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = scene_->SiblingsOf(parent_);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = scene_->SiblingsOf(parent_);
    const int current = GetSiblingIndex();
    // An object missing from its sibling list is left alone, which also ensures the clamp below
    // has at least one element.
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    // The owning pointer is moved out first, or erase would destroy this object. The index counts
    // positions after removal: moving A to 2 in A,B,C,D leaves B,C,D and then gives B,C,A,D.
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    MarkParentLayout(parent_);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_->SiblingsOf(parent_).size()) - 1); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Each part of the path is matched against direct children only, and the first match is final: if
// it lacks the next part, a later sibling of the same name is not tried. An empty path gives null,
// and "a/" gives the same result as "a".
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Searches depth first, starting with this object, so a match deep under the first child wins over
// the second child itself.
GameObject* GameObject::FindInChildren(std::string_view name) const {
    if (name_ == name) return const_cast<GameObject*>(this);
    for (const auto& child : children_)
        if (GameObject* found = child->FindInChildren(name)) return found;
    return nullptr;
}

bool GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The cast matches types derived from Transform too, so an object cannot gain a second one of
    // either kind. A refused component is destroyed on return. The pointer passed in must not be
    // null.
    if (dynamic_cast<Transform*>(component.get()) && transform_) {
        log::Error("Scene", "'{}' already has a transform.", name_);
        return false;
    }
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Comes last, so the scene sees a component that already has its owner and its place in the
    // list.
    scene_->Refresh(raw);
    return true;
}

void GameObject::Destroy() { scene_->Destroy(this); }

}  // namespace tilvora
