#pragma once
// Opens one module over its scene once the scene's creation sequence has run,
// for looking at a screen on its own (the game's --preview-module). A type the
// sequence skipped (no layout or controller yet) is reported once in the log
// and left to the scene's stand-in.
#include <string>

#include "foundation/UISceneModuleType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ModuleManager;

class ModulePreview : public Component {
public:
    Ref<ModuleManager> manager;
    UISceneModuleType type = UISceneModuleType::MainInterface;

    void Update() override;
    bool opened() const { return opened_; }
    std::string TypeName() const override { return "ModulePreview"; }

private:
    bool opened_ = false;
};
