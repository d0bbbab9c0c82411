#pragma once
// The game's two working scenes, registered with the engine by name: "GameScene"
// builds a race (road, cars, referee, missions, camera, race UI) from the
// profile's game mode and selected level; "UIScene" the menus (for now the
// interim menu that leads back into races).
#include <functional>

namespace RaceScenes {
// The player's car gets the autoplay driver in races built from now on.
inline bool autoplay = false;
// Races built from now on carry their looks: road, scenery, kart and robot
// models, effects, the overlays and blur of the race camera. Off, a race is
// rules only (headless runs, most tests).
inline bool withLooks = false;
// Builds a scene's UI (the UI root, its cameras, the module manager and the
// stand-ins it falls back on); the ui layer installs it. Unset (race-only
// tests and tools) the scenes get the bare input layers and the stand-ins.
// The session owner resets it.
inline std::function<void(bool raceScene)> buildSceneUI;

// Registers both scenes with the SceneManager.
void Register();
void BuildGameScene();
void BuildUIScene();
}  // namespace RaceScenes
