/*
 * Carries the game from one scene to the next behind a page that outlives both. InitScene and
 * LoadScene start the same chain of coroutines: the bar fills, the page waits for both ready flags
 * in GlobalConst, and Arrive hides it and opens the screens of the scene named by
 * GlobalConst::SceneName. That name must be set before a load begins, since it picks both the
 * scene to load and the arrival branch.
 */
#include "race/scenes/LoadingPage.h"

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "foundation/IDTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Prefabs.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceHooks.h"

namespace {
const char* kTemplate = "UIScene/LoadingPage";
using M = UISceneModuleType;
}  // namespace

// Works with or without the template: a missing root, component or page pointer is filled in
// separately. If no child is called "Page", page stays null, Show changes no visibility and
// isShown returns false.
LoadingPage* LoadingPage::Create() {
    GameObject* root = Prefabs::Exists(kTemplate) ? Prefabs::Instantiate(kTemplate) : nullptr;
    if (!root) {
        root = GameObject::Create("LoadingPage");
        GameObject::Create("Page", root->transform());
    }
    LoadingPage* loading = root->GetComponent<LoadingPage>();
    if (!loading) loading = root->AddComponent<LoadingPage>();
    if (!loading->page)
        for (auto& child : root->children())
            if (child->name() == "Page") loading->page = child.get();
    return loading;
}

std::string LoadingPage::LevelText() {
    return std::to_string(PlayerData::Instance().GetSelectedLevel());
}

bool LoadingPage::isShown() const {
    return page ? page->activeSelf() : false;
}

void LoadingPage::Show(bool shown) {
    // The page is activated before onShow runs, so the callback finds it active. Hiding does not
    // call it.
    if (page) page->SetActive(shown);
    if (shown && onShow) onShow();
}

// Passes false because the first scene is already loading. Unlike LoadScene it leaves the ready
// flags alone, so a report the scene has already made still counts.
void LoadingPage::InitScene() {
    Instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    if (listenBackKey) listenBackKey(false);
    RaceHooks::Analytics("Loading",
                         {"state", "start  level" + LevelText() + " To:" + EnumName(GlobalConst::SceneName)});
    Show(true);
    StopCoroutine("IELoadScene");
    StartCoroutine("IELoadScene", IELoadScene(false));
}

void LoadingPage::LoadScene() {
    PlayerData& profile = PlayerData::Instance();
    profile.ClearPlayerDataChangeEvent();
    profile.SaveData();
    // Cleared before the load starts; otherwise flags left true by the old scene would let
    // IEWaitReady arrive at once.
    GlobalConst::IsReady = GlobalConst::IsUIReady = false;
    Show(true);
    if (listenBackKey) listenBackKey(false);
    RaceHooks::Analytics("Loading",
                         {"state", "start level" + LevelText() + " To:" + EnumName(GlobalConst::SceneName)});
    // A wait left from an earlier load is stopped as well, or it could call Arrive in the middle
    // of this one.
    StopCoroutine("IEWaitReady");
    StopCoroutine("IELoadScene");
    StartCoroutine("IELoadScene", IELoadScene(true));
}

void LoadingPage::SetProgress() {
    // Ten steps of 5 reach 50, then fifty steps of 1 reach 100, which makes 60 calls. The step
    // depends on the value before adding: 45 goes to 50, and 50 goes to 51.
    curProgress += curProgress < 50 ? 5.0f : 1.0f;
    if (curProgress > 100) curProgress = 100;
    ProgressText = std::to_string(static_cast<int>(curProgress)) + "%";
    ProgressBar = curProgress / 100.0f;
}

Coroutine LoadingPage::IELoadScene(bool startLoad) {
    if (AudioManger* audio = AudioManger::Instance()) audio->StopAll();
    curProgress = 0;
    // The handle is kept in Async, but this coroutine does not wait on it; the ready flags decide
    // when the page may go.
    if (startLoad) Async = SceneManager::LoadSceneAsync(EnumName(GlobalConst::SceneName));
    // The bar runs on frames, not on the real loading progress.
    while (curProgress < 100) {
        SetProgress();
        co_await NextFrame();
    }
    co_await WaitForSeconds(0.2f);
    LoadSceneComplete();
}

void LoadingPage::LoadSceneComplete() {
    RaceHooks::Analytics("Loading",
                         {"state", "end level" + LevelText() + " To:" + EnumName(GlobalConst::SceneName)});
    // A new arrival restarts the wait rather than adding a second one.
    StopCoroutine("IEWaitReady");
    StartCoroutine("IEWaitReady", IEWaitReady());
}

Coroutine LoadingPage::IEWaitReady() {
    // No time limit: a scene whose UI never reports ready keeps the page up.
    while (!(GlobalConst::IsReady && GlobalConst::IsUIReady)) co_await WaitForSeconds(0.2f);
    Arrive();
}

// The back key is given back and the page hidden before any screen of the new scene opens.
void LoadingPage::Arrive() {
    if (listenBackKey) listenBackKey(true);
    Show(false);
    if (GlobalConst::SceneName == SceneType::GameScene)
        LoadGameSceneComplete();
    else
        LoadUISceneComplete();
}

void LoadingPage::LoadGameSceneComplete() {
    // The player UI is shown before the controller starts the race.
    RaceHooks::ShowModule(M::GamePlayerUI);
    if (GameController* controller = GameController::Instance) controller->StartFromLoading();
    if (AudioManger* audio = AudioManger::Instance()) audio->PlayMusic(MusicName::GameBackground);
}

void LoadingPage::OpenOnArrival(UISceneModuleType module) {
    if (hasScreen && !hasScreen(module)) {
        Log::Info("UI", "arrival: no " + EnumName(module) + " screen in this scene, so it is not opened");
        return;
    }
    RaceHooks::ShowModule(module);
}

void LoadingPage::LoadUISceneComplete() {
    RaceHooks::ShowModule(M::PropertyDisplay);
    RaceHooks::ShowModule(M::MainInterface);
    PlayerData& profile = PlayerData::Instance();
    // Model types count from 1 while the hook takes an index from 0, so type 1 becomes index 0.
    const int modelIndex = IDTool::GetModelType(profile.GetSelectedModel()) - 1;
    // The main menu is already up at this point; ShowModuleType picks what opens over it, and
    // values without a case leave just the menu.
    switch (static_cast<M>(GlobalConst::ShowModuleType)) {
        case M::MainInterface:
            // Sign-in is offered only if it is not yet marked as done and the player has reached
            // challenge level 2, so a player at level 1 goes straight to the menu.
            if (!GlobalConst::IsSignIn && profile.GetCurrentChallengeLevel() >= 2) OpenOnArrival(M::SignIn);
            break;
        case M::LevelSelect:
            if (setLevelInfoModelIndex) setLevelInfoModelIndex(modelIndex);
            OpenOnArrival(M::LevelSelect);
            break;
        case M::LevelInfo:
            if (setLevelInfoModelIndex) setLevelInfoModelIndex(modelIndex);
            // The level map opens first and the level information after it, filled for the current
            // challenge level before it is shown.
            OpenOnArrival(M::LevelSelect);
            if (initLevelInfo) initLevelInfo(profile.GetCurrentChallengeLevel());
            OpenOnArrival(M::LevelInfo);
            break;
        case M::LockTip:
            if (prepareLockTip) prepareLockTip();
            OpenOnArrival(M::LockTip);
            break;
        default:
            break;
    }
    if (AudioManger* audio = AudioManger::Instance()) audio->PlayMusic(MusicName::UIBackground);
}
