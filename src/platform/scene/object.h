#pragma once
// Scene objects, components and handles.
//
//   GameObject* tile = engine.scene().CreateUIObject("Tile", board);
//   auto* letter = tile->AddComponent<LetterTile>();
//   Ref<LetterTile> handle = letter;      // reads as absent once the tile is destroyed
//   if (handle) handle->Reveal();
//
// A component is a class derived from Component that starts its body with
// TILVORA_COMPONENT(ClassName); that gives it a copy (for Instantiate) and a name for
// the log. References to other scene things are Ref<T> members, declared in VisitRefs
// so that Instantiate can point them into the copy:
//
//   class LetterTile : public Component {
//       TILVORA_COMPONENT(LetterTile)
//   public:
//       Ref<Text> label;
//       void VisitRefs(RefVisitor& v) override { v(label); }
//   };
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Hooks (all optional, all on the main thread): Awake when the component first becomes
// active in the scene, OnEnable/OnDisable whenever it starts/stops being active and
// enabled, Start once before its first Update, Update and LateUpdate every frame,
// OnDestroy when it is destroyed (after it was awoken). An exception escaping a hook is
// logged as an error and the frame goes on.
//
// Raw pointers to objects and components stay valid for the rest of the frame in which
// they were obtained (destruction happens at the end of a frame); keep Ref<T> across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tilvora {

class Component;
class Engine;
class GameObject;
class Object;
class RectTransform;
class Routine;
class Scene;
class Transform;

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything a handle can refer to: game objects and components.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
    // A copy is a new object with its own life; handles keep referring to the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->object = nullptr; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<detail::Life> life_;
};

// A weak handle: reads as absent (false, nullptr) once its object is destroyed.
// T may be GameObject, any component type, or an interface a component implements.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* p) {
        Reset(p);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The object this handle refers to, or nullptr once it is gone.
    Object* object() const { return life_ ? life_->object : nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return object() == other.object();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <typename U>
    bool operator==(const U* other) const {
        return get() != nullptr && get() == other;
    }

private:
    template <typename U>
    void Reset(U* p) {
        if (!p) {
            ptr_ = nullptr;
            life_.reset();
            return;
        }
        ptr_ = p;
        const Object* o = dynamic_cast<const Object*>(p);
        life_ = o ? o->life() : nullptr;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

template <typename... Args>
class Event;

// Visits the references of a component so Instantiate can point those into the copied
// tree at the copy. Components call v(ref) for every Ref member (and vectors of them).
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    // Where a reference to `old` should point now; `old` when it is outside the copy.
    virtual Object* Map(Object* old) = 0;

    template <typename T>
    void operator()(Ref<T>& ref) {
        Object* old = ref.object();
        if (!old) return;
        Object* mapped = Map(old);
        if (mapped != old) ref = Ref<T>(dynamic_cast<T*>(mapped));
    }
    template <typename T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) (*this)(r);
    }
    template <typename... Args>
    void operator()(Event<Args...>& event) {
        event.VisitRefs(*this);
    }
};

#define TILVORA_COMPONENT(Type)                                                         \
public:                                                                                 \
    const char* TypeName() const override { return #Type; }                           \
    std::unique_ptr<::tilvora::Component> Clone() const override {                      \
        return std::make_unique<Type>(*this);                                           \
    }                                                                                   \
                                                                                        \
private:

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Declare every Ref member here (see the top of this file).
    virtual void VisitRefs(RefVisitor&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    RectTransform* rectTransform() const;  // nullptr on objects without one
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines (see routine.h) belong to a component: they stop when its object is
    // deactivated or destroyed.
    std::uint64_t StartRoutine(Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopAllRoutines();
    bool IsRoutineRunning(std::uint64_t id) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable was called and OnDisable not yet
    bool destroyPending_ = false;
};

}  // namespace tilvora
