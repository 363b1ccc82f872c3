#pragma once
// Copies of one template object, kept for reuse (letter tiles, line segments, answer
// slots, list entries). A pooled object is free exactly when its own active flag is off;
// the pool never destroys anything and never shrinks.
//
//   ObjectPool pool(tileTemplate, 16, holder);   // 16 inactive copies under holder
//   GameObject* tile = pool.GetObject();          // first inactive copy, or a new one
//   tile->SetActive(true);                        // the caller takes it
//   tile->SetParent(row, false);
//   ...
//   tile->SetActive(false);                       // back in the pool
//   pool.ReturnAllObjectsToPool();                // or free every copy at once
// (The example is compiled by tests/playfield/header_examples_test.cpp.)
//
// GetObject neither activates nor moves what it returns: until the caller activates
// it, the next GetObject returns the same object again.
#include <vector>

#include "platform/scene/game_object.h"

namespace tilvora {

class ObjectPool {
public:
    ObjectPool() = default;
    // Makes initialSize copies (none when it is 0 or less) and deactivates each.
    ObjectPool(GameObject* objectTemplate, int initialSize, GameObject* parent);

    // Makes one more copy under the parent, keeping the template's local placement and
    // active flag. nullptr (after an error) when the template is gone.
    GameObject* CreateObject();
    // The first inactive object in creation order, else a new one.
    GameObject* GetObject();
    // Deactivates every object, in creation order; parents stay as they are.
    void ReturnAllObjectsToPool();

    // Every object made, in creation order, wherever it is parented now.
    const std::vector<Ref<GameObject>>& InstantiatedObjects() const { return instantiatedObjects_; }
    GameObject* ObjectTemplate() const { return objectTemplate_.get(); }
    GameObject* Parent() const { return parent_.get(); }

private:
    Ref<GameObject> objectTemplate_;
    std::vector<Ref<GameObject>> instantiatedObjects_;
    Ref<GameObject> parent_;
};

}  // namespace tilvora
