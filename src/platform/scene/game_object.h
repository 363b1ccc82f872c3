#pragma once
// A scene object: a name, its own active flag, a parent, ordered children (the order is
// the drawing order) and components. Every object has a Transform as its first
// component; objects made with Scene::CreateUIObject have a RectTransform instead.
//
//   GameObject* row = scene.CreateUIObject("Row", parent);
//   row->AddComponent<HorizontalLayoutGroup>()->spacing = 12;
//   row->SetActive(false);                 // deactivates the whole subtree
//   auto* img = row->GetComponentInChildren<Image>(/*includeInactive=*/true);
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Objects are created and owned by the Scene; Scene::Destroy (or obj->Destroy())
// removes them at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace tilvora {

class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag, and own flag together with every parent's.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Scene& scene() const { return *scene_; }
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;  // nullptr for plain objects

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the
    // local values are kept. A null parent makes the object a root. When the parent
    // changes the object becomes its last child.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;  // true for itself too
    // Direct child by name, or a path "a/b/c" through children (inactive ones included).
    GameObject* FindChild(std::string_view pathOrName) const;
    // First object named so in this subtree (itself included), depth first.
    GameObject* FindInChildren(std::string_view name) const;

    // --- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        return AttachComponent(std::move(c)) ? raw : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->destroyPending_) continue;
            else if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and then its descendants, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object and then its parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Same as scene().Destroy(this).
    void Destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Component;

    GameObject(Scene& scene, std::string name);
    bool AttachComponent(std::unique_ptr<Component> component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace tilvora
