#pragma once
// Builds the UI of the two working scenes and installs that builder into the
// race layer's scene set-up (RaceScenes::buildSceneUI). Every scene gets one
// "UI Root": the toolkit root with the UI camera (every layer but the dialog
// ones, depth 0) and "DialogCamera1" (the dialog and guide layers, depth 1),
// the input-layer controller driven by them, the pool "UIModulesPool" filled
// with every module layout that exists, the shared scene object, and the
// scene's module manager (GameUIManager in the race, UIManager and BGManager
// in the menus) running its creation sequence. The interim stand-in of the
// scene (RaceUISeam, MenuSceneSeam) rides along: the manager forwards to it
// the types that have no module yet.
#include <functional>

class GameObject;
class ModuleManager;

namespace SceneUI {
constexpr int kUILayer = 5;
// Layers drawn by "DialogCamera1": the four dialog layers and the guide's.
constexpr int kDialogLayers = (1 << 11) | (1 << 12) | (1 << 13) | (1 << 14) | (1 << 17);

// Sets RaceScenes::buildSceneUI and registers the ui layer's statics with the
// session's resets. Call after the GameSession is made (its resets unset the
// builder); the component and layout types must be registered already
// (UIModuleTypes, WidgetTypes and the screens' RegisterAll).
void Install();
// The scene's UI, as the scene builders call it.
void Build(bool raceScene);
// The module manager of the scene built last, or null.
ModuleManager* CurrentManager();
// Called at the end of every Build with the new UI root (tools: the module preview).
inline std::function<void(GameObject* root, ModuleManager* manager)> onBuilt;
}  // namespace SceneUI
