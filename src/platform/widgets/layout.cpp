/*
 * Answers size queries by polling the components of an object, and turns dirty marks into
 * rebuilds. RebuildDirty first compares settings hashes so that plain field writes become marks,
 * then takes the scene's marked rectangles, climbs from each to its outermost layout group and
 * rebuilds those roots, shallowest first. Each rebuild alternates a bottom-up measuring pass with
 * a top-down sizing pass, widths before heights, because a height may depend on a width already
 * set. The rebuilding flag is shared with ForceRebuildLayoutImmediate, which does nothing while a
 * rebuild is running.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <climits>

#include "platform/widgets/layout_groups.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"

namespace tilvora {

namespace {

enum class Property { Min, Preferred, Flexible };

// LayoutElement keeps its sizes in plain fields and does not implement ILayoutElement, so it needs
// its own reader beside ElementValue.
float LayoutElementValue(const LayoutElement& e, Property p, int axis) {
    switch (p) {
        case Property::Min: return axis == 0 ? e.minWidth : e.minHeight;
        case Property::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Property::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

float ElementValue(const ILayoutElement& e, Property p, int axis) {
    switch (p) {
        case Property::Min: return axis == 0 ? e.minWidth() : e.minHeight();
        case Property::Preferred: return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case Property::Flexible: return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    return -1;
}

// Highest priority wins; among equal priorities the largest value. Negative = no opinion.
float GetProperty(const RectTransform& rect, Property p, int axis) {
    const GameObject* o = rect.gameObject();
    if (!o) return 0;
    // Stays 0 when no enabled component has an opinion, so callers never see a negative size.
    float best = 0;
    int bestPriority = INT_MIN;
    for (const auto& c : o->components()) {
        if (!c->enabled()) continue;
        float value;
        int priority;
        if (const auto* le = dynamic_cast<const LayoutElement*>(c.get())) {
            value = LayoutElementValue(*le, p, axis);
            priority = le->layoutPriority;
        } else if (const auto* e = dynamic_cast<const ILayoutElement*>(c.get())) {
            value = ElementValue(*e, p, axis);
            priority = e->layoutPriority();
        } else {
            continue;
        }
        // Skipped per value, not per component: a LayoutElement with preferredHeight 160 and
        // priority 1 beats a group reporting 300 at priority 0, but if its minHeight is -1 the
        // group's minimum still counts.
        if (value < 0) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

// Only enabled groups count. A component that sizes just its own rectangle does not make the
// parent's layout depend on its children.
bool HasLayoutGroup(const GameObject* o) {
    if (!o) return false;
    for (const auto& c : o->components())
        if (c->enabled() && dynamic_cast<const ILayoutGroup*>(c.get())) return true;
    return false;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return GetProperty(rect, Property::Min, static_cast<int>(axis));
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    // Minimum and preferred may come from different components. A LayoutElement that sets only
    // minHeight 200 on a group preferring 120 yields 200 here.
    return std::max(GetMinSize(rect, axis), GetProperty(rect, Property::Preferred, static_cast<int>(axis)));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return GetProperty(rect, Property::Flexible, static_cast<int>(axis));
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> out;
    const GameObject* o = rect.gameObject();
    if (!o) return out;
    for (const auto& child : o->children()) {
        if (!child->activeSelf() || child->destroyPending()) continue;
        RectTransform* rt = child->rectTransform();
        if (!rt) continue;
        const LayoutElement* le = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its object out of the layout, even with
        // ignoreLayout set.
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// ------------------------------------------------------------------ rebuild

void LayoutSystem::MarkDirty(RectTransform& rect) {
    if (rect.gameObject()) rect.scene().MarkLayoutDirty(rect);
}

void LayoutSystem::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // A layout callback that asks for a rebuild from inside a running one returns here, which
    // prevents recursion. The rebuild starts at the given rectangle itself and does not climb to
    // enclosing groups.
    if (rebuilding_) return;
    Rebuild(rect);
}

namespace {

void NoteChanges(const GameObject& o, LayoutSystem& layout) {
    // An inactive subtree keeps its old hashes, so settings changed meanwhile are noticed on the
    // first walk after it is active again.
    if (!o.activeSelf() || o.destroyPending()) return;
    if (RectTransform* rt = o.rectTransform()) {
        bool changed = false;
        // The three checks are independent because one component can match several: a LayoutGroup
        // is both an element and a controller. All hashes are stored before the single MarkDirty
        // below.
        for (const auto& c : o.components()) {
            if (const auto* le = dynamic_cast<const LayoutElement*>(c.get())) {
                const std::uint64_t h = le->SettingsHash();
                if (h != le->lastSeenSettings) {
                    // The interfaces declare their stored hash mutable, but this field is plain,
                    // so the const walk has to cast.
                    const_cast<LayoutElement*>(le)->lastSeenSettings = h;
                    changed = true;
                }
            }
            if (const auto* e = dynamic_cast<const ILayoutElement*>(c.get())) {
                const std::uint64_t h = e->LayoutSettingsHash();
                if (h != e->lastSeenLayoutSettings) {
                    e->lastSeenLayoutSettings = h;
                    changed = true;
                }
            }
            if (const auto* lc = dynamic_cast<const ILayoutController*>(c.get())) {
                const std::uint64_t h = lc->ControllerSettingsHash();
                if (h != lc->lastSeenControllerSettings) {
                    lc->lastSeenControllerSettings = h;
                    changed = true;
                }
            }
        }
        if (changed) layout.MarkDirty(*rt);
    }
    for (const auto& child : o.children()) NoteChanges(*child, layout);
}

// Climbs while each parent has an enabled layout group, since a changed child can alter the size
// of every group in that chain. For a label in a row group, in a list group, in a plain panel, the
// root is the list.
RectTransform* LayoutRootOf(RectTransform* rect) {
    RectTransform* root = rect;
    for (GameObject* p = rect->gameObject()->parent(); p && HasLayoutGroup(p); p = p->parent()) {
        RectTransform* prt = p->rectTransform();
        if (!prt) break;
        root = prt;
    }
    return root;
}

int Depth(const GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

void CalcPass(RectTransform& rect, int axis) {
    GameObject* o = rect.gameObject();
    // Children go first because a group adds up what its children report. A child without a
    // rectangle is skipped together with everything below it.
    for (const auto& child : o->children())
        if (child->activeSelf() && !child->destroyPending())
            if (RectTransform* crt = child->rectTransform()) CalcPass(*crt, axis);
    for (const auto& c : o->components()) {
        if (!c->enabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()))
            Scene::Guard("Layout", c.get(), [&] {
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            });
    }
}

void ControlPass(RectTransform& rect, int axis) {
    GameObject* o = rect.gameObject();
    auto run = [&](bool selfControllers) {
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            auto* lc = dynamic_cast<ILayoutController*>(c.get());
            if (!lc || (dynamic_cast<ILayoutSelfController*>(lc) != nullptr) != selfControllers) continue;
            Scene::Guard("Layout", c.get(), [&] {
                if (axis == 0)
                    lc->SetLayoutHorizontal();
                else
                    lc->SetLayoutVertical();
            });
        }
    };
    // A fitter must settle the rectangle before a group on the same object reads its size to
    // divide it among the children. Children follow last, as their own groups read the sizes just
    // given to them.
    run(true);
    run(false);
    for (const auto& child : o->children())
        if (child->activeSelf() && !child->destroyPending())
            if (RectTransform* crt = child->rectTransform()) ControlPass(*crt, axis);
}

}  // namespace

void LayoutSystem::Rebuild(RectTransform& root) {
    if (!root.gameObject() || !root.gameObject()->activeInHierarchy()) return;
    Scene& scene = root.scene();
    rebuilding_ = true;
    // The passes write sizes themselves; without this those writes would mark the same rectangles
    // dirty again.
    scene.SetLayoutMarksIgnored(true);
    CalcPass(root, 0);
    ControlPass(root, 0);
    // Must follow the horizontal ControlPass: a flexible grid derives its row count from the final
    // width.
    CalcPass(root, 1);
    ControlPass(root, 1);
    scene.SetLayoutMarksIgnored(false);
    rebuilding_ = false;
}

void LayoutSystem::RebuildDirty(Scene& scene) {
    // Runs before the marks are taken so that changed settings are handled in this same call.
    for (const auto& r : scene.roots()) NoteChanges(*r, *this);
    std::vector<Ref<RectTransform>> marked = scene.TakeLayoutDirty();
    if (marked.empty()) return;
    std::vector<RectTransform*> roots;
    for (const auto& r : marked) {
        RectTransform* rt = r.get();
        // A rectangle may have been destroyed or deactivated since it was marked.
        if (!rt || !rt->gameObject()->activeInHierarchy() || rt->gameObject()->destroyPending()) continue;
        RectTransform* root = LayoutRootOf(rt);
        // Ten changed items of one list all lead to the same root, which is rebuilt once.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // Outer roots first; a root inside another one is rebuilt with it.
    std::sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
        return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    // Roots can nest when a panel without a group separates two lists. Thanks to the depth order,
    // the enclosing root is already in here when the inner one comes up.
    std::vector<RectTransform*> done;
    for (RectTransform* root : roots) {
        bool inside = false;
        for (RectTransform* d : done)
            if (root->gameObject()->IsChildOf(d->gameObject())) inside = true;
        if (inside) continue;
        Rebuild(*root);
        done.push_back(root);
    }
}

}  // namespace tilvora
