/*
 * Walks the object tree in drawing order and hands each enabled graphic to a callback, together
 * with the alpha, clip and raycast blocking gathered on the way down. CollectDrawList turns those
 * visits into items with world corners and final colour. Since the pointer raycast uses the same
 * walk, what is drawn last is also what is hit first.
 */
#include "platform/widgets/draw_list.h"

#include <algorithm>

#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/scroll_rect.h"

namespace tilvora {

namespace {

// State inherited down the tree. Walk takes it by value, so what one object changes reaches its
// own subtree but not its siblings.
struct Context {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    const GameObject* scrolled = nullptr;  // the content of the innermost scroll view
};

// An entry of a scroll view's content that lies, with a margin of its own size on
// every side, wholly outside the clip cannot be seen or hit: it is skipped with all it
// holds, so a long list costs what its entries in view cost.
bool ScrolledOutOfView(const GameObject& o, const Context& ctx) {
    // Only direct children of the scroll content are tested, and only under a clip; deeper objects
    // go with their entry.
    if (!ctx.clip || ctx.scrolled == nullptr || o.parent() != ctx.scrolled) return false;
    const RectTransform* rt = o.rectTransform();
    if (rt == nullptr) return false;
    const Rect r = rt->WorldRect();
    const Rect& c = *ctx.clip;
    // With a clip starting at y = 250, an entry of height 100 at y = 0 reaches 200 with its margin
    // and is skipped; at y = 60 it reaches 260 and is walked.
    return r.x + 2 * r.width < c.x || r.x - r.width > c.x + c.width || r.y + 2 * r.height < c.y ||
           r.y - r.height > c.y + c.height;
}

void Walk(const GameObject& o, Context ctx, const std::function<void(const GraphicVisit&)>& visit) {
    if (!o.activeSelf() || o.destroyPending()) return;
    if (ScrolledOutOfView(o, ctx)) return;
    // A first pass reads groups, masks and scroll views, so they also affect graphics on this same
    // object, whatever the component order.
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (const auto* scroll = dynamic_cast<const ScrollRect*>(c.get())) {
            if (scroll->content) ctx.scrolled = scroll->content->gameObject();
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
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
    // The sort must be stable to keep scene order among roots with equal sortingOrder; a root
    // without a Canvas counts as 0.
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
        const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        // w = 1 makes the matrix apply its translation as well, so rotated or scaled rectangles
        // still get true corners.
        for (int i = 0; i < 4; ++i) item.corners[static_cast<std::size_t>(i)] = glm::vec2(item.localToWorld * glm::vec4(local[i], 0, 1));
        item.color = v.graphic->EffectiveColor();
        item.color.a *= v.alpha;
        item.clip = v.clip;
        // Taken before the push, so the first item has depth 0 and graphics without a
        // RectTransform leave no gap.
        item.depth = static_cast<int>(items.size());
        items.push_back(item);
    });
    return items;
}

}  // namespace tilvora
