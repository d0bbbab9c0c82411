/*
 * Decides whether the gift box appears, spins its models and, when the player's car takes it,
 * pauses the race and hands a callback to the gift pop-up. The static isShow is shared by all
 * boxes, so the first one to pass the test in Init makes later ones switch themselves off until it
 * is cleared. The race is resumed here only when no pop-up is installed.
 */
#include "props/pickups/LiBaoProp.h"

#include "data/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceHooks.h"

void LiBaoProp::Init() {
    PropsBase::Init();
    PlayerData& profile = PlayerData::Instance();
    bool offered = false;
    if (!profile.IsWuJinGameMode()) {
        const int level = profile.GetSelectedLevel();
        const LevelData& levels = LevelData::Instance();
        offered = levels.GetYizeGiftState(level) || levels.GetFreeYizeGiftState(level);
    }
    if (!offered || isShow) {
        gameObject()->SetActive(false);
        return;
    }
    isShow = true;
    SetFrameWork(!modelArray.empty());  // the models turn
}

void LiBaoProp::Update() {
    // PropsBase::Update disables the component when no pull is running, which would stop the spin,
    // so it is called only during one.
    if (isUseAbsorbing || AbsorbPending()) PropsBase::Update();
    const float turn = kDegreesPerSecond * Time::deltaTime();
    for (Transform* model : modelArray) model->Rotate(Vector3::up(), turn, Space::Self);
}

void LiBaoProp::GetItem(PropControl* propCon) {
    if (!propCon || !propCon->isPlayer) return;
    TakeOff();
    propCon->item = this;
    GameController* controller = GameController::Instance;
    if (controller) controller->PauseGame();
    PlayerData& profile = PlayerData::Instance();
    const int level = profile.GetSelectedLevel();
    const bool free = LevelData::Instance().GetFreeYizeGiftState(level);
    const int payType = free ? kFreeInnerGameGift : kInnerGameGift;
    if (!free) RaceHooks::Analytics("Gift_Light", {"State", "自动弹出", "Level", std::to_string(level)});
    // The car may be gone by the time the pop-up answers, so the callback keeps a Ref and tests it
    // before use.
    Ref<PropControl> car(propCon);
    auto done = [car](bool completed) {
        if (completed && car) car->UsePropByType(PropType::FlyBmob);
    };
    if (showLevelGift) {
        showLevelGift(payType, done);
    } else {
        if (controller) controller->ResumeGame();
        done(false);
    }
}
