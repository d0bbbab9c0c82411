/*
 * Turns one pointer into widget events. Update reads the frame's pointer state and passes it on as
 * PointerDown, PointerMove and PointerUp, which can also be called directly. PointerDown picks a
 * target with HitTest and keeps it in pressed_; moves and the release go to that target, whatever
 * lies under the pointer by then, unless a drag hands the press to a scroll area. start_ and
 * startTime_ later tell drag, swipe and click apart. walkFrame must equal the frame stamped on the
 * hit boxes, or HitTest finds nothing.
 */
#include "platform/ui/UIInputRouter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollArea.h"

namespace {
// The depth of the top-most camera that lets `layer` receive presses; false when none.
bool ReceivingDepth(int layer, float& depth) {
    const auto& cameras = UICamera::All();
    // With no camera at all, any layer takes presses at depth 0. Once cameras exist, a layer that
    // none of them receives gets nothing.
    if (cameras.empty()) {
        depth = 0;
        return true;
    }
    bool found = false;
    for (const UICamera* c : cameras)
        if (c->isActiveAndEnabled() && c->Receives(layer)) {
            depth = c->depth;  // ascending order: the last match is the highest
            found = true;
        }
    return found;
}

template <class L, class... A>
void Tell(const std::vector<L>& listeners, A... args) {
    if (listeners.empty()) return;
    // A listener may add or remove listeners, or call Reset, while it runs; looping over a copy
    // keeps the iteration valid.
    auto copy = listeners;
    for (auto& l : copy) l(args...);
}
}  // namespace

Vector2 UIInputRouter::PointerPosition() {
    Vector2 p = Input::pointerPosition();
    // The facade counts window pixels; the UI counts drawable pixels.
    if (Input::screenWidth() > 0 && Input::screenHeight() > 0) {
        // With a window 800 wide and a drawable 1600 wide, x = 300 becomes 600. A zero window size
        // skips the scaling, which avoids a division by zero.
        p.x *= UIRoot::screenWidth() / static_cast<float>(Input::screenWidth());
        p.y *= UIRoot::screenHeight() / static_cast<float>(Input::screenHeight());
    }
    return UIRoot::ScreenToUI(p);
}

UIInteractable* UIInputRouter::HitTest(Vector2 position, uint64_t walkFrame) const {
    UIInteractable* best = nullptr;
    float bestCamera = 0;
    UIBoxCollider::Placement bestPlace;
    for (UIBoxCollider* box : UIBoxCollider::All()) {
        const UIBoxCollider::Placement& p = box->placement();
        if (p.frame != walkFrame || !box->isActiveAndEnabled()) continue;
        auto* target = box->GetComponent<UIInteractable>();
        if (!target || !target->enabled()) continue;
        float camera = 0;
        if (!ReceivingDepth(box->gameObject()->layer(), camera)) continue;
        if (!box->ContainsWorld(position)) continue;
        // A key counts when the earlier ones tie: sorting order 0 on camera depth 1 beats sorting
        // order 5 on camera depth 0. On a full tie the later box wins.
        if (best) {
            if (camera != bestCamera) {
                if (camera < bestCamera) continue;
            } else if (p.sortingOrder != bestPlace.sortingOrder) {
                if (p.sortingOrder < bestPlace.sortingOrder) continue;
            } else if (p.depth != bestPlace.depth) {
                if (p.depth < bestPlace.depth) continue;
            } else if (p.treeIndex < bestPlace.treeIndex) {
                continue;
            }
        }
        best = target;
        bestCamera = camera;
        bestPlace = p;
    }
    return best;
}

void UIInputRouter::Update(uint64_t walkFrame) {
    if (!Input::PointerDown() && !Input::PointerHeld() && !Input::PointerUp()) return;
    const Vector2 p = PointerPosition();
    if (Input::PointerDown()) PointerDown(p, walkFrame);
    if (Input::PointerHeld()) PointerMove(p);
    if (Input::PointerUp()) PointerUp(p, walkFrame);
}

void UIInputRouter::PointerDown(Vector2 position, uint64_t walkFrame) {
    // A press still held here never got its release, so it is cancelled before the new one
    // replaces it.
    if (UIInteractable* old = pressed_.get()) {
        old->SetPressedState(false);
        old->OnPointerCancel();
    }
    UIInteractable* target = HitTest(position, walkFrame);
    // A widget that is not interactable is remembered too: it gets no press, but a drag from it
    // can still move to a scroll area.
    pressed_ = target;
    start_ = last_ = position;
    startTime_ = Time::realtimeSinceStartup();
    dragging_ = false;
    transferred_ = false;
    if (target && target->interactable()) {
        target->SetPressedState(true);
        target->OnPointerDown(position);
    }
    Tell(onPress, target, position);
}

void UIInputRouter::PointerMove(Vector2 position) {
    UIInteractable* target = pressed_.get();
    if (!target || position == last_) return;
    const Vector2 delta = position - last_;
    last_ = position;
    // Measured from the press point, so slow movement adds up: at the default 8, steps of 3 units
    // in one direction start the drag on the third (9).
    if (!dragging_ && Vector2::Distance(position, start_) > dragThreshold) {
        dragging_ = true;
        if (!target->draggable()) {
            // A list scrolls from anywhere on it, its buttons included.
            GameObject* above = target->gameObject()->parent();
            UIScrollArea* area = above ? above->GetComponentInParent<UIScrollArea>() : nullptr;
            if (area && area->isActiveAndEnabled() && area->interactable()) {
                target->SetPressedState(false);
                target->OnPointerCancel();
                pressed_ = area;
                target = area;
                transferred_ = true;
                area->SetPressedState(true);
                area->OnPointerDown(start_);
                // The first drag covers the whole way from the press point, so the distance spent
                // reaching the threshold is not lost.
                area->OnDrag(position, position - start_);
                return;
            }
        }
    }
    if (dragging_ && target->interactable() && target->draggable()) target->OnDrag(position, delta);
}

void UIInputRouter::PointerUp(Vector2 position, uint64_t walkFrame) {
    // The release can come at a new position. This move delivers the last drag and may still pass
    // the press to a scroll area, so the target is read after it.
    PointerMove(position);
    UIInteractable* target = pressed_.get();
    pressed_.reset();
    const bool wasPressed = target && target->pressed();
    if (target) target->SetPressedState(false);
    if (target && wasPressed) target->OnPointerUp(position);
    Tell(onRelease, target, position);
    const float seconds = Time::realtimeSinceStartup() - startTime_;
    if (Vector2::Distance(position, start_) >= swipeMinDistance && seconds <= swipeMaxSeconds) {
        if (target && target->interactable()) target->OnSwipe(start_, position);
        Tell(onSwipe, target, start_, position);
    }
    // A click: released over the widget it pressed, without dragging away.
    if (!target || transferred_ || !wasPressed || !target->interactable()) return;
    // A widget that takes no drags keeps its click after wandering off, provided the pointer is
    // back over it at the release.
    if (dragging_ && target->draggable()) return;
    if (HitTest(position, walkFrame) != target) return;
    if (!target->isActiveAndEnabled()) return;
    target->OnClick();
    Tell(onClick, target, position);
}

void UIInputRouter::Reset() {
    pressed_.reset();
    dragging_ = false;
    transferred_ = false;
    onPress.clear();
    onRelease.clear();
    onClick.clear();
    onSwipe.clear();
}
