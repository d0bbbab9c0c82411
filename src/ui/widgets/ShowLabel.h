#pragma once
// The race's sliding notice (lap, colour egg, elimination): it bounces in from
// the left to the centre, waits, bounces out to the right and recycles itself.
// Positions are in the UI root's design units when the notice sits under a UI
// root (so the slide spans the same part of any screen), world units otherwise.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Sequence;
class UILabel;

class ShowLabel : public Component {
public:
    static constexpr Vector3 kEnterFrom{-600, 0, 0};
    static constexpr Vector3 kCentre{0, 0, 0};
    static constexpr Vector3 kLeaveTo{600, 0, 0};
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kPauseSeconds = 0.8f;

    // Hands the notice back to the drop-item pool; the race's item manager
    // sets it. Without one the notice is only deactivated.
    static inline std::function<void(ShowLabel*)> returnToPool;

    UILabel* coutText = nullptr;  // the label on this object or below it

    void Show(std::string_view text);
    void Recycle();
    bool showing() const { return sequence_ != nullptr; }

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "ShowLabel"; }

private:
    Vector3 World(Vector3 design) const;
    std::shared_ptr<Sequence> sequence_;
};
