#pragma once
// Multicast callbacks (button clicks, letter-board events).
//
//   Event<> onClick;
//   int id = onClick.AddListener([] { ... });          // a plain callback, copied as is
//   onClick.AddListener(screen, &GameScreen::OnHint);  // bound to a component: follows
//                                                      // Instantiate, skipped once gone
//   onClick.Invoke();
//   onClick.RemoveListener(id);
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Listeners run in the order they were added; one that throws is logged as an error and
// the others still run. Listeners added during Invoke wait for the next Invoke.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "platform/scene/object.h"

namespace tilvora {

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    int AddListener(Callback callback) {
        listeners_.push_back({nextId_, {}, {}, std::move(callback)});
        return nextId_++;
    }
    // A member function of an object in the scene; the handle is remapped by Instantiate.
    template <typename T>
    int AddListener(T* target, void (T::*method)(Args...)) {
        Listener l{nextId_, Ref<Object>(static_cast<Object*>(target)),
                   [method](Object* o, Args... args) {
                       (dynamic_cast<T*>(o)->*method)(std::forward<Args>(args)...);
                   },
                   {}};
        listeners_.push_back(std::move(l));
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            try {
                if (l.plain) {
                    l.plain(args...);
                } else if (Object* o = l.target.object()) {
                    l.bound(o, args...);
                }
            } catch (const std::exception& e) {
                log::Error("Event", "A listener failed: {}", e.what());
            } catch (...) {
                log::Error("Event", "A listener failed: unknown exception");
            }
        }
    }

    void VisitRefs(RefVisitor& v) {
        for (Listener& l : listeners_) v(l.target);
    }

private:
    struct Listener {
        int id;
        Ref<Object> target;
        std::function<void(Object*, Args...)> bound;
        Callback plain;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace tilvora
