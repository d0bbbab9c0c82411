#pragma once
// Sends the pointer (mouse or first finger) to the UI: a press goes to the
// top-most enabled hit box whose layer a UI camera both draws and receives
// events on (its event mask); higher camera depth wins, then sorting order,
// depth and tree order, as drawn. The pressed widget then gets drags, the
// release, and a click when released over it without a drag; a quick long move
// is also a swipe. Hit boxes are where the last frame drew them.
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIInteractable.h"

class UIInputRouter {
public:
    float dragThreshold = 8;      // UI units moved before a press becomes a drag
    float swipeMinDistance = 60;  // UI units
    float swipeMaxSeconds = 0.5f;

    using PointerListener = std::function<void(UIInteractable* target, Vector2 position)>;
    using SwipeListener = std::function<void(UIInteractable* target, Vector2 from, Vector2 to)>;
    // Every press, release and click, over a widget or not (target null then).
    std::vector<PointerListener> onPress;
    std::vector<PointerListener> onRelease;
    std::vector<PointerListener> onClick;
    std::vector<SwipeListener> onSwipe;

    // Reads the Input facade; `walkFrame` is the UI walk the hit boxes must
    // come from.
    void Update(uint64_t walkFrame);
    // The same steps for a pointer given directly (tests, scripted input).
    void PointerDown(Vector2 position, uint64_t walkFrame);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, uint64_t walkFrame);

    // What a press at a UI world point would reach, or null.
    UIInteractable* HitTest(Vector2 position, uint64_t walkFrame) const;
    UIInteractable* pressed() const { return pressed_.get(); }
    bool dragging() const { return dragging_; }
    void Reset();

    // Window pixels from the Input facade to UI world units.
    static Vector2 PointerPosition();

private:
    Ref<UIInteractable> pressed_;
    Vector2 start_, last_;
    float startTime_ = 0;
    bool dragging_ = false;
    bool transferred_ = false;  // the press moved to a scroll area
};
