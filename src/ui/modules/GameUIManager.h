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

protected:
    // The message box rides in the GameSkill step's slot after it.
    bool CreateSpecial(UISceneModuleType type, Transform* parent) override;
};
