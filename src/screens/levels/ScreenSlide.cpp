/*
 * Moves a panel to a position, animated or at once, keeping at most one slide per panel.
 */
#include "screens/levels/ScreenSlide.h"

#include "foundation/GlobalConst.h"
#include "foundation/QualitySetting.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ScreenSlide {
void To(Transform* panel, Vector3 to, std::function<void()> done) {
    if (!panel) return;
    // Two tweens would fight over the position, so the earlier one ends first, on the instant path
    // too.
    Tweens::KillTarget(panel);
    if (QualitySetting::IsHighQuality()) {
        auto tween = Tweens::LocalMove(panel, to, GlobalConst::PlayTime);
        tween->SetEase(Ease::OutBack);
        if (done) tween->OnComplete(std::move(done));
        return;
    }
    panel->SetLocalPosition(to);
    if (done) done();
}

void Stop(Transform* panel) {
    if (panel) Tweens::KillTarget(panel);
}
}  // namespace ScreenSlide
