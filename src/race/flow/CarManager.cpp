/*
 * Builds the roster of a race and answers questions about who is ahead or near. Start picks the
 * racers from the profile and the level tables, InitCarModel wires each into a car slot, and only
 * then is the referee's game mode set up, since it judges this roster. WireRacer fills several
 * parallel lists together, so one index means the same racer in each. After that FixedUpdate
 * passes race steps to the referee, while the queries compare racers by moveLen alone.
 */
#include "race/flow/CarManager.h"

#include <algorithm>
#include <cmath>

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "audio/AudioManger.h"
#include "audio/SoundName.h"
#include "foundation/EnumNames.h"
#include "foundation/IDTool.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Animator.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "props/PropType.h"
#include "race/cars/CarMove.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/flow/GameData.h"
#include "race/flow/RaceWiring.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/scenes/RaceHooks.h"

// In a test the ids, level and mode already set on the manager are kept, and only the profile and
// table reads are skipped; the cars are wired either way.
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
            // A level with no opponent list gives an empty one, so the player drives alone instead
            // of the set-up failing.
            opponnetCarIDList =
                GameLevelData::Instance().GetOpponentList(curLevel).value_or(std::vector<int>{});
            aheadSpeedDownDis = LevelData::Instance().GetAheadDis(curLevel);
            lastSpeedUpDis = LevelData::Instance().GetLastDis(curLevel);
        }
    }
    InitCarModel();
    InitGameModel();
    // The sounds the racers' steps play are decoded before the race: a first
    // play must not read a file in the middle of a step.
    if (AudioManger::Instance())
        for (SoundName sound : {SoundName::LastLap, SoundName::CarCrash, SoundName::CarCrashFly,
                                SoundName::Drifting, SoundName::Stun})
            AudioSystem::Preload(EnumName(sound));
}

// The referee's clock stands still while the race is paused, before it has started and once it is
// finished.
void CarManager::FixedUpdate() {
    if (!GameData::IsRunning()) return;
    const float step = Time::fixedDeltaTime();
    if (!isStart || isFinish) return;
    RefereeStep(step);
}

void CarManager::Reborn() {
    RaceReferee::Reborn();
    // The revive's free speed-up is a speed-up prop used at once.
    if (playerCar && playerCar->propCon) playerCar->propCon->UsePropByType(PropType::SpeedUp);
    if (RaceHooks::flashPropButtons) RaceHooks::flashPropButtons();
}

// Endless rivals match the player's level, one id for each of five types: level 3 gives 103, 203,
// 303, 403 and 503. InitCarModel later skips the player's own type, which leaves four ids for the
// four slots when that type is among the five.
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

// Gives one slot its car and robot models and enters it on the roster. A slot without CarMove
// returns null before any list is touched, so the parallel lists cannot fall out of step.
CarMove* CarManager::WireRacer(Transform* slot, int id, bool player) {
    CarMove* car = slot->gameObject()->GetComponent<CarMove>();
    if (!RaceWiring::Require(car, "the car movement (CarMove) of car slot '" + slot->gameObject()->name() + "'",
                             "build every car slot with CarAssembly"))
        return nullptr;
    auto& models = ModelData::Instance();
    // The model names come from the table row GetValidId picks, while SetDataById below is handed
    // the id as it came.
    const int row = ModelData::GetValidId(id);
    Transform* carModel = SpawnModel(models.GetPrefabName(row), slot, carScale);
    car->isPlayer = player;
    car->SetDataById(id);
    car->carTransform = carModel;
    Transform* mecha = SpawnModel(models.GetMechaPrefabName(row), slot, Vector3{1, 1, 1});
    // The kart's wheels turn with this car; its animations sit it down.
    for (PlayerWheelsRotation* w : carModel->gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true))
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
    // The robot is hidden only after its animation manager is initialised; the racer starts in car
    // form.
    mecha->gameObject()->SetActive(false);
    // The pushes from here on belong together: leaving one out, or returning between them, would
    // shift the indices of later racers.
    carMoveList.push_back(car);
    // The props' queries fill these mid-race: room for the whole roster now.
    sortCarList.reserve(carMoveList.size());
    targetCarList.reserve(carMoveList.size());
    nearCarList.reserve(carMoveList.size());
    propConList.push_back(car->GetComponent<PropControl>());
    carModelList.push_back(carModel);
    mechaModelList.push_back(mecha);
    return car;
}

// Wires the player first, so it leads carMoveList, then gives the opponents their slots. The lists
// are emptied at the start, so a repeated call does not enter a racer twice.
void CarManager::InitCarModel() {
    carMoveList.clear();
    propConList.clear();
    carModelList.clear();
    mechaModelList.clear();
    // Driving tests put their cars on the road by hand and keep a manager
    // without car objects as the far-away finish; a race scene wires them all.
    const bool noCarObjects =
        !playerCarTrans && std::all_of(opponentCarTrans.begin(), opponentCarTrans.end(),
                                       [](const Transform* slot) { return slot == nullptr; });
    if (noCarObjects) return;
    if (!RaceWiring::Require(playerCarTrans, "the racer manager's player car object (playerCarTrans)",
                             "set it to the player's car when building the race scene"))
        return;
    playerCarTrans->SetLocalScale(Vector3{1, 1, 1});
    if (WireRacer(playerCarTrans, playerCarID, true))
        if (auto* control = playerCarTrans->gameObject()->GetComponent<PlayerCarControl>()) control->Init();

    // All slots are switched off first and only the used ones come back on, so a short opponent
    // list leaves no idle cars on the road.
    for (Transform* slot : opponentCarTrans)
        if (slot) slot->gameObject()->SetActive(false);
    const int playerType = IDTool::GetModelType(playerCarID);
    size_t nextSlot = 0;
    for (int id : opponnetCarIDList) {
        // No rival shares the player's character type. The skip comes before nextSlot advances, so
        // it leaves no gap in the line-up.
        if (IDTool::GetModelType(id) == playerType) continue;
        // A duel puts its one opponent in slot 2, at offset 9. Other modes fill the slots in
        // order, at -18, -9, 9 and 18.
        const size_t slotIndex = gameLevelModel == GameLevelModel::DualMeet ? 2 : nextSlot++;
        // With four slots, a fifth opponent gets index 4 and ends the loop; those after it are
        // dropped as well, though the warning names just this one.
        if (slotIndex >= opponentCarTrans.size()) {
            Log::Warning("Race",
                         "more opponents than car slots; opponent " + std::to_string(id) + " is left out");
            break;
        }
        Transform* slot = opponentCarTrans[slotIndex];
        // An unset slot still uses up its index, and the opponent meant for it is left out.
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->SetLocalScale(Vector3{1, 1, 1});
        // The lateral offset is set before WireRacer and Init run, so both find the car with its
        // lane already chosen.
        if (auto* car = slot->gameObject()->GetComponent<CarMove>()) car->xOffset = kSlotOffsets[slotIndex];
        if (WireRacer(slot, id, false))
            if (auto* control = slot->gameObject()->GetComponent<OpponenetCarControl>()) control->Init();
        // A duel ends after the first opponent whose type differs from the player's; further ids
        // in the list are ignored.
        if (gameLevelModel == GameLevelModel::DualMeet) break;
    }
}

void CarManager::StartSpeedUp(PropControl* prop, float seconds) {
    if (prop) prop->StartSpeedUp(seconds);
}

void CarManager::StartShapeShift(PropControl* prop, float seconds) {
    if (prop) prop->StartShapeShift(seconds);
}

// Sorts by distance from rearmost to leader, then takes cars strictly ahead until preCount is
// reached. With the asker at 100, others at 130, 110 and 160 and a count of 2, the result is 110
// and 130. A car level with the asker is not ahead, and a count of 0 gives an empty list. `car`
// must not be null.
std::vector<CarMove*>& CarManager::GetPreCarList(const CarMove* car, int preCount) {
    targetCarList.clear();
    // Sorted in place into the member, by a stable insertion sort (a handful of
    // racers; std::stable_sort takes a buffer from the heap): a missile's launch
    // allocates nothing.
    sortCarList.assign(carMoveList.begin(), carMoveList.end());
    // Each car moves back while it is strictly behind its neighbour, so equal distances keep their
    // roster order.
    for (size_t i = 1; i < sortCarList.size(); ++i)
        for (size_t j = i; j > 0 && CompareList(sortCarList[j], sortCarList[j - 1]); --j)
            std::swap(sortCarList[j], sortCarList[j - 1]);
    for (CarMove* other : sortCarList) {
        if (static_cast<int>(targetCarList.size()) >= preCount) break;
        if (other != car && other->moveLen > car->moveLen) targetCarList.push_back(other);
    }
    return targetCarList;
}

// Looks both ahead and behind: the gap is the absolute difference of moveLen, and sideways
// distance plays no part. On a tie the earlier racer on the roster wins; null means there is no
// other racer.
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

// Ascending, so the leader comes last. It must stay a strict "less than": std::stable_sort
// requires that, and with "less or equal" the insertion sort above would swap equal cars.
bool CarManager::CompareList(const CarMove* x, const CarMove* y) {
    return x->moveLen < y->moveLen;
}

// Returns a fresh copy the caller may keep, unlike GetPreCarList, at the price of an allocation on
// each call.
std::vector<CarMove*> CarManager::GetCarMoveSortList() const {
    std::vector<CarMove*> sorted = carMoveList;
    std::stable_sort(sorted.begin(), sorted.end(), CompareList);
    return sorted;
}

// When the car is missing, find returns end(), which makes the result the roster's size; check for
// that before indexing a list with it.
size_t CarManager::IndexOf(const CarMove* car) const {
    auto it = std::find(carMoveList.begin(), carMoveList.end(), car);
    return static_cast<size_t>(it - carMoveList.begin());
}
