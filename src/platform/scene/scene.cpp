/*
 * Keeps the object tree in unique_ptr lists and runs the component hooks over it. Objects and
 * clones are built detached, put into a sibling list and then refreshed; a refresh compares a
 * component's flags with the state of its object and calls Awake, OnEnable or OnDisable to close
 * the gap. Until AwakeAll sets started_ a refresh does nothing, so earlier objects are only data.
 * Destroy marks and queues, and FlushDestroyed later runs the last hooks and frees. The queues
 * hold Ref handles, whose target is tested for null before use.
 */
#include "platform/scene/scene.h"

#include <unordered_map>

#include "base/log.h"
#include "platform/device/clock.h"
#include "platform/scene/rect_transform.h"

namespace tilvora {

Scene::Scene(Engine& engine, Clock& clock, Application& application, const TextMeasurer& measurer)
    : engine_(engine), clock_(clock), application_(application), textMeasurer_(&measurer) {}

// The linear search keeps each rectangle in the list once, at the place of its first mark.
void Scene::MarkLayoutDirty(RectTransform& rect) {
    if (layoutMarksIgnored_) return;
    for (const auto& r : layoutDirty_)
        if (r.get() == &rect) return;
    layoutDirty_.emplace_back(&rect);
}

std::vector<Ref<RectTransform>> Scene::TakeLayoutDirty() {
    std::vector<Ref<RectTransform>> taken = std::move(layoutDirty_);
    // A moved-from vector has no promised content, so it is cleared; marks made from here on form
    // the next batch.
    layoutDirty_.clear();
    return taken;
}

Scene::~Scene() {
    // Set before any hook runs: both Refresh overloads then return at once, so a hook that
    // switches objects on or off cannot awaken or enable anything during teardown.
    tearingDown_ = true;
    std::vector<Component*> all;
    for (const auto& r : roots_) {
        auto part = r->GetComponentsInChildren<Component>(true);
        all.insert(all.end(), part.begin(), part.end());
    }
    // Every OnDisable runs before the first OnDestroy, and the tree is freed only after both
    // loops, so a hook can still reach the other objects.
    for (Component* c : all)
        if (c->live_) Disable(c);
    for (Component* c : all)
        if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    roots_.clear();
}

void Scene::LogFailure(const char* what, const Component* c, const char* message) {
    const std::string type = c ? c->TypeName() : "?";
    const std::string object = c && c->gameObject() ? c->gameObject()->name() : std::string("?");
    log::Error("Scene", "{} of {} on '{}' failed: {}", what, type, object, message);
}

GameObject* Scene::NewObject(std::string name, GameObject* parent, bool rect) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    std::unique_ptr<Transform> t;
    if (rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // Owner, transform pointer and component list are wired before Adopt, because the object must
    // be complete when Refresh calls into it.
    t->owner_ = object.get();
    object->transform_ = t.get();
    object->components_.push_back(std::move(t));
    // Taken before the move into the sibling list; the address stays valid because only the owning
    // pointer moves.
    GameObject* raw = object.get();
    Adopt(std::move(object), parent);
    if (parent)
        if (RectTransform* prt = parent->rectTransform()) prt->MarkLayoutDirty();
    Refresh(raw);
    return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject* Scene::CreateUIObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, true);
}

namespace {

struct CloneMap final : RefVisitor {
    std::unordered_map<Object*, Object*> map;
    // A miss returns the pointer unchanged, which is how references out of the template, and null
    // ones, survive the remapping.
    Object* Map(Object* old) override {
        auto it = map.find(old);
        return it == map.end() ? old : it->second;
    }
};

}  // namespace

// Copies depth first, parent before children, and records each original with its copy in the map.
// The result is not in the scene yet and its topmost parent_ is left for Adopt to set.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original, RefVisitor& mapBase,
                                             std::vector<Component*>& clones) {
    // The cast relies on the caller passing a CloneMap, as Instantiate does.
    auto& map = static_cast<CloneMap&>(mapBase).map;
    auto copy = std::unique_ptr<GameObject>(new GameObject(*this, original.name_));
    copy->activeSelf_ = original.activeSelf_;
    map[const_cast<GameObject*>(&original)] = copy.get();
    for (const auto& c : original.components_) {
        // Parts waiting for destruction are neither copied nor mapped, so a reference to one still
        // points at the original.
        if (c->destroyPending_) continue;
        std::unique_ptr<Component> clone = c->Clone();
        clone->owner_ = copy.get();
        if (auto* t = dynamic_cast<Transform*>(clone.get())) copy->transform_ = t;
        map[c.get()] = clone.get();
        clones.push_back(clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->destroyPending_) continue;
        auto childCopy = CloneTree(*child, mapBase, clones);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<Component*> clones;
    std::unique_ptr<GameObject> copy = CloneTree(original, map, clones);
    // References are remapped only after the whole subtree is cloned, since an early component may
    // refer to an object that is copied later.
    for (Component* c : clones) Guard("VisitRefs", c, [&] { c->VisitRefs(map); });
    GameObject* raw = copy.get();
    const glm::vec3 worldPos = original.transform()->position();
    Adopt(std::move(copy), parent);
    // With the original at world x 5 and an unrotated, unscaled parent at x 2, the copy gets local
    // x 3. Without the flag the cloned local position is left as it is.
    if (worldPositionStays) raw->transform()->SetPosition(worldPos);
    if (parent)
        if (RectTransform* prt = parent->rectTransform()) prt->MarkLayoutDirty();
    if (RectTransform* rt = raw->rectTransform()) rt->MarkLayoutDirty();
    // Comes last so that Awake already sees the remapped references, the parent and the final
    // position.
    Refresh(raw);
    return raw;
}

void Scene::MarkSubtreePending(GameObject* o) {
    // Descendants get the flag too, so a later Destroy on one of them returns early and is not
    // queued a second time.
    o->destroyPending_ = true;
    for (const auto& child : o->children_) MarkSubtreePending(child.get());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    MarkSubtreePending(object);
    pendingDestroy_.push_back(Ref<Object>(static_cast<Object*>(object)));
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    // The object keeps a raw transform_ pointer to this component, which would dangle if the
    // component were erased alone.
    if (dynamic_cast<Transform*>(component)) {
        log::Error("Scene", "The transform of '{}' cannot be destroyed; destroy the object.",
                   component->gameObject() ? component->gameObject()->name() : "?");
        return;
    }
    // The component stays live until a refresh or the flush disables it, but the update passes
    // skip it from now on.
    component->destroyPending_ = true;
    pendingDestroy_.push_back(Ref<Object>(static_cast<Object*>(component)));
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_)
        if (GameObject* found = r->FindInChildren(name)) return found;
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
    // A null parent stands for the scene itself, so Adopt and Detach treat roots and children
    // alike.
    return parent ? parent->children_ : roots_;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->parent_ = parent;
    SiblingsOf(parent).push_back(std::move(object));
}

// Hands ownership back to the caller and keeps the order of the remaining siblings; null if the
// object is not in its parent's list.
std::unique_ptr<GameObject> Scene::Detach(GameObject* object) {
    auto& siblings = SiblingsOf(object->parent_);
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

// ---------------------------------------------------------------- activation

void Scene::Refresh(GameObject* object) {
    if (!started_ || tearingDown_) return;
    // The list is taken before any hook runs, because hooks may add or remove components while it
    // is walked.
    std::vector<Ref<Component>> list;
    for (Component* c : object->GetComponentsInChildren<Component>(true)) list.emplace_back(c);
    for (const auto& r : list)
        if (Component* c = r.get()) Refresh(c);
}

// Safe to repeat: with unchanged flags it calls no hook. A disabled component on an active object
// is awoken but not enabled, so it stays queued for Start.
void Scene::Refresh(Component* c) {
    if (!started_ || tearingDown_ || !c->owner_) return;
    const bool active = c->owner_->activeInHierarchy() && !c->destroyPending_ && !c->owner_->destroyPending_;
    if (active && !c->awoken_) {
        // Set before Awake, so a refresh started from inside Awake does not awaken the component
        // again.
        c->awoken_ = true;
        pendingStart_.emplace_back(c);
        Guard("Awake", c, [c] { c->Awake(); });
        // Awake may have changed the state; read it again.
        if (!c->owner_->activeInHierarchy()) return;
    }
    const bool shouldLive = c->awoken_ && c->enabled_ && c->owner_->activeInHierarchy() &&
                            !c->destroyPending_ && !c->owner_->destroyPending_;
    if (shouldLive && !c->live_)
        Enable(c);
    else if (!shouldLive && c->live_)
        Disable(c);
}

void Scene::Enable(Component* c) {
    // The flag changes before the hook, so a nested refresh sees the new state; it also stays set
    // when the hook throws.
    c->live_ = true;
    Guard("OnEnable", c, [c] { c->OnEnable(); });
}

void Scene::Disable(Component* c) {
    c->live_ = false;
    Guard("OnDisable", c, [c] { c->OnDisable(); });
}

// ---------------------------------------------------------------- frame passes

void Scene::AwakeAll() {
    if (started_) return;
    // Must precede the loop, as Refresh returns while it is false.
    started_ = true;
    // Awake may create roots and make roots_ reallocate; such new roots are refreshed by their own
    // creation.
    std::vector<Ref<GameObject>> rootsNow;
    for (const auto& r : roots_) rootsNow.emplace_back(r.get());
    for (const auto& r : rootsNow)
        if (GameObject* o = r.get()) Refresh(o);
}

void Scene::RunStarts() {
    // An index is used because Start may create components that are appended to this vector. They
    // are reached in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->live_ || c->destroyPending_) continue;
        c->started_ = true;
        Guard("Start", c, [c] { c->Start(); });
    }
    // Keep only those still waiting (inactive or disabled ones start when they come back).
    std::vector<Ref<Component>> waiting;
    for (auto& r : pendingStart_)
        if (Component* c = r.get(); c && !c->started_ && !c->destroyPending_) waiting.push_back(std::move(r));
    pendingStart_ = std::move(waiting);
}

static void CollectLive(const GameObject& o, std::vector<Component*>& out) {
    // An inactive or doomed object hides its whole subtree from the update passes.
    if (!o.activeSelf() || o.destroyPending()) return;
    for (const auto& c : o.components()) out.push_back(c.get());
    for (const auto& child : o.children()) CollectLive(*child, out);
}

std::vector<Component*> Scene::UpdateList() const {
    std::vector<Component*> list;
    for (const auto& r : roots_) CollectLive(*r, list);
    return list;
}

void Scene::RunUpdates() {
    // The list is fixed before the first call, so components added by an Update are not in it. The
    // flags are read again at each turn, so one disabled by an earlier Update is skipped.
    for (Component* c : UpdateList())
        if (c->live_ && c->started_ && !c->destroyPending_ && !c->owner_->destroyPending_)
            Guard("Update", c, [c] { c->Update(); });
}

void Scene::RunLateUpdates() {
    // The list is built anew, yet a component awoken during Update is still left out: its started_
    // is set only by RunStarts.
    for (Component* c : UpdateList())
        if (c->live_ && c->started_ && !c->destroyPending_ && !c->owner_->destroyPending_)
            Guard("LateUpdate", c, [c] { c->LateUpdate(); });
}

void Scene::RunRoutines() {
    const Clock& clock = clock_;
    routines_.Resume(clock.time(), clock.frameCount());
}

void Scene::FlushDestroyed() {
    // OnDestroy hooks may destroy more; keep going until nothing is left.
    for (int round = 0; round < 100 && !pendingDestroy_.empty(); ++round) {
        // Moving the batch out lets hooks queue more without disturbing this loop; those go into
        // the next round. After 100 rounds the rest stays queued for the next call.
        std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& r : batch) {
            Object* o = r.get();
            // Null when the target was already freed, for example together with its parent earlier
            // in the batch.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                // Read first, because c is gone once the list entry is erased.
                GameObject* owner = c->owner_;
                if (c->live_) Disable(c);
                if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
                routines_.StopAll(c);
                auto& list = owner->components_;
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (it->get() == c) {
                        list.erase(it);
                        break;
                    }
                if (RectTransform* rt = owner->rectTransform()) rt->MarkLayoutDirty();
            }
        }
    }
}

void Scene::DestroyNow(GameObject* object) {
    // Tells after the hooks whether the object still exists.
    Ref<GameObject> handle(object);
    std::vector<Component*> all = object->GetComponentsInChildren<Component>(true);
    for (Component* c : all)
        if (c->live_) Disable(c);
    for (Component* c : all)
        if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    if (!handle) return;
    routines_.StopAllOf(object);
    // Detach clears parent_, so it is saved for the layout mark, which is made once the child has
    // left the tree.
    GameObject* parent = object->parent_;
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
    if (parent)
        if (RectTransform* rt = parent->rectTransform()) rt->MarkLayoutDirty();
    NotifyDeactivated();
}

}  // namespace tilvora
