/*
 * Lists a scene's graphics in the order they are drawn. Roots are sorted by canvas order, then
 * each tree is walked parent first, with opacity, raycast blocking and clip rectangle handed down
 * in a Context. CollectDrawList builds on the same walk and turns a visit into a DrawItem with
 * world corners and final colour.
 */
#include "platform/draw_list.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/graphic.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"

namespace tilvora {

namespace {

struct Context {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

void Walk(const GameObject& o, Context ctx, const std::function<void(const GraphicVisit&)>& visit) {
    if (!o.activeSelf() || o.destroyPending()) return;
    // Groups and masks are gathered before anything is visited, so they also affect graphics on
    // their own object, whatever the component order.
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            ctx.alpha *= group->alpha;
            ctx.blocksRaycasts = ctx.blocksRaycasts && group->blocksRaycasts;
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            if (const RectTransform* rt = o.rectTransform()) {
                const Rect r = rt->WorldRect();
                ctx.clip = ctx.clip ? Rect::Intersect(*ctx.clip, r) : r;
            }
        }
    }
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) visit(GraphicVisit{g, ctx.alpha, ctx.blocksRaycasts, ctx.clip});
    }
    // ctx is passed by value, so a child's changes never reach its siblings.
    for (const auto& child : o.children()) Walk(*child, ctx, visit);
}

}  // namespace

void VisitGraphicsInDrawOrder(const Scene& scene, const std::function<void(const GraphicVisit&)>& visit) {
    std::vector<const GameObject*> roots;
    for (const auto& r : scene.roots()) roots.push_back(r.get());
    auto order = [](const GameObject* o) {
        const Canvas* c = o->GetComponent<Canvas>();
        return c ? c->sortingOrder : 0;
    };
    // The stable sort keeps scene order among roots with equal sortingOrder.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    for (const GameObject* r : roots) Walk(*r, Context{}, visit);
}

std::vector<DrawItem> CollectDrawList(const Scene& scene) {
    std::vector<DrawItem> items;
    VisitGraphicsInDrawOrder(scene, [&](const GraphicVisit& v) {
        const RectTransform* rt = v.graphic->rectTransform();
        if (!rt) return;
        DrawItem item;
        item.graphic = v.graphic;
        item.rect = rt;
        item.localToWorld = rt->LocalToWorldMatrix();
        item.localRect = rt->rect();
        const glm::vec2 lo = item.localRect.min(), hi = item.localRect.max();
        // Bottom left, top left, top right, bottom right, with y up.
        const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        for (int i = 0; i < 4; ++i) item.corners[static_cast<std::size_t>(i)] = glm::vec2(item.localToWorld * glm::vec4(local[i], 0, 1));
        item.color = v.graphic->EffectiveColor();
        item.color.a *= v.alpha;
        item.clip = v.clip;
        // The index in the list; graphics skipped above take no number.
        item.depth = static_cast<int>(items.size());
        items.push_back(item);
    });
    return items;
}

}  // namespace tilvora
