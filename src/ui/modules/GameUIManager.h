#pragma once
// The race scene's module manager: started by the race flow's Init, it builds
// the race modules and the message box one per frame (each parked at local
// zero) and reports the scene's UI as ready when the last one exists.
#include "ui/modules/ModuleManager.h"

class DialogBox;

class GameUIManager : public ModuleManager {
public:
    static inline GameUIManager* Instance = nullptr;

    Transform* tranDialog = nullptr;

    GameUIManager() {
        resetLocalPosition = true;
        curBoxType = UISceneModuleType::GamePlayerUI;
    }
    void Awake() override;
    void OnDestroy() override;
    void Init();
    // A race under way stops on its pause screen when the window loses focus or
    // is minimised (the player is not there to steer); other moments are left alone.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // Shows the pause screen when the race runs with nothing over its display;
    // true when it did.
    bool PauseRunningRace();
    // The race scene builds a module of this type.
    static bool Creates(UISceneModuleType type);

protected:
    // The message box rides in the GameSkill step's slot after it.
    bool CreateSpecial(UISceneModuleType type, Transform* parent) override;

private:
    static std::vector<Step> Steps();
};
