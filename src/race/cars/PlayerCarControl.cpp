/*
 * Follows the player's car through the race. Init finds the components, starts the car and resets
 * the lap counter. Each physics step compares the car's lap with the last one handled, each frame
 * turns the input into CarMove's steering flags, and GetPathPercent works out the progress on
 * request from CarManager's mode and path length.
 */
#include "race/cars/PlayerCarControl.h"

#include "audio/AudioManger.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "props/PropControl.h"
#include "race/cars/AutoplayDriver.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"
#include "race/road/RoadPathManager.h"

void PlayerCarControl::Init() {
    Instance = this;
    carMove = GetComponent<CarMove>();
    propCon = GetComponent<PropControl>();
    carParticleCon = GetComponent<CarParticleControl>();
    if (carParticleCon) carParticleCon->Init();
    if (carMove) carMove->StartRun();
    preCircleCount = 1;
}

void PlayerCarControl::FixedUpdate() {
    if (!carMove || !GameData::IsRunning()) return;
    // The counter starts at 1, so the first lap is not announced and a later one is handled once.
    if (carMove->circleCount <= preCircleCount) return;
    preCircleCount = carMove->circleCount;
    CarManager* referee = CarManager::Instance;
    // The lap is already stored here, so endless races count laps without announcing them.
    if (!referee || referee->gameLevelModel == GameLevelModel::WuJing) return;
    if (referee->gameLevelModel == GameLevelModel::Weedout) {
        if (RaceHooks::showCircleCount) RaceHooks::showCircleCount(preCircleCount);
        return;
    }
    // In a race of 3 laps, laps 2 and 3 are shown, 3 with the LastLap sound, and a count of 4 is
    // ignored.
    if (preCircleCount > referee->circleCount) return;
    if (RaceHooks::showCircleCount) RaceHooks::showCircleCount(preCircleCount);
    // Announced on entering the final lap.
    if (preCircleCount == referee->circleCount && referee->circleCount > 1)
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::LastLap);
}

void PlayerCarControl::Update() {
    if (!steerByKeys || !carMove || GetComponent<AutoplayDriver>()) return;
    // Arrows, A/D, a gamepad's D-pad (mapped to the arrows) or its stick.
    const float stick = Input::GetAxis("Horizontal");
    // Both flags are rewritten each frame, so letting go of a key ends the turn.
    carMove->isTurnLeft = Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A) || stick < -kStickDeadZone;
    carMove->isTurnRight =
        Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D) || stick > kStickDeadZone;
}

float PlayerCarControl::GetPathPercent() const {
    CarManager* referee = CarManager::Instance;
    if (!carMove || !referee || referee->totalPathLen <= 0) return 0;
    if (referee->gameLevelModel == GameLevelModel::Weedout) return -1;
    if (referee->gameLevelModel == GameLevelModel::WuJing) {
        const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0;
        // Finished laps are taken off both distances: with pathLen 1000, lap 3, totalPathLen 3000
        // and moveLen 2250, the result is 250 / 1000 = 0.25.
        const float done = pathLen * static_cast<float>(carMove->circleCount - 1);
        const float span = referee->totalPathLen - done;
        return span > 0 ? (carMove->moveLen - done) / span : 0;
    }
    return carMove->moveLen / referee->totalPathLen;
}
