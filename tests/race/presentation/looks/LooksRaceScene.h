#pragma once
// A race scene put together from the shipped content and the generated looks:
// the road builder on a shipped road (it loads "Road/..." and "Environment/..."),
// five racing cars on a start grid, a few traffic cars, and a chase camera
// placed as the race camera sits behind the player. Used by the look tests and
// the offscreen screenshots. It runs in a GameSession of its own (shipped
// resources, looks registered, a private data folder): the world, the templates
// and every race hook are gone again when the scene is.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/scenes/GameSession.h"

class Camera;
class GameData;
class RoadPathManager;

struct LooksRaceScene {
    LooksRaceScene();

    GameSession session;
    RoadPathManager* road = nullptr;
    GameData* data = nullptr;
    std::vector<RaceLooks::RacingCar> racers;  // player first
    std::vector<CarMove*> traffic;
    Camera* camera = nullptr;

    // Builds everything; the race is left paused unless `running`.
    void Build(int roadId, const std::string& roadModel, const std::string& scene, bool running = false);
    // Puts the camera behind the player as the race camera follows it
    // (distance 10 back, 8.5 up, pitched 20 degrees).
    void PlaceChaseCamera(float distance = 10, float height = 8.5f, float pitch = 20);
};
