#pragma once
// The press animation of standard buttons: pressing grows the object to
// onDownScale, releasing takes it back to the scale it started with, each a
// linear blend over tweenDuration advanced by a fixed deltaTime per frame.
// Takes over from the button's own press scale.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class UIButton;

class ButtonTween : public Component {
public:
    Vector3 onUpScale{1, 1, 1};  // taken from the object at start
    Vector3 onDownScale{1.1f, 1.1f, 1.1f};
    float tweenDuration = 0.1f;
    bool canButtonBeHeldDown = true;
    bool internalTweenInProgress = false;
    Vector3 tweenTargetScale{1, 1, 1};
    Vector3 tweenStartingScale{1, 1, 1};
    float tweenTimeElapsed = 0;
    float deltaTime = 1.0f / 60.0f;  // animation time per frame

    void Press();
    void Release();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    std::string TypeName() const override { return "ButtonTween"; }

private:
    bool Interactable() const;
    void TweenTo(Vector3 target);
    UIButton* button_ = nullptr;
    bool hooked_ = false;
};
