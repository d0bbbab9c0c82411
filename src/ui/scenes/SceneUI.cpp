#include "ui/scenes/SceneUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/pools/SpawnPool.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/GameSession.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"
#include "race/scenes/UITouchCamera.h"
#include "ui/modules/BGManager.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIManager.h"
#include "ui/modules/UIModuleGlobals.h"
#include "ui/modules/UIModuleTypes.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ParticleController.h"
#include "ui/widgets/SceneParticleController.h"
#include "ui/widgets/ShowLabel.h"

namespace {
using M = UISceneModuleType;

Ref<ModuleManager> g_manager;

GameObject* Node(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(SceneUI::kUILayer);
    return go;
}

// The four canvases the modules are parented to, in drawing order.
void AddCanvases(ModuleManager* manager, Transform* root) {
    manager->UICanvas = Node("UICanvas", root)->transform();
    manager->FirstCanvas = Node("FirstCanvas", root)->transform();
    manager->SecondCanvas = Node("SecondCanvas", root)->transform();
    manager->ThirdCanvas = Node("ThirdCanvas", root)->transform();
}

// The manager takes the flow's show requests; types without a module still
// reach the stand-in.
template <class Seam>
void Route(ModuleManager* manager, Seam* seam) {
    manager->fallbackShow = [seam = Ref<Seam>(seam)](M type) {
        Seam* s = seam.get();
        return s && s->ShowModule(type);
    };
    RaceHooks::showModule = [m = Ref<ModuleManager>(manager)](M type) {
        if (ModuleManager* mm = m.get()) mm->ShowModule(type);
    };
}
}  // namespace

namespace SceneUI {
void Install() {
    RaceScenes::buildSceneUI = Build;
    GameSession::AddResetHook("ui.modules", [] {
        UIModuleGlobals::Reset();
        g_manager.reset();
        onBuilt = nullptr;
    });
    GameSession::AddResetHook("ui.widgets", [] {
        SceneParticleController::Instance = nullptr;
        ParticleController::Instance = nullptr;
        BreathingEffect::allowed = nullptr;
        ShowLabel::returnToPool = nullptr;
    });
}

ModuleManager* CurrentManager() {
    return g_manager.get();
}

void Build(bool raceScene) {
    GameObject* ui = Node("UI Root", nullptr);
    ui->AddComponent<UIRoot>();
    auto* camera = ui->AddComponent<UICamera>();
    camera->depth = 0;
    camera->SetCullingMask(~kDialogLayers);
    ui->AddComponent<UITouchCamera>();
    GameObject* dialogObject = Node("DialogCamera1", ui->transform());
    auto* dialog = dialogObject->AddComponent<UICamera>();
    dialog->depth = 1;
    dialog->SetCullingMask(kDialogLayers);
    dialogObject->AddComponent<UITouchCamera>();
    auto* layers = ui->AddComponent<EventLayerController>();
    layers->Init();

    // The shared object lives from the first scene on; the cursor follows the UI camera's mask.
    PublicSceneObject* shared = PublicSceneObject::Instance();
    shared->ChangeScene();
    // The shared object's cursor grid answers the keys in the game's scenes; the
    // toolkit's own navigator would focus and click a second button on the same keys.
    if (UISystem* toolkit = UISystem::Get()) toolkit->focus().keysEnabled = false;
    shared->focusPoint.inRaceScene = raceScene;
    shared->FollowCamera(camera);

    UIModuleTypes::FillModulesPool(PoolManager::Create("UIModulesPool", ui->transform()));

    ModuleManager* manager = nullptr;
    if (raceScene) {
        // The race's scene effects (sparks, blasts, coin flashes) play from
        // "SceneParticlePool", which the race's looks filled; a race without
        // looks has an empty pool and shows none.
        auto* effects =
            GameObject::Create("SceneParticleController")->AddComponent<SceneParticleController>();
        RaceHooks::playSceneParticle = [player = Ref<SceneParticleController>(effects)](
                                           const std::string& name, Vector3 at, Transform* parent,
                                           float delay) {
            if (SceneParticleController* p = player.get()) p->PlayParticle(name, at, parent, delay);
        };
        auto* seam = ui->AddComponent<RaceUISeam>();
        auto* race = Node("GameUIManager", ui->transform())->AddComponent<GameUIManager>();
        AddCanvases(race, ui->transform());
        Route(race, seam);
        race->Init();  // the race flow's set-up starts it with the scene
        manager = race;
    } else {
        Node("BGManager", ui->transform())->AddComponent<BGManager>();
        // The manager first: its Start takes the run's first-start objects.
        auto* menu = Node("UIManager", ui->transform())->AddComponent<UIManager>();
        AddCanvases(menu, ui->transform());
        auto* seam = ui->AddComponent<MenuSceneSeam>();
        Route(menu, seam);
        manager = menu;  // starts its sequence in its Start
        // The arrival opens only screens this scene has built.
        LoadingPage::hasScreen = [m = Ref<ModuleManager>(menu)](M type) {
            ModuleManager* mm = m.get();
            return !mm || mm->Controller(type) != nullptr;
        };
    }
    g_manager = manager;
    if (onBuilt) onBuilt(ui, manager);
}
}  // namespace SceneUI
