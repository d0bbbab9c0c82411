#pragma once
// The menu scene's module manager: when it starts, the first-start objects
// (once per run), then every menu module, one per frame; the scene reports
// ready after the level information exists.
#include "ui/modules/ModuleManager.h"

class UIManager : public ModuleManager {
public:
    static inline UIManager* Instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The menu scene builds a module of this type (a tool asks which scene shows it).
    static bool Creates(UISceneModuleType type);

private:
    static std::vector<Step> Steps();
};
