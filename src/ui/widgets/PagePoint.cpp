/*
 * Builds the row of dots on the first Init, remembers where each one stands, and moves the marker
 * to the position of the current page. Awake must have resolved the transforms before Init uses
 * them. Init fills backPos and the page count; NextPage and PrePage then just change the index and
 * call PlaceMarker, which reads backPos.
 */
#include "ui/widgets/PagePoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/WidgetFields.h"

namespace {
// A copy of the dot: its sprite look and transform (a dot is one sprite).
Transform* CloneDot(Transform* dot, int index) {
    // The index is added to the name to tell the copies apart. The copy gets the same parent as
    // the dot, so the local position and scale carry over unchanged.
    GameObject* src = dot->gameObject();
    GameObject* copy = GameObject::Create(src->name() + std::to_string(index), dot->parent());
    copy->SetLayer(src->layer());
    copy->transform()->SetLocalPosition(dot->localPosition());
    copy->transform()->SetLocalScale(dot->localScale());
    copy->transform()->SetLocalRotation(dot->localRotation());
    if (const auto* s = src->GetComponent<UISprite>()) {
        auto* c = copy->AddComponent<UISprite>();
        c->SetSpriteName(s->spriteName());
        c->type = s->type;
        c->SetSize(s->width, s->height);
        c->pivot = s->pivot;
        c->color = s->color;
        c->sortingOrder = s->sortingOrder;
        c->depth = s->depth;
    }
    return copy->transform();
}
}  // namespace

void PagePoint::Awake() {
    // A reference that is already set is kept; the path is a fallback.
    if (!tranCurPage) tranCurPage = WidgetFields::Resolve(transform(), tranCurPagePath, "tranCurPage");
    if (!goBackImage) goBackImage = WidgetFields::Resolve(transform(), goBackImagePath, "goBackImage");
    if (!gird) {
        Transform* g = WidgetFields::Resolve(transform(), girdPath, "gird");
        gird = g ? g->gameObject()->GetComponent<Grid>() : nullptr;
    }
}

// Pass firstInit as true once for a set of dots, because each such call adds pageNum - 1 more
// clones. Later calls can change the page and re-read the positions if their number differs from
// pageNum.
void PagePoint::Init(int pageNum, int pageIndex, bool firstInit) {
    if (firstInit && goBackImage && pageNum >= 1) {
        for (int i = 1; i < pageNum; ++i) CloneDot(goBackImage, i);
        const float cell = gird ? gird->cellWidth : 0;
        // Moves the first dot left by half the row so that the dots centre on their parent: 3
        // pages with cells of 200 put it at -200, and a horizontal grid running in order then adds
        // 0 and 200.
        goBackImage->SetLocalPosition({-cell * static_cast<float>(pageNum - 1) / 2, 0, 0});
        // The dots are the grid's children; place them in sibling order from the first.
        goBackImage->SetAsFirstSibling();
        backPos.clear();
        if (gird) {
            if (auto laid = gird->ApplySortEffect()) backPos = *laid;
        }
        // Without a grid, or when the grid refuses its settings, the dots stay where they are and
        // their present positions are used.
        if (backPos.empty()) CollectPositions();
    } else if (static_cast<int>(backPos.size()) != pageNum) {
        CollectPositions();  // dots made by the layout itself
    }
    pageNum_ = pageNum;
    curPageIndex = pageIndex;
    PlaceMarker();
}

// Each child of the dots' parent adds one entry, so a child's sibling index is the page it stands
// for.
void PagePoint::CollectPositions() {
    backPos.clear();
    Transform* parent = goBackImage ? goBackImage->parent() : nullptr;
    for (int i = 0; parent && i < parent->childCount(); ++i) backPos.push_back(parent->GetChild(i)->localPosition());
}

void PagePoint::NextPage() {
    if (pageNum_ <= 0) return;
    // Wraps at the end: with 3 pages, index 2 goes to 0.
    curPageIndex = curPageIndex + 1 >= pageNum() ? 0 : curPageIndex + 1;
    PlaceMarker();
}

void PagePoint::PrePage() {
    if (pageNum_ <= 0) return;
    // Wraps at the start: with 3 pages, index 0 goes to 2.
    curPageIndex = curPageIndex - 1 < 0 ? pageNum() - 1 : curPageIndex - 1;
    PlaceMarker();
}

void PagePoint::PlaceMarker() {
    // An index without a recorded position leaves the marker where it stands, though curPageIndex
    // keeps the value.
    if (!tranCurPage || curPageIndex < 0 || curPageIndex >= static_cast<int>(backPos.size())) return;
    // The marker sits with the dots: positions are in the dots' parent space.
    Transform* dots = goBackImage ? goBackImage->parent() : nullptr;
    const Vector3 p = backPos[static_cast<size_t>(curPageIndex)];
    // Under another parent the same local numbers would mean another place, so the point goes
    // through world space.
    if (dots && tranCurPage->parent() != dots)
        tranCurPage->SetPosition(dots->TransformPoint(p));
    else
        tranCurPage->SetLocalPosition(p);
}
