#pragma once
// The racer manager of a race: creates the player's car and the opponents from
// the character table in their car slots, with their car and robot models, and
// answers the props' questions about the racers (who is ahead, who is nearest).
// The referee's state and rules come from RaceReferee, judging this roster; the
// race reaches both through CarManager::Instance. The speed-up and robot-form
// states are timed by each car's prop holder.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "race/flow/RaceReferee.h"

class CarMove;
class PropControl;
class SpawnPool;
class Transform;

class CarManager : public Component, public RaceReferee {
public:
    static inline CarManager* Instance = nullptr;

    CarManager() {
        executionOrder = 5;  // referee before the cars move
        JudgeRoster(carMoveList);
    }

    bool isTest = false;  // keep the scene's set-up instead of reading the profile
    int playerCarID = 0;
    Transform* playerCarTrans = nullptr;
    std::array<Transform*, 4> opponentCarTrans{};
    std::vector<int> opponnetCarIDList;
    std::vector<CarMove*> carMoveList;  // the player's car first
    std::vector<PropControl*> propConList;
    SpawnPool* characterPool = nullptr;
    Vector3 carScale{1, 1, 1};
    Vector3 carBackOffset{0, 0, -1.8f};
    std::vector<CarMove*> sortCarList, targetCarList, nearCarList;
    // The car and robot models of each racer, same order as carMoveList.
    std::vector<Transform*> carModelList, mechaModelList;

    static constexpr std::array<float, 4> kSlotOffsets{-18, -9, 9, 18};

    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void SetWujinOpponentIDList();
    void InitCarModel();
    // The referee's revive, then the speed-up a revive starts on the player's car.
    void Reborn();

    // The other racers ahead of `car`, nearest first, at most `preCount`; the
    // scratch list targetCarList, refilled by the next call.
    std::vector<CarMove*>& GetPreCarList(const CarMove* car, int preCount);
    CarMove* GetNearestCar(const CarMove* car);
    std::vector<CarMove*> GetCarMoveSortList() const;
    static bool CompareList(const CarMove* x, const CarMove* y);
    // Position of `car` on the roster; its size when not on it.
    size_t IndexOf(const CarMove* car) const;

    // The interim speed-up and robot form (the race display's prop buttons and
    // the revive use them) until the prop controller runs its own timed states.
    void StartSpeedUp(PropControl* prop, float seconds);
    void StartShapeShift(PropControl* prop, float seconds);

private:
    Transform* SpawnModel(const std::string& prefabName, Transform* parent, Vector3 scale);
    CarMove* WireRacer(Transform* slot, int id, bool player);
};
