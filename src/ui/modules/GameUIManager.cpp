#include "ui/modules/GameUIManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "race/flow/GameData.h"
#include "ui/modules/DialogBox.h"

namespace {
using M = UISceneModuleType;
// Stands for the message box in the step list: it has no module type of its own.
constexpr M kDialogSlot = static_cast<M>(-1);
}  // namespace

void GameUIManager::Awake() {
    Instance = this;
}

void GameUIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Returns true even when the box could not be built: the slot is handled either way, and
// CreateModule must not go on to look up a layout for a value that names no module.
bool GameUIManager::CreateSpecial(UISceneModuleType type, Transform* parent) {
    if (type != kDialogSlot) return false;
    Transform* box = CreateUIBox("DialogBox", parent);
    DialogBox* dialog = box ? box->gameObject()->GetComponent<DialogBox>() : nullptr;
    if (!dialog) {
        Log::Warning("UI", "module DialogBox skipped: no layout with its controller in UIModulesPool");
        return true;
    }
    tranDialog = box;
    // Has to follow CreateUIBox, which puts the box at local zero; Init then moves it to
    // RightHidePos.
    dialog->Init();
    return true;
}

std::vector<ModuleManager::Step> GameUIManager::Steps() {
    const Canvas U = Canvas::UI, F = Canvas::First, S = Canvas::Second, T = Canvas::Third;
    auto one = [](M type, Canvas canvas) { return Step{{Entry{type, canvas}}, false}; };
    std::vector<Step> steps = {one(M::GamePlayerUI, U), one(M::GameSkill, U),  one(kDialogSlot, T),
                               one(M::UIGuide, T),      one(M::HintInGame, U), one(M::GameResume, U)};
    for (M type : {M::PropertyDisplay, M::Shop, M::GamePause, M::GameRank, M::GameReborn, M::GameEndingScore,
                   M::CharacterDetail, M::LevelGift, M::ProtectShield})
        steps.push_back(one(type, F));
    for (M type : {M::GamePassedGfit, M::OneKeyToFullLevel, M::ShopSecondSure, M::Strength})
        steps.push_back(one(type, S));
    steps.push_back(one(M::GiftPackage, T));
    return steps;
}

bool GameUIManager::Creates(UISceneModuleType type) {
    return StepsHold(Steps(), type);
}

void GameUIManager::Init() {
    FirstStart(SceneType::GameScene);
    ListenBackKey();
    StartCreation(M::GamePlayerUI, Steps(), true);
}

void GameUIManager::OnApplicationFocus(bool focused) {
    if (!focused) PauseRunningRace();
}

void GameUIManager::OnApplicationPause(bool paused) {
    if (paused) PauseRunningRace();
}

bool GameUIManager::PauseRunningRace() {
    const GameData* data = GameData::Instance;
    // Paused already (the countdown, a dialog, the pause screen) or another module on top: nothing to stop.
    if (!data || data->IsPause() || !created() || curBoxType != M::GamePlayerUI) return false;
    // The pause screen is what pauses and resumes the race; without it the race runs on.
    if (!Controller(M::GamePause)) return false;
    ShowModule(M::GamePause);
    return true;
}
