#include "race/flow/CarManager.h"

#include <algorithm>
#include <cmath>

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/WuJingScenepathData.h"
#include "foundation/IDTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Animator.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/flow/MissionBoard.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/scenes/RaceHooks.h"
#include "race/road/RoadPathManager.h"

void CarManager::Start() {
    characterPool = PoolManager::Get("CharactersPool");
    if (!isTest) {
        PlayerData& profile = PlayerData::Instance();
        playerCarID = profile.GetSelectedModel();
        if (profile.IsWuJinGameMode()) {
            gameLevelModel = GameLevelModel::WuJing;
            curLevel = 0;
            SetWujinOpponentIDList();
        } else {
            curLevel = profile.GetSelectedLevel();
            gameLevelModel = GameLevelData::Instance().GetGameLevelModelValue(curLevel);
            opponnetCarIDList =
                GameLevelData::Instance().GetOpponentList(curLevel).value_or(std::vector<int>{});
            aheadSpeedDownDis = LevelData::Instance().GetAheadDis(curLevel);
            lastSpeedUpDis = LevelData::Instance().GetLastDis(curLevel);
        }
    }
    InitCarModel();
    InitGameModel();
}

void CarManager::SetWujinOpponentIDList() {
    const int level = IDTool::GetModelLevel(playerCarID);
    opponnetCarIDList.clear();
    for (int type = 1; type <= 5; ++type) opponnetCarIDList.push_back(type * 100 + level);
}

Transform* CarManager::SpawnModel(const std::string& prefabName, Transform* parent, Vector3 scale) {
    Transform* model = nullptr;
    if (characterPool && characterPool->HasTemplate(prefabName))
        model = characterPool->Spawn(prefabName, parent);
    // Until the character models ship, an empty node stands in for the looks so
    // that the form switch still has two objects to swap.
    if (!model) model = GameObject::Create(prefabName.empty() ? "CarModel" : prefabName, parent)->transform();
    model->SetLocalPosition(carBackOffset);
    model->SetLocalRotation(Quaternion::identity());
    model->SetLocalScale(scale);
    return model;
}

void CarManager::InitCarModel() {
    carMoveList.clear();
    propConList.clear();
    carModelList.clear();
    mechaModelList.clear();
    auto& models = ModelData::Instance();
    auto wire = [&](Transform* slot, int id, bool player) -> CarMove* {
        CarMove* car = slot->gameObject()->GetComponent<CarMove>();
        if (!car) {
            Log::Error("Race", "car slot '" + slot->gameObject()->name() + "' carries no CarMove");
            return nullptr;
        }
        const int row = ModelData::GetValidId(id);
        Transform* carModel = SpawnModel(models.GetPrefabName(row), slot, carScale);
        car->isPlayer = player;
        car->SetDataById(id);
        car->carTransform = carModel;
        Transform* mecha = SpawnModel(models.GetMechaPrefabName(row), slot, Vector3{1, 1, 1});
        // The kart's wheels turn with this car; its animations sit it down.
        for (PlayerWheelsRotation* w :
             carModel->gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true))
            w->runCar = car;
        if (carModel->gameObject()->GetComponent<Animator>()) {
            auto* anim = carModel->gameObject()->GetComponent<AnimatorManager>();
            if (!anim) anim = carModel->gameObject()->AddComponent<AnimatorManager>();
            anim->Init();
            anim->Setting();
            car->animManager = anim;
        }
        if (mecha->gameObject()->GetComponent<Animator>()) {
            auto* mechaAnim = mecha->gameObject()->GetComponent<MechaAnimatorManager>();
            if (!mechaAnim) mechaAnim = mecha->gameObject()->AddComponent<MechaAnimatorManager>();
            mechaAnim->Init();
            car->mechaAnimManager = mechaAnim;
        }
        mecha->gameObject()->SetActive(false);
        carMoveList.push_back(car);
        propConList.push_back(car->GetComponent<PropControl>());
        carModelList.push_back(carModel);
        mechaModelList.push_back(mecha);
        return car;
    };

    if (!playerCarTrans) {
        Log::Error("Race", "the racer manager has no player car object");
        return;
    }
    playerCarTrans->SetLocalScale(Vector3{1, 1, 1});
    if (wire(playerCarTrans, playerCarID, true))
        if (auto* control = playerCarTrans->gameObject()->GetComponent<PlayerCarControl>()) control->Init();

    for (Transform* slot : opponentCarTrans)
        if (slot) slot->gameObject()->SetActive(false);
    const int playerType = IDTool::GetModelType(playerCarID);
    size_t nextSlot = 0;
    for (int id : opponnetCarIDList) {
        if (IDTool::GetModelType(id) == playerType) continue;
        const size_t slotIndex = gameLevelModel == GameLevelModel::DualMeet ? 2 : nextSlot++;
        if (slotIndex >= opponentCarTrans.size()) {
            Log::Warning("Race",
                         "more opponents than car slots; opponent " + std::to_string(id) + " is left out");
            break;
        }
        Transform* slot = opponentCarTrans[slotIndex];
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->SetLocalScale(Vector3{1, 1, 1});
        if (auto* car = slot->gameObject()->GetComponent<CarMove>()) car->xOffset = kSlotOffsets[slotIndex];
        if (wire(slot, id, false))
            if (auto* control = slot->gameObject()->GetComponent<OpponenetCarControl>()) control->Init();
        if (gameLevelModel == GameLevelModel::DualMeet) break;
    }
}

int CarManager::endlessSegment() const {
    RoadPathManager* road = RoadPathManager::Instance;
    return road && road->wujinPathId > 0 ? road->wujinPathId : 1;
}

void CarManager::InitGameModel() {
    playerCar = PlayerCarControl::Instance ? PlayerCarControl::Instance->carMove
                                           : (carMoveList.empty() ? nullptr : carMoveList.front());
    // The endless mode has no laps to read; its row 0 exists only for old data.
    if (gameLevelModel != GameLevelModel::WuJing)
        circleCount = GameLevelData::Instance().GetCircleCount(curLevel);
    int useTime =
        gameLevelModel == GameLevelModel::WuJing ? 0 : GameLevelData::Instance().GetUseTime(curLevel);
    if (isTestSelfLocalLevelData) {
        if (int laps = SelfLocalGameLevelData::Instance().GetCircleCount(curLevel); laps > 0)
            circleCount = laps;
        if (int limit = SelfLocalGameLevelData::Instance().GetUseTime(curLevel); limit > 0) useTime = limit;
    }
    const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0;
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
        case GameLevelModel::DualMeet:
            totalPathLen = pathLen * static_cast<float>(circleCount);
            rankTempList = carMoveList;
            rankFinalList.clear();
            break;
        case GameLevelModel::Weedout:
            weedoutTime = static_cast<float>(useTime);
            weedoutCircleCount = 1;
            totalUseTime = weedoutTime;
            weedoutCarList = carMoveList;
            // The cars still finish somewhere: far beyond any elimination race.
            totalPathLen = pathLen * static_cast<float>(circleCount);
            break;
        case GameLevelModel::LimitTime:
            totalUseTime = static_cast<float>(useTime);
            totalPathLen = pathLen * static_cast<float>(circleCount);
            break;
        case GameLevelModel::WuJing:
            totalUseTime = WuJingScenepathData::Instance().GetInitTime(endlessSegment());
            totalPathLen = pathLen;
            break;
    }
    isStart = true;
}

void CarManager::FixedUpdate() {
    if (!GameData::IsRunning()) return;
    const float step = Time::fixedDeltaTime();
    UpdateSpeedUps(step);
    if (!isStart || isFinish) return;
    RefereeStep(step);
}

void CarManager::RefereeStep(float step) {
    if (!playerCar) return;
    playerUseTime += step;
    ++raceSteps;
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
            CheckRank(false);
            break;
        case GameLevelModel::DualMeet:
            CheckRank(true);
            break;
        case GameLevelModel::Weedout:
            CheckWeedout();
            break;
        case GameLevelModel::LimitTime:
            CheckLimitTime();
            break;
        case GameLevelModel::WuJing:
            CheckWuJing();
            break;
    }
    // The position the race display and the rank mission follow (the setter
    // ignores it once the race is won).
    if (GameData* data = GameData::Instance; data && !isFinish && finalRank == 0) {
        int rank = GetPlayerRank();
        if (rank != data->rank()) data->SetRank(rank);
    }
    UpdateOpponentTips();
    UpdateOpponentCarSpeedChange();
}

namespace {
void Finish(bool isWin) {
    if (GameController* controller = GameController::Instance) controller->FinishGame(isWin);
}
void Dead() {
    if (GameController* controller = GameController::Instance) controller->Dead();
}
}  // namespace

void CarManager::CheckRank(bool dualMeet) {
    for (size_t i = 0; i < rankTempList.size();) {
        CarMove* car = rankTempList[i];
        if (car->moveLen < totalPathLen) {
            ++i;
            continue;
        }
        rankFinalList.push_back(car);
        rankTempList.erase(rankTempList.begin() + static_cast<std::ptrdiff_t>(i));
        if (car == playerCar) {
            const int minRank = MissionBoard::Instance ? MissionBoard::Instance->minRank : 5;
            Finish(dualMeet ? rankFinalList.size() < 2 : static_cast<int>(rankFinalList.size()) <= minRank);
        }
    }
    if (rankTempList.empty()) isFinish = true;
}

void CarManager::CheckWeedout() {
    if (playerUseTime < totalUseTime) return;
    totalUseTime += weedoutTime;
    weedoutCircleCount += 1;
    if (weedoutCarList.empty()) return;
    CarMove* last = weedoutCarList.front();
    for (CarMove* car : weedoutCarList)
        if (car->moveLen < last->moveLen) last = car;  // strict: the earlier car on a tie
    if (last == playerCar) {
        isFinish = true;
        Finish(weedoutCarList.size() < 4);
        return;
    }
    last->gameObject()->SetActive(false);
    if (RaceHooks::showWeedOut) RaceHooks::showWeedOut(last->carId);
    std::erase(weedoutCarList, last);
    if (weedoutCarList.size() <= 1) {
        isFinish = true;
        Finish(true);
    }
}

void CarManager::CheckLimitTime() {
    if (playerCar->moveLen >= totalPathLen) {
        isFinish = true;
        Finish(true);
    } else if (playerUseTime > totalUseTime) {
        isFinish = true;
        Dead();
    }
}

void CarManager::CheckWuJing() {
    if (playerCar->moveLen >= totalPathLen) {
        const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0;
        auto& segments = WuJingScenepathData::Instance();
        const int id = endlessSegment();
        totalPathLen += pathLen;
        totalUseTime = std::max(segments.GetInitTime(id) -
                                    segments.GetReduceTime(id) * static_cast<float>(wujinCircleCount),
                                segments.GetMinTime(id)) +
                       playerUseTime;
        wujinCircleCount += 1;
    } else if (playerUseTime > totalUseTime) {
        isFinish = true;
        Dead();
    }
}

void CarManager::SetFinalRank() {
    finalRank = GetPlayerRank();
    if (GameData* data = GameData::Instance) data->SetRank(finalRank);
}

void CarManager::Reborn() {
    isFinish = false;
    totalUseTime += 20;
    if (playerCar) {
        float seconds = GameData::Instance ? GameData::Instance->SpeedUpTime : 0;
        StartSpeedUp(playerCar->propCon, seconds);
    }
    if (RaceHooks::flashPropButtons) RaceHooks::flashPropButtons();
}

void CarManager::StartSpeedUp(PropControl* prop, float seconds) {
    if (!prop) return;
    if (RaceHooks::startSpeedUp) {
        RaceHooks::startSpeedUp(prop, seconds);
        return;
    }
    // Until the prop controller times its own states, the speed state is kept
    // here: the top speed rises at once and the rivals are stunned, as a used
    // speed-up does.
    prop->speedUpTime = seconds;
    if (prop->isSpeedUp) return;
    prop->isSpeedUp = true;
    interimSpeedUps_.push_back(prop);
    if (CarMove* car = prop->carMove) {
        ShowSpeedUp(car, true);
        car->speed = car->SetMaxSpeed();
        const float stun = GameData::Instance ? GameData::Instance->SpeedUpLightingVertigoTime : 0;
        for (CarMove* other : carMoveList)
            if (other != car && other->gameObject()->activeInHierarchy()) other->CarLighting(stun);
        if (car->isPlayer)
            if (GameData* data = GameData::Instance) data->SetSpeeedUpCount(data->speeedUpCount() + 1);
    }
}

void CarManager::UpdateSpeedUps(float step) {
    for (size_t i = 0; i < interimSpeedUps_.size();) {
        PropControl* prop = interimSpeedUps_[i];
        prop->speedUpTime -= step;
        if (prop->speedUpTime > 0) {
            ++i;
            continue;
        }
        prop->isSpeedUp = false;
        if (prop->carMove) {
            prop->carMove->SetMaxSpeed();
            ShowSpeedUp(prop->carMove, false);
        }
        interimSpeedUps_.erase(interimSpeedUps_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CarManager::UpdateOpponentCarSpeedChange() {
    if (++changeSpeedCal < 40) return;
    changeSpeedCal = 0;
    if (carMoveList.empty()) return;
    const CarMove* player = carMoveList.front();
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        CarMove* car = carMoveList[i];
        const float gap = car->moveLen - player->moveLen;
        if (gap > aheadSpeedDownDis) {
            // Never below standing still: a stopped player must not send the
            // leader backwards along the road.
            car->maxSpeed = std::max(player->speed - speedUpChangeValue, 0.0f);
        } else if (-gap > lastSpeedUpDis) {
            car->maxSpeed = player->speed + speedDownChangeValue;
        } else {
            const PropControl* prop = car->propCon;
            bool boosted =
                prop && (prop->isSpeedUp || prop->isMushroom || prop->isShapeShift || prop->isSpeedAdd);
            if (!boosted) car->maxSpeed = car->origMaxSpeed;
        }
    }
}

void CarManager::UpdateOpponentTips() {
    if (carMoveList.empty()) return;
    const CarMove* player = carMoveList.front();
    const CarMove* nearest = nullptr;
    float best = 0;
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        const CarMove* car = carMoveList[i];
        if (!car->gameObject()->activeInHierarchy() || car->moveLen >= player->moveLen) continue;
        float gap = player->moveLen - car->moveLen;
        if (!nearest || gap < best) {
            nearest = car;
            best = gap;
        }
    }
    if (nearest && best > 5 && best < tipsMinDistance) {
        float lateral = (player->xOffset - nearest->xOffset) / nearest->maxXOffset + 0.5f;
        if (RaceHooks::showOpponentTip) RaceHooks::showOpponentTip(nearest->carId, lateral, best);
    } else if (RaceHooks::hideOpponentTip) {
        RaceHooks::hideOpponentTip();
    }
}

int CarManager::GetPlayerRank() const {
    if (carMoveList.empty()) return 1;
    const float mine = carMoveList.front()->moveLen;
    int ahead = 0;
    for (const CarMove* car : carMoveList)
        if (car->moveLen > mine) ++ahead;
    return 1 + ahead;
}

std::vector<CarMove*>& CarManager::GetPreCarList(const CarMove* car, int preCount) {
    targetCarList.clear();
    sortCarList = GetCarMoveSortList();
    for (CarMove* other : sortCarList) {
        if (static_cast<int>(targetCarList.size()) >= preCount) break;
        if (other != car && other->moveLen > car->moveLen) targetCarList.push_back(other);
    }
    return targetCarList;
}

CarMove* CarManager::GetNearestCar(const CarMove* car) {
    CarMove* nearest = nullptr;
    float best = 0;
    for (CarMove* other : carMoveList) {
        if (other == car) continue;
        float gap = std::fabs(other->moveLen - car->moveLen);
        if (!nearest || gap < best) {
            nearest = other;
            best = gap;
        }
    }
    return nearest;
}

bool CarManager::CompareList(const CarMove* x, const CarMove* y) {
    return x->moveLen < y->moveLen;
}

std::vector<CarMove*> CarManager::GetCarMoveSortList() const {
    std::vector<CarMove*> sorted = carMoveList;
    std::stable_sort(sorted.begin(), sorted.end(), CompareList);
    return sorted;
}

void CarManager::ShowSpeedUp(CarMove* car, bool on) {
    if (car->isPlayer) {
        if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->SetSpeedUp(on);
        if (CameraEffect* blur = CameraEffect::Instance) on ? blur->StartEffect() : blur->StopEffect();
    }
    if (CarParticleControl* fx = car->carParticleCon) {
        if (on)
            fx->PlayParticle(CarParticleType::SpeedUp, false, 0);
        else
            fx->StopParticle(CarParticleType::SpeedUp);
    }
    if (AnimatorManager* anim = car->animManager) on ? anim->SpeedUp() : anim->SpeedUpBack();
}

size_t CarManager::IndexOf(const CarMove* car) const {
    auto it = std::find(carMoveList.begin(), carMoveList.end(), car);
    return static_cast<size_t>(it - carMoveList.begin());
}

void CarManager::StartShapeShift(PropControl* prop, float seconds) {
    if (!prop || !prop->carMove) return;
    prop->shapeShftTime = seconds;
    if (prop->isShapeShift) return;
    const size_t i = IndexOf(prop->carMove);
    if (i >= mechaModelList.size() || !mechaModelList[i] || !carModelList[i]) {
        Log::Error("Race", "no robot model for car " + prop->carMove->gameObject()->name());
        return;
    }
    StartCoroutine("ShapeShift" + std::to_string(i), IEShapeShift(prop, i));
}

Coroutine CarManager::IEShapeShift(PropControl* prop, size_t index) {
    CarMove* car = prop->carMove;
    const bool player = car->isPlayer;
    Transform* kart = carModelList[index];
    Transform* mecha = mechaModelList[index];
    mecha->gameObject()->SetActive(true);
    kart->gameObject()->SetActive(false);
    if (MechaAnimatorManager* anim = car->mechaAnimManager) {
        anim->Init();
        anim->Open();
    }
    prop->isShapeShift = true;
    car->speed = car->origMaxSpeed;
    car->SetMaxSpeed();
    CarParticleControl* fx = car->carParticleCon;
    Invoke("ShapeShiftOpen" + std::to_string(index), 0.8f, [fx, player] {
        if (fx) {
            fx->PlayParticle(CarParticleType::ShapeSpeedUp, false, 0);
            fx->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
        }
        if (CarCameraFollow* camera = CarCameraFollow::Instance; camera && player) {
            camera->SetChangeBig(true);
            camera->ActiveShake(0.5f, 1.0f);
        }
    });
    while (prop->shapeShftTime > 0) {
        co_await NextFrame();
        if (!GameData::Instance || !GameData::Instance->IsPause()) prop->shapeShftTime -= Time::deltaTime();
    }
    // Back to the car: the robot's last blow, then the kart returns.
    const int type = IDTool::GetModelType(car->carId);
    if (fx && (type == 1 || type == 4 || type == 5)) fx->PlayParticle(CarParticleType::Attack, true, 3.0f);
    if (fx && type == 3) fx->PlayParticle(CarParticleType::AttackNolu, true, 3.0f);
    if (MechaAnimatorManager* anim = car->mechaAnimManager) anim->Attack();
    co_await WaitForSeconds(type == 1 || type == 3 || type == 4 ? 1.8f : 1.0f);
    if (fx) {
        fx->StopParticle(CarParticleType::ShapeSpeedUp);
        fx->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
    }
    if (CarCameraFollow* camera = CarCameraFollow::Instance; camera && player) {
        camera->SetChangeBig(false);
        camera->ActiveShake(0.5f, 1.0f);
    }
    prop->isShapeShift = false;
    mecha->gameObject()->SetActive(false);
    kart->gameObject()->SetActive(true);
    if (AnimatorManager* anim = car->animManager) anim->Setting();
    car->SetMaxSpeed();
}
