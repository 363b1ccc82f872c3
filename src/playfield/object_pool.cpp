/*
 * Makes copies of a template and hands out the first one whose active flag is off, making a new
 * one when none is free. The copies stay in one list in creation order, and the flag alone marks
 * use, so there is no free list to keep in step.
 */
#include "playfield/object_pool.h"

#include "base/log.h"
#include "platform/scene/scene.h"

namespace tilvora {

ObjectPool::ObjectPool(GameObject* objectTemplate, int initialSize, GameObject* parent)
    : objectTemplate_(objectTemplate), parent_(parent) {
    // A copy has the template's active flag, so one made from an active template would count as
    // taken.
    for (int i = 0; i < initialSize; ++i)
        if (GameObject* made = CreateObject()) made->SetActive(false);
}

GameObject* ObjectPool::CreateObject() {
    GameObject* original = objectTemplate_.get();
    if (!original) {
        log::Error("ObjectPool", "The template object is gone; no object was made.");
        return nullptr;
    }
    GameObject* copy = original->scene().Instantiate(*original, parent_.get(), /*worldPositionStays=*/false);
    instantiatedObjects_.emplace_back(copy);
    return copy;
}

GameObject* ObjectPool::GetObject() {
    for (const Ref<GameObject>& object : instantiatedObjects_) {
        // An object someone destroyed despite the pool is skipped, not handed out.
        GameObject* o = object.get();
        if (o && !o->destroyPending() && !o->activeSelf()) return o;
    }
    return CreateObject();
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const Ref<GameObject>& object : instantiatedObjects_)
        if (GameObject* o = object.get()) o->SetActive(false);
}

}  // namespace tilvora
