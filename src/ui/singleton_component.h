#pragma once
// Base of the one-instance scene components (GameManager, UIScreenController, the ads,
// notification and audio controllers). Each derives with T = itself, so every concrete
// class has its own slot:
//
//   class AudioController : public SingletonComponent<AudioController> {
//       TILVORA_COMPONENT(AudioController)
//   protected:
//       void Awake() override { SingletonComponent::Awake(); /* own set-up */ }
//   };
//   if (AudioController::Exists()) AudioController::Instance()->Play(...);
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// The base only registers and hands out the instance: it never searches the scene,
// never creates an instance and never destroys a duplicate. The slot is a handle, so a
// destroyed instance reads as absent and a later object of the type registers afresh.
#include <string>
#include <typeinfo>

#include "base/log.h"
#include "base/text.h"
#include "platform/scene/object.h"

namespace tilvora {

namespace detail {
// "tilvora::GameManager" for a type GameManager in namespace tilvora.
std::string DemangledTypeName(const char* mangled);
// The part after the last "::" ("GameManager").
std::string ShortTypeName(const std::string& fullName);
}  // namespace detail

template <typename T>
class SingletonComponent : public Component {
public:
    // The registered instance; nullptr (after a warning) when none is live.
    static T* Instance() {
        T* live = slot_.get();
        if (!live)
            log::Warning("SingletonComponent", "Returning null instance for component of type {}.",
                         detail::ShortTypeName(FullTypeName()));
        return live;
    }

    // Whether a live instance is registered; logs nothing.
    static bool Exists() { return static_cast<bool>(slot_); }

    // Registers the T component of this component's own object, unless another live
    // instance holds the slot (then a warning, and the newcomer stays unregistered).
    void SetInstance() {
        T* own = GetComponent<T>();
        if (T* live = slot_.get(); live && live != own) {
            log::Warning("SingletonComponent", "Instance already set for type {}", FullTypeName());
            return;
        }
        slot_ = own;
    }

    static std::string FullTypeName() { return detail::DemangledTypeName(typeid(T).name()); }

protected:
    // Subclasses that override this call the base first, so Instance is valid during
    // the rest of their set-up.
    void Awake() override { SetInstance(); }

private:
    static inline Ref<T> slot_;
};

}  // namespace tilvora
