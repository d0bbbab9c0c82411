/*
 * Builds a scene's UI modules from a pool and tracks which one is on top. StartCreation runs a
 * coroutine that creates the mask and then one step of modules per frame, filing boxes in modules_
 * and their controllers in controllers_. ShowModule and HideModule move curBoxType forward and
 * back through each controller's preBoxType, a linked stack without a container of its own.
 * ApplyTop passes changes of the top module on to the event layers and the mask, and the back key
 * goes to the controller on top.
 */
#include "ui/modules/ModuleManager.h"

#include "foundation/EnumNames.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/LoadingPage.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/TranslucentUIMaskManager.h"

namespace {
using M = UISceneModuleType;
constexpr const char* kPool = "UIModulesPool";
constexpr const char* kMask = "TranslucentUIMask";
}  // namespace

UIBoxBase* ModuleManager::Controller(UISceneModuleType type) const {
    auto it = controllers_.find(type);
    return it == controllers_.end() ? nullptr : it->second;
}

Transform* ModuleManager::Module(UISceneModuleType type) const {
    auto it = modules_.find(type);
    return it == modules_.end() ? nullptr : it->second;
}

Transform* ModuleManager::CanvasOf(Canvas canvas) const {
    switch (canvas) {
        // An unassigned canvas falls back to the manager's own node, so its modules still get a
        // parent.
        case Canvas::UI: return UICanvas ? UICanvas : transform();
        case Canvas::First: return FirstCanvas ? FirstCanvas : transform();
        case Canvas::Second: return SecondCanvas ? SecondCanvas : transform();
        case Canvas::Third: return ThirdCanvas ? ThirdCanvas : transform();
    }
    return transform();
}

Transform* ModuleManager::CreateUIBox(std::string_view name, Transform* parent) {
    if (!spUIModules || !spUIModules->HasTemplate(name)) return nullptr;
    Transform* box = spUIModules->Spawn(name, parent);
    if (!box) return nullptr;
    // A new box starts hidden; it appears when it is shown later.
    box->gameObject()->SetActive(false);
    if (resetLocalPosition) box->SetLocalPosition({0, 0, 0});
    return box;
}

void ModuleManager::ApplyTop() {
    if (EventLayerController* layers = EventLayerController::Instance) layers->SetEventLayer(curBoxType);
    if (TranslucentUIMaskManager* mask = TranslucentUIMaskManager::Instance) mask->Show(curBoxType, maskShowTime);
}

void ModuleManager::ShowModule(UISceneModuleType boxType) {
    UIBoxBase* controller = Controller(boxType);
    if (!controller) {
        // With no controller in this scene, fallbackShow may present the screen instead. If it is
        // unset or declines, curBoxType stays put, so the back key and the mask still serve the
        // visible module.
        if (!fallbackShow || !fallbackShow(boxType)) {
            Log::Warning("UI", std::string("no ") + std::string(EnumName(boxType)) +
                                   " screen in this scene: the request changes nothing");
            return;
        }
        if (boxType != M::PropertyDisplay) {
            curBoxType = boxType;
            ApplyTop();
        }
        return;
    }
    // The property bar is an overlay: it never becomes the top module.
    if (boxType != M::PropertyDisplay) {
        // The link is stored and the top updated before Show runs, so a module that opens another
        // from its Show becomes that one's predecessor.
        controller->preBoxType = curBoxType;
        curBoxType = boxType;
        ApplyTop();
    }
    controller->Show();
}

void ModuleManager::HideModule(UISceneModuleType boxType) {
    if (boxType == M::PropertyDisplay) {
        // The bar's own Hide may pop itself like any module: that call lands here
        // again and must not hide it a second time.
        if (hidingOverlay_) return;
        hidingOverlay_ = true;
        if (UIBoxBase* bar = Controller(boxType)) bar->Hide();
        hidingOverlay_ = false;
    } else if (UIBoxBase* controller = Controller(boxType)) {
        // This only pops the stack and does not call the controller's Hide. With GamePause opened
        // over GamePlayerUI and Shop over that, hiding Shop makes GamePause the top again.
        curBoxType = controller->preBoxType;
    }
    ApplyTop();
}

void ModuleManager::AndroidBackOnClick() {
    if (UIBoxBase* controller = Controller(curBoxType)) controller->Back();
}

void ModuleManager::ListenBackKey() {
    PublicSceneObject* shared = PublicSceneObject::Instance();
    // Earlier back key handlers are removed first, so one press is not also handled by a previous
    // scene's manager.
    shared->ClearAndroidBackKeyEvent();
    backListener_ = shared->AddAndroidBackKeyEvent([this] { AndroidBackOnClick(); });
}

void ModuleManager::FirstStart(SceneType scene) {
    if (!GlobalConst::FirstIn) return;
    // The flag drops before the work starts, so later calls return at once and the platform object
    // and first page setup are not repeated.
    GlobalConst::FirstIn = false;
    if (Prefabs::Exists("UIScene/PlatformSetting")) {
        if (GameObject* platform = Prefabs::Instantiate("UIScene/PlatformSetting")) platform->SetActive(true);
    } else {
        Log::Info("UI", "no UIScene/PlatformSetting yet: the platform settings object is skipped");
    }
    LoadingPage* page = LoadingPage::Instance ? LoadingPage::Instance : LoadingPage::Create();
    GlobalConst::SceneName = scene;
    page->InitScene();
}

void ModuleManager::StartCreation(UISceneModuleType startType, std::vector<Step> steps, bool uiReadyAtEnd) {
    // The pool has to be found before the coroutine starts, because the mask and the modules are
    // spawned from it. If it is missing, CreateUIBox returns null for each of them, but the
    // coroutine still reaches its end and sets the ready flags.
    spUIModules = PoolManager::Get(kPool);
    if (!spUIModules) Log::Error("UI", std::string("no pool named ") + kPool + ": every module is skipped");
    if (EventLayerController* layers = EventLayerController::Instance) layers->Init();
    // A creation still running is stopped, so two coroutines never build modules side by side.
    StopCoroutine("IECreateModules");
    StartCoroutine("IECreateModules", IECreateModules(startType, std::move(steps), uiReadyAtEnd));
}

void ModuleManager::CreateMask() {
    Transform* mask = CreateUIBox(kMask, transform());
    TranslucentUIMaskManager* manager = mask ? mask->gameObject()->GetComponent<TranslucentUIMaskManager>() : nullptr;
    // A missing mask is only logged, and module creation goes on without it.
    if (!manager) {
        Log::Warning("UI", std::string("module ") + kMask + " skipped: no layout with its controller in " + kPool);
        return;
    }
    tranUIMask = mask;
    manager->Init();
}

void ModuleManager::CreateModule(const Entry& entry) {
    const std::string name = EnumName(entry.type);
    Transform* parent = CanvasOf(entry.canvas);
    // True means the subclass has dealt with this type, even if it could not build it, so the
    // normal path must not try again.
    if (CreateSpecial(entry.type, parent)) return;
    Transform* box = CreateUIBox(name, parent);
    UIBoxBase* controller = box ? box->gameObject()->GetComponent<UIBoxBase>() : nullptr;
    // A displayOnly entry may lack a controller. It is then found by Module but not by Controller,
    // so ShowModule treats it as having no screen here.
    if (!box || (!controller && !entry.displayOnly)) {
        Log::Warning("UI", "module " + name + " skipped: " + (box ? "its layout has no controller" : "no layout in ") +
                               (box ? "" : kPool));
        // A box without the controller it needs goes back to the pool instead of staying unused
        // under the canvas.
        if (box) spUIModules->Despawn(box);
        skipped_.push_back(entry.type);
        return;
    }
    modules_[entry.type] = box;
    if (!controller) return;
    controllers_[entry.type] = controller;
    // The manager and type are set before Init, so the controller can already use them there.
    controller->manager = this;
    controller->moduleType = entry.type;
    controller->Init();
}

Coroutine ModuleManager::IECreateModules(UISceneModuleType startType, std::vector<Step> steps, bool uiReadyAtEnd) {
    curBoxType = startType;
    CreateMask();
    // The waits spread the building over frames: entries of one step share a frame, and the next
    // step waits for the following one.
    co_await WaitForEndOfFrame();
    for (const Step& step : steps) {
        for (const Entry& entry : step.modules) CreateModule(entry);
        // A step marked readyAfter reports the scene ready early, while the remaining steps are
        // still being built behind it.
        if (step.readyAfter) GlobalConst::IsReady = GlobalConst::IsUIReady = true;
        co_await WaitForEndOfFrame();
    }
    if (uiReadyAtEnd) GlobalConst::IsUIReady = true;
    // Set last, so created_ means that every step has been tried, not that every module exists;
    // failures are listed in skipped_.
    created_ = true;
}
