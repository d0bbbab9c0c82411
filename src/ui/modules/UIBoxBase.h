#pragma once
// Base of every concrete module. Show activates the module's object and runs
// its UIBoxTween if it has one; Hide runs the tween's hide (which deactivates
// the object when done); without a tween the subclass deactivates itself.
// Init gathers the module's enabled buttons for cursor navigation.
#include <vector>

#include "foundation/UISceneModuleType.h"
#include "ui/modules/UIBase.h"

class UIButton;
class ModuleManager;

class UIBoxBase : public UIBase {
public:
    // The module on top when this one was last shown; meaningful while on the stack.
    UISceneModuleType preBoxType = UISceneModuleType::MainInterface;
    // Buttons with an enabled hit box, inactive ones included.
    std::vector<UIButton*> BoxAllButtonList;

    // Set by the manager that created this module.
    ModuleManager* manager = nullptr;
    UISceneModuleType moduleType = UISceneModuleType::MainInterface;

    void Init() override;
    void Show() override;
    void Hide() override;

protected:
    // Hide, then pop from the manager (what most modules' Hide does).
    void HideAndPop();
};
