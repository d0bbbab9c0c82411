#pragma once
// A module panel's show and hide animation: a slide in from one side or a grow
// from a zero (or flattened) scale, and the matching slide out or shrink. The
// animations are named "Show"/"Hide" + the object's name so that a new one
// stops the running one. Below high device quality the end state is set at
// once (and a hidden panel deactivated at once).
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

enum class _ShowTweenMode {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
    Enlarge = 4,
    HorizontalEnlarge = 5,
    VerticalEnlarge = 6,
};

enum class _HideTweenMode {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
    Shrink = 4,
    HorizontalShrink = 5,
    VerticalShrink = 6,
};

class UIBoxTween : public Component {
public:
    bool TweenEnabled = true;
    _ShowTweenMode ShowTweenMode = _ShowTweenMode::LeftToRight;
    Ease ShowEaseType = Ease::OutBack;
    float ShowDuration = 0.3f;  // seconds
    _HideTweenMode HideTweenMode = _HideTweenMode::LeftToRight;
    Ease HideEasyType = Ease::InBack;
    float HideDuration = 0.3f;  // seconds

    Vector3 ShowPos{0, 0, 0};  // local positions
    Vector3 LeftHidePos{-1000, 0, 0};
    Vector3 RightHidePos{1000, 0, 0};
    Vector3 TopHidePos{0, 1000, 0};
    Vector3 BottomHidePos{0, -1000, 0};
    Vector3 ShowScale{1, 1, 1};
    Vector3 HideScale{0, 0, 0};
    Vector3 HorizontalHideScale{0, 1, 0};
    Vector3 VerticalHideScale{1, 0, 0};

    // The targets of the running hide.
    Vector3 hidePos;
    Vector3 hideScale;

    void ShowUIBoxTween();
    void HideUIBoxTween();

    // Where a show starts: position and scale.
    struct Pose {
        Vector3 position, scale;
    };
    Pose ShowStart() const;
    // Where a hide ends.
    Pose HideEnd() const;

private:
    void StopNamed();
};
