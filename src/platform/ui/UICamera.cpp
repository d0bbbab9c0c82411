/*
 * Holds the layer masks of a UI camera and the shared list of enabled cameras. A mask setter calls
 * the listeners through Notify only when the value really changes. The list is sorted by All() on
 * each call, not on enabling, because depth is a plain field that can change at any time.
 */
#include "platform/ui/UICamera.h"

#include <algorithm>

namespace {
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}
}  // namespace

void UICamera::SetCullingMask(int mask) {
    if (mask == cullingMask_) return;
    cullingMask_ = mask;
    Notify();
}

void UICamera::SetEventReceiveMask(int mask) {
    if (mask == eventReceiveMask_) return;
    eventReceiveMask_ = mask;
    Notify();
}

int UICamera::AddMaskListener(MaskListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void UICamera::RemoveMaskListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void UICamera::Notify() {
    // A listener may remove itself: call a copy.
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(*this);
}

const std::vector<UICamera*>& UICamera::All() {
    // Depths 2, 0, 1 come out as 0, 1, 2. The strict comparison never swaps equal depths, so ties
    // keep their current order.
    auto& c = Cameras();
    // Insertion sort: stable, and no allocation on a steady frame (few cameras).
    for (size_t i = 1; i < c.size(); ++i)
        for (size_t j = i; j > 0 && c[j]->depth < c[j - 1]->depth; --j) std::swap(c[j], c[j - 1]);
    return c;
}

void UICamera::OnEnable() {
    auto& c = Cameras();
    if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void UICamera::OnDisable() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
