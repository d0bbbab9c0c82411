#pragma once
// What the two scenes' module managers share: the four canvases, the modules
// by type, the top of the stack (curBoxType) and its preBoxType chain, the
// backdrop and input layer that follow the top, the back key, and the
// creation sequence that builds one module per frame from "UIModulesPool".
//
// A module type the pool has no layout for, or whose layout carries no
// controller, is skipped with one log line naming it; the rest of the
// sequence still runs (stopping there would keep the loading page waiting for
// the ready flags forever).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneType.h"
#include "foundation/UISceneModuleType.h"
#include "platform/core/Component.h"
#include "ui/modules/UIBoxBase.h"

class SpawnPool;
class Transform;

class ModuleManager : public Component {
public:
    Transform* UICanvas = nullptr;
    Transform* FirstCanvas = nullptr;
    Transform* SecondCanvas = nullptr;
    Transform* ThirdCanvas = nullptr;
    Transform* tranUIMask = nullptr;
    SpawnPool* spUIModules = nullptr;
    UISceneModuleType curBoxType = UISceneModuleType::MainInterface;
    // The backdrop's fade, seconds.
    float maskShowTime = 0.3f;
    // Where a show request also goes when its type has no controller (no layout,
    // a layout without one, or not created yet): the scene's interim stand-in,
    // which keeps driving that type's part of the flow until its screen exists.
    // It answers whether it had anything for the type: a request for a screen
    // nobody has changes nothing (the top module, the touch layer and the
    // backdrop stay), so the player is never left on a screen that is not there.
    std::function<bool(UISceneModuleType)> fallbackShow;

    // The controller and the display object of a type, or null.
    UIBoxBase* Controller(UISceneModuleType type) const;
    Transform* Module(UISceneModuleType type) const;
    // Types skipped by the creation sequence (no layout or no controller yet).
    const std::vector<UISceneModuleType>& skipped() const { return skipped_; }
    // The creation sequence has run to its end.
    bool created() const { return created_; }

    void ShowModule(UISceneModuleType boxType);
    void HideModule(UISceneModuleType boxType);
    void AndroidBackOnClick();
    // One object named `name` from the pool under `parent`, inactive; null when
    // the pool has no such template.
    Transform* CreateUIBox(std::string_view name, Transform* parent);

    // Subscribes this manager's back handler to the shared object (clearing others).
    void ListenBackKey();

protected:
    enum class Canvas { UI, First, Second, Third };
    struct Entry {
        UISceneModuleType type;
        Canvas canvas;
        bool displayOnly = false;  // a display object without a controller
    };
    struct Step {
        std::vector<Entry> modules;
        bool readyAfter = false;  // the scene's ready flags go up after this step
    };

    static bool StepsHold(const std::vector<Step>& steps, UISceneModuleType type) {
        for (const Step& step : steps)
            for (const Entry& entry : step.modules)
                if (entry.type == type) return true;
        return false;
    }
    // Looks up the pool and the input layer, then runs the sequence as a timed step.
    void StartCreation(UISceneModuleType startType, std::vector<Step> steps, bool uiReadyAtEnd);
    // The race manager parks modules at local zero.
    bool resetLocalPosition = false;
    // The first-start check: the loading page and platform object, once per run.
    void FirstStart(SceneType scene);
    // Extra modules a subclass builds itself in a step (the race scene's message box).
    virtual bool CreateSpecial(UISceneModuleType /*type*/, Transform* /*parent*/) { return false; }
    Transform* CanvasOf(Canvas canvas) const;
    void ApplyTop();

private:
    Coroutine IECreateModules(UISceneModuleType startType, std::vector<Step> steps, bool uiReadyAtEnd);
    void CreateModule(const Entry& entry);
    void CreateMask();

    std::map<UISceneModuleType, UIBoxBase*> controllers_;
    std::map<UISceneModuleType, Transform*> modules_;
    std::vector<UISceneModuleType> skipped_;
    bool created_ = false;
    int backListener_ = 0;
    bool hidingOverlay_ = false;
};
