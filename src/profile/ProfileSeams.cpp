/*
 * Fills three GlobalConst hooks with lambdas that ask PlayerData at each call, so a reader gets
 * the current value, not one captured during Install.
 */
#include "profile/ProfileSeams.h"

#include "foundation/GlobalConst.h"
#include "profile/PlayerData.h"

void ProfileSeams::Install() {
    GlobalConst::seams.uiGuideOpen = [](int guideType) {
        return PlayerData::Instance().GetUIGuideState(static_cast<UIGuideType>(guideType));
    };
    GlobalConst::seams.isNewPlayer = [] { return PlayerData::Instance().GetNewPlayerState(); };
    GlobalConst::seams.currentChallengeLevel = [] { return PlayerData::Instance().GetCurrentChallengeLevel(); };
}
