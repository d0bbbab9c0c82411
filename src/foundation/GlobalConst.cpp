/*
 * Computes progress and guide values from the installed hooks at every call and caches nothing, so
 * a change in the owning layer shows on the next read. Each function checks its hooks before
 * calling them, because calling an empty std::function throws.
 */
#include "foundation/GlobalConst.h"

#include "platform/core/Log.h"

namespace {
constexpr int kPayShenHe = 2;
constexpr int kPayChangWan = 3;
constexpr int kPayGuangDian = 6;
constexpr int kLeftRoleGuideStep = 14;
}  // namespace

int GlobalConst::UnlockWujinLevel() {
    int pay = seams.payVersionType ? seams.payVersionType() : -1;
    return (pay == kPayShenHe || pay == kPayChangWan || pay == kPayGuangDian) ? 1 : 8;
}

int GlobalConst::MaxLevel() {
    if (!seams.levelCount) {
        Log::Error("GlobalConst",
                   "MaxLevel read before the tables installed their seam (DataTables::InstallSeams)");
        return 0;
    }
    return seams.levelCount();
}

bool GlobalConst::LeftRoleGuideEnabled() {
    if (!seams.uiGuideOpen || !seams.currentChallengeLevel) return false;
    return seams.uiGuideOpen(kLeftRoleGuideStep) && seams.currentChallengeLevel() == 4;
}

bool GlobalConst::StartGameGuideEnabled() {
    if (!seams.isNewPlayer || !seams.currentChallengeLevel) return false;
    return seams.isNewPlayer() && seams.currentChallengeLevel() == 1;
}

// Restores the plain flags and positions only; hooks in seams stay installed, so a test that
// replaced one must put it back itself.
void GlobalConst::ResetForTests() {
    FirstIn = true;
    IsSignIn = false;
    ShowModuleType = 0;
    SceneName = SceneType::UIScene;
    PlayTime = 0.4f;
    ShowPos = {0, 0, 0};
    LeftHidePos = {-1000, 0, 0};
    RightHidePos = {1000, 0, 0};
    TopHidePos = {0, 1000, 0};
    BottomHidePos = {0, -1000, 0};
    IsReady = false;
    IsUIReady = false;
    lanes = {-0.74f, -0.37f, 0.0f, 0.37f, 0.74f};
}
