#pragma once
// A camera of the 2-D layer. UI cameras draw after the 3-D cameras, in
// ascending depth; each draws the widgets whose object layer is in its culling
// mask and lets presses reach those whose layer is also in its event (touch)
// mask. The input-layer logic of a game moves the event masks as dialogs open
// and close; listeners hear about every change of either mask (the cursor
// navigation drops its focus then).
#include <functional>
#include <vector>

#include "platform/core/Component.h"

class UICamera : public Component {
public:
    using MaskListener = std::function<void(UICamera& camera)>;

    float depth = 0;

    int cullingMask() const { return cullingMask_; }
    int eventReceiveMask() const { return eventReceiveMask_; }
    void SetCullingMask(int mask);
    void SetEventReceiveMask(int mask);
    // Returns an id for RemoveMaskListener.
    int AddMaskListener(MaskListener listener);
    void RemoveMaskListener(int id);

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1); }
    bool Receives(int layer) const { return Draws(layer) && (eventReceiveMask_ >> layer & 1); }

    // Enabled cameras in ascending depth (creation order for ties).
    static const std::vector<UICamera*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Notify();
    int cullingMask_ = ~0;
    int eventReceiveMask_ = ~0;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, MaskListener>> listeners_;
};
