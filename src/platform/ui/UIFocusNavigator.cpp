/*
 * Moves a single UI focus by keys. Update drops a focus that is no longer focusable, then turns
 * keys into RaiseBack, Submit and Move. Move collects Candidates, which passes the enabled hit
 * boxes through IsFocusable, picks one by position and gives it to SetFocus. The walkFrame handed
 * down must be the number of the latest walk over the UI tree, as boxes stamped with another
 * number are ignored.
 */
#include "platform/ui/UIFocusNavigator.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"

namespace {
bool Receives(int layer) {
    const auto& cameras = UICamera::All();
    // With no UI camera enabled, no mask applies and every layer counts as receiving.
    if (cameras.empty()) return true;
    for (const UICamera* c : cameras)
        if (c->isActiveAndEnabled() && c->Receives(layer)) return true;
    return false;
}
}  // namespace

bool UIFocusNavigator::IsFocusable(const UIInteractable* t, uint64_t walkFrame) const {
    if (!t || !t->focusable || !t->interactable() || !t->isActiveAndEnabled()) return false;
    const auto* box = t->GetComponent<UIBoxCollider>();
    if (!box || !box->isActiveAndEnabled() || box->placement().frame != walkFrame) return false;
    if (!Receives(t->gameObject()->layer())) return false;
    if (const auto* b = dynamic_cast<const UIButton*>(t)) return b->HasClickHandler();
    return true;
}

void UIFocusNavigator::Candidates(uint64_t walkFrame, std::vector<Candidate>& out) const {
    out.clear();
    for (UIBoxCollider* box : UIBoxCollider::All()) {
        auto* t = box->GetComponent<UIInteractable>();
        if (!IsFocusable(t, walkFrame)) continue;
        // A press on a box clipped out of its scroll area would miss: so does focus.
        const Vector2 c = box->worldCenter();
        if (box->placement().clipped && !box->placement().clip.Contains(c)) continue;
        out.push_back({t, c});
    }
}

void UIFocusNavigator::SetFocus(UIInteractable* target) {
    UIInteractable* old = focused_.get();
    if (old == target) return;
    // Stored before the callbacks run, so a handler that asks for focused() already sees the new
    // target.
    focused_ = target;
    if (old) old->OnFocusChanged(false);
    if (target) target->OnFocusChanged(true);
}

bool UIFocusNavigator::Move(Vector2 dir, uint64_t walkFrame) {
    Candidates(walkFrame, scratch_);
    if (scratch_.empty()) return false;
    UIInteractable* current = focused_.get();
    // A current widget that can no longer take focus counts as none, so the move starts again in
    // reading order.
    if (current && !IsFocusable(current, walkFrame)) current = nullptr;
    if (!current) {
        // Reading order: the top row first (rows 10 units apart), then leftmost.
        const Candidate* best = nullptr;
        // For centres (50, 300), (10, 295) and (10, 200) the second wins: it is within 10 units of
        // the first in height and further left, while the third lies in a lower row.
        for (const Candidate& c : scratch_)
            if (!best || c.center.y > best->center.y + 10 ||
                (std::fabs(c.center.y - best->center.y) <= 10 && c.center.x < best->center.x))
                best = &c;
        SetFocus(best->target);
        return true;
    }
    const auto* box = current->GetComponent<UIBoxCollider>();
    const Vector2 from = box->worldCenter();
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len <= 0) return false;
    // With a unit direction, the dot product below is the distance ahead and the cross product the
    // distance to the side, both in UI units.
    dir = dir * (1 / len);
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    // Moving right from (0, 0), a box at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
    // 30 = 120, so the farther one wins. On a tie the earlier candidate stays.
    for (const Candidate& c : scratch_) {
        if (c.target == current) continue;
        const Vector2 d = c.center - from;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;  // not in that direction
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Straight ahead beats nearer but off to the side.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (!best) return false;
    SetFocus(best->target);
    return true;
}

bool UIFocusNavigator::Submit() {
    UIInteractable* t = focused_.get();
    if (!t || !t->interactable() || !t->isActiveAndEnabled()) return false;
    const auto* box = t->GetComponent<UIBoxCollider>();
    const Vector2 at = box ? box->worldCenter() : Vector2{};
    // The order of a real tap, so press and release listeners get a matching pair before the
    // click.
    t->OnPointerDown(at);
    t->OnPointerUp(at);
    t->OnClick();
    return true;
}

int UIFocusNavigator::AddBackListener(std::function<void()> listener) {
    backListeners_.emplace_back(nextBackId_, std::move(listener));
    return nextBackId_++;
}

void UIFocusNavigator::RemoveBackListener(int id) {
    for (auto it = backListeners_.begin(); it != backListeners_.end(); ++it)
        if (it->first == id) {
            backListeners_.erase(it);
            return;
        }
}

void UIFocusNavigator::RaiseBack() {
    // The copy lets a listener add or remove back listeners while the event is being raised.
    auto copy = backListeners_;
    for (auto& [id, l] : copy) l();
}

void UIFocusNavigator::Update(uint64_t walkFrame) {
    if (!keysEnabled || UIInput::Active()) return;  // a text field takes the keys
    if (UIInteractable* f = focused_.get(); f && !IsFocusable(f, walkFrame)) ClearFocus();
    if (Input::BackPressed()) RaiseBack();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::JoystickButton0)) Submit();
    if (Input::GetKeyDown(KeyCode::UpArrow)) Move({0, 1}, walkFrame);
    if (Input::GetKeyDown(KeyCode::DownArrow)) Move({0, -1}, walkFrame);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Move({-1, 0}, walkFrame);
    if (Input::GetKeyDown(KeyCode::RightArrow)) Move({1, 0}, walkFrame);
}

void UIFocusNavigator::Reset() {
    // Lets go of the target without OnFocusChanged, unlike ClearFocus. nextBackId_ is not rewound,
    // so an id from before the reset cannot remove a newer listener.
    focused_.reset();
    backListeners_.clear();
}
