/*
 * Gathers the quads of the UI trees in world units and sends them to the backend in batches.
 * Collect must run before Draw: it fills quads_ with the quads that survive clipping, and items_
 * with one index range into quads_ per visible widget. Visit hands the map, clip, alpha and
 * sorting down in a Context copied at each object, so a change reaches descendants but not
 * siblings. DrawCamera sorts the items, copies their ranges into sorted_ and cuts that list
 * wherever the texture changes.
 */
#include "platform/ui/UIBatcher.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/text/TextContext.h"

void UIBatcher::Collect() {
    // Raised once per Collect rather than per pass, so hit boxes placed by a repeated pass carry
    // the same frame number.
    ++frame_;
    // A glyph page that grows while labels are collected moves its texture
    // coordinates; labels collected before that are collected once more so
    // that no frame shows them sampling the old rows.
    const GlyphAtlas* glyphs = UILabel::defaultContext ? &UILabel::defaultContext->atlas() : nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        const uint64_t generation = glyphs ? glyphs->generation() : 0;
        CollectPass();
        if (!glyphs || glyphs->generation() == generation) break;
    }
}

// Starts from empty lists, so a second pass replaces the first instead of adding to it. The
// statistics restart here too, and Draw adds its counts on top.
void UIBatcher::CollectPass() {
    quads_.clear();
    items_.clear();
    tree_ = 0;
    stats_ = {};
    for (UIRoot* root : UIRoot::All()) {
        if (!root->isActiveAndEnabled()) continue;
        root->Apply();
        // Clip, alpha and sorting start fresh for each root, but tree_ runs on, so at equal order
        // and depth a later root draws over an earlier one.
        Context c;
        c.world = UIAffine::Local(*root->transform());
        c.rect = root->safeRect();
        const UIRect canvas = root->canvasRect();
        for (auto& child : root->gameObject()->children())
            if (child->activeSelf()) Visit(child.get(), c, true, canvas);
    }
}

void UIBatcher::Visit(GameObject* object, const Context& parent, bool rootChild, const UIRect& canvas) {
    Transform* t = object->transform();
    RectTransform* rt = nullptr;
    UIPanel* panel = nullptr;
    UIBoxCollider* box = nullptr;
    UIWidget* firstWidget = nullptr;
    // Only gathers the components; quads have to wait until the layout below has set position and
    // size.
    for (auto& comp : object->components()) {
        Component* cp = comp.get();
        if (!cp->enabled()) continue;
        if (!rt)
            if (auto* r = dynamic_cast<RectTransform*>(cp)) {
                rt = r;
                continue;
            }
        if (auto* w = dynamic_cast<UIWidget*>(cp)) {
            if (!firstWidget) firstWidget = w;
            if (!panel) panel = dynamic_cast<UIPanel*>(w);
            continue;
        }
        if (!box) box = dynamic_cast<UIBoxCollider*>(cp);
    }
    // Must come before the local map is read, because Apply writes the object's position.
    if (rt) rt->Apply(rootChild && rt->ignoreSafeArea ? canvas : parent.rect);

    Context c = parent;
    c.world = parent.world * UIAffine::Local(*t);
    if (rt) {
        c.rect = rt->rect();
    } else if (firstWidget) {
        c.rect = firstWidget->localRect();
    } else {
        // A plain grouping node passes its parent's rectangle on, in its own units.
        const Vector3 p = t->localPosition();
        const Vector3 s = t->localScale();
        const float sx = s.x != 0 ? s.x : 1, sy = s.y != 0 ? s.y : 1;
        // Undoes this node's position and scale; a zero scale counts as 1 to avoid dividing by
        // zero. With parent x -100 and width 200, position 50 and scale 2 give x (-100 - 50) / 2 =
        // -75 and width 100.
        c.rect = {(parent.rect.x - p.x) / sx, (parent.rect.y - p.y) / sy, parent.rect.width / sx,
                  parent.rect.height / sy};
    }
    if (panel) {
        c.alpha *= panel->alpha;
        if (panel->clipping) {
            UIQuad q = UIGeometry::Rect(panel->localRect(), {}, {}, {}, nullptr);
            UIGeometry::Transform(q, c.world);
            const UIRect r = UIGeometry::Bounds(q);
            // Clips are world-space rectangles, so a rotated panel clips to its bounding box.
            // Intersecting means a nested panel can only narrow the clip it inherits.
            c.clip = c.clipped ? c.clip.Intersect(r) : r;
            c.clipped = true;
        }
    }
    if (firstWidget) {
        // An object without an enabled widget keeps the values inherited from above, which its hit
        // box then uses.
        c.sortingOrder = firstWidget->sortingOrder;
        c.depth = firstWidget->depth;
    }
    for (auto& comp : object->components()) {
        auto* w = dynamic_cast<UIWidget*>(comp.get());
        if (!w || !w->enabled()) continue;
        const int tree = tree_++;
        const size_t first = quads_.size();
        w->BuildQuads(quads_);
        // Closes the gaps left by clipped quads in place. If quads 10 to 14 were added and 11 is
        // dropped, 12 to 14 move to 11 to 13, kept ends at 14 and the item covers 4 quads from 10.
        size_t kept = first;
        for (size_t i = first; i < quads_.size(); ++i) {
            UIQuad& q = quads_[i];
            UIGeometry::Transform(q, c.world);
            if (c.alpha != 1)
                for (UIVertex& v : q.v) v.color.a *= c.alpha;
            if (c.clipped && !UIGeometry::Clip(q, c.clip)) continue;
            if (kept != i) quads_[kept] = q;
            ++kept;
        }
        quads_.resize(kept);
        if (kept == first) continue;
        ++stats_.widgets;
        items_.push_back({object->layer(), w->sortingOrder, w->depth, tree, static_cast<uint32_t>(first),
                          static_cast<uint32_t>(kept - first)});
    }
    if (box) {
        UIBoxCollider::Placement p;
        p.world = c.world;
        p.clip = c.clip;
        p.clipped = c.clipped;
        p.sortingOrder = c.sortingOrder;
        p.depth = c.depth;
        // Numbered after the object's own widgets and before its children.
        p.treeIndex = tree_++;
        p.frame = frame_;
        box->Place(p);
    }
    for (auto& child : object->children())
        if (child->activeSelf()) Visit(child.get(), c, false, canvas);
}

void UIBatcher::Draw(RenderBackend* backend) {
    const auto& cameras = UICamera::All();
    if (backend) backend->SetTarget(nullptr, {0, 0, static_cast<int>(UIRoot::screenWidth()),
                                              static_cast<int>(UIRoot::screenHeight())});
    if (cameras.empty()) {
        DrawCamera(backend, nullptr);  // no UI camera yet: everything, once
        return;
    }
    for (const UICamera* camera : cameras)
        if (camera->isActiveAndEnabled()) DrawCamera(backend, camera);
}

void UIBatcher::DrawCamera(RenderBackend* backend, const UICamera* camera) {
    ++stats_.cameras;
    order_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i)
        if (!camera || camera->Draws(items_[i].layer)) order_.push_back(i);
    // Tree order is unique, so an unstable sort is deterministic (and does not allocate).
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.depth != y.depth) return x.depth < y.depth;
        return x.tree < y.tree;
    });
    // Quads are copied in draw order so that neighbours sharing a texture lie next to each other.
    sorted_.clear();
    for (uint32_t i : order_) {
        const Item& it = items_[i];
        sorted_.insert(sorted_.end(), quads_.begin() + it.first, quads_.begin() + it.first + it.count);
    }
    const float w = UIRoot::screenWidth(), h = UIRoot::screenHeight();
    const glm::mat4 projection = glm::ortho(-w * 0.5f, w * 0.5f, -h * 0.5f, h * 0.5f, -1.0f, 1.0f);
    // Only adjacent quads merge: textures A A B A take three draws, since joining the last A to
    // the first two would change what overlaps B.
    for (size_t start = 0; start < sorted_.size();) {
        size_t end = start + 1;
        while (end < sorted_.size() && sorted_[end].texture == sorted_[start].texture) ++end;
        const int count = static_cast<int>(end - start);
        if (backend) {
            vertices_.clear();
            for (size_t q = start; q < end; ++q) vertices_.insert(vertices_.end(), sorted_[q].v, sorted_[q].v + 4);
            backend->DrawQuads2D(vertices_.data(), count, sorted_[start].texture, projection);
        }
        ++stats_.draws;
        stats_.quads += count;
        start = end;
    }
}
