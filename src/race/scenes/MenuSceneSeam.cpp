#include "race/scenes/MenuSceneSeam.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerData.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/RaceHooks.h"

namespace {
struct SeamRoute {
    MenuSceneSeam* seam;
    void operator()(UISceneModuleType m) const { seam->ShowModule(m); }
};
bool RoutedHere() {
    return RaceHooks::showModule.target<SeamRoute>() != nullptr;
}
}  // namespace

void MenuSceneSeam::Awake() {
    Instance = this;
    RaceHooks::showModule = SeamRoute{this};
}

void MenuSceneSeam::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        if (RoutedHere()) RaceHooks::showModule = nullptr;
    }
}

void MenuSceneSeam::Start() {
    // Under a module manager the manager takes the first-start duties and says
    // when the scene's modules exist; claiming readiness here would let the
    // loading page open the menu before its screens are built.
    if (!RoutedHere()) return;
    if (EventLayerController* layers = EventLayerController::Instance) layers->Init();
    if (GlobalConst::FirstIn) {
        GlobalConst::FirstIn = false;
        LoadingPage* page = LoadingPage::Instance ? LoadingPage::Instance : LoadingPage::Create();
        GlobalConst::SceneName = SceneType::UIScene;
        page->InitScene();
    }
    GlobalConst::IsReady = true;
    GlobalConst::IsUIReady = true;
}

bool MenuSceneSeam::ShowModule(UISceneModuleType module) {
    // Only the main menu's arrival is stood in for: another screen that is not
    // there must not take the touches away from the menu.
    if (module != UISceneModuleType::MainInterface) return false;
    if (EventLayerController* layers = EventLayerController::Instance) layers->SetEventLayer(module);
    ++arrivals;
    PlannedRace race;
    if (!nextRace || !nextRace(race)) {
        if (onIdle) onIdle();
        return true;
    }
    // Next frame: the loading page is still finishing this arrival.
    Invoke("StartRace", 0, [race] {
        PlayerData& profile = PlayerData::Instance();
        profile.SetGameMode(race.endless ? "WuJin" : "Level");
        if (!race.endless) profile.SetSelectedLevel(race.level);
        GlobalConst::SceneName = SceneType::GameScene;
        if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
    });
    return true;
}
