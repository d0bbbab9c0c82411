#pragma once
// The one loading page of the process: every scene change goes through it. It
// saves the profile, counts its bar up over 60 frames while the next scene loads
// in the background, waits until the new scene reports that it and its UI are set
// up (GlobalConst.IsReady and IsUIReady), and then opens that scene's first screen.
#include <functional>
#include <memory>
#include <string>

#include "foundation/UISceneModuleType.h"
#include "platform/core/Component.h"

class AsyncOperation;
class GameObject;

class LoadingPage : public Component {
public:
    static inline LoadingPage* Instance = nullptr;

    float curProgress = 0;     // the shown percentage, 0 to 100
    float ProgressBar = 0;     // the bar's fraction (the bar widget reads it)
    std::string ProgressText;  // "5%" ... "100%"
    std::string TipText;
    std::shared_ptr<AsyncOperation> Async;
    GameObject* page = nullptr;  // the visible page, a child; hidden between loads
    // Runs each time the page comes up for a load, before its first frame is
    // drawn: the page's look picks that load's tip here.
    std::function<void()> onShow;

    // Hooks into the screens the arrival prepares (level info, lock tip) and into
    // the shared scene object's back key. Unset hooks are skipped.
    static inline std::function<void(int modelIndex)> setLevelInfoModelIndex;
    static inline std::function<void(int level)> initLevelInfo;
    static inline std::function<void()> prepareLockTip;
    static inline std::function<void(bool listening)> listenBackKey;
    // Whether the menu scene has a screen for a module type (its UI sets this).
    // The screens an arrival opens beyond the main menu (sign-in, level map,
    // level information, lock tip) are skipped when it says no: a type without
    // a screen would take the input layer and the backdrop from the menu and
    // leave the player on a dead screen. Unset: every type is shown.
    static inline std::function<bool(UISceneModuleType)> hasScreen;

    // The page object from "UIScene/LoadingPage", or one built here while that
    // template does not exist.
    static LoadingPage* Create();

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Once per process, by the first scene's UI manager: keeps the page across
    // scene changes and runs the first loading sequence (the scene is already loading).
    void InitScene();
    // Changes scene to GlobalConst.SceneName.
    void LoadScene();
    void SetProgress();
    void LoadSceneComplete();
    void LoadGameSceneComplete();
    void LoadUISceneComplete();

    bool isShown() const;

private:
    void Show(bool shown);
    Coroutine IELoadScene(bool startLoad);
    Coroutine IEWaitReady();
    void Arrive();
    // Shows one of the arrival's extra screens, or logs why it is skipped.
    static void OpenOnArrival(UISceneModuleType module);
    static std::string LevelText();
};
