#pragma once
// The racer manager and referee of a race: creates the player's car and the
// opponents from the character table, ranks the cars by distance driven, keeps
// the opponents close to the player, warns of an opponent close behind, and
// applies the rule of the race's mode every physics step.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "data/GameLevelModel.h"

class CarMove;
class PropControl;
class SpawnPool;
class Transform;

class CarManager : public Component {
public:
    static inline CarManager* Instance = nullptr;

    CarManager() { executionOrder = 5; }  // referee before the cars move

    // ---- racers ----
    bool isTest = false;  // keep the scene's set-up instead of reading the profile
    bool isTestSelfLocalLevelData = false;
    int playerCarID = 0;
    Transform* playerCarTrans = nullptr;
    std::array<Transform*, 4> opponentCarTrans{};
    std::vector<int> opponnetCarIDList;
    std::vector<CarMove*> carMoveList;  // the player's car first
    std::vector<PropControl*> propConList;
    SpawnPool* characterPool = nullptr;
    Vector3 carScale{1, 1, 1};
    Vector3 carBackOffset{0, 0, -1.8f};
    float aheadSpeedDownDis = 150;
    float lastSpeedUpDis = 150;
    float speedUpChangeValue = 20;
    float speedDownChangeValue = 70;
    int changeSpeedCal = 0;
    float tipsMinDistance = 100;
    std::vector<CarMove*> sortCarList, targetCarList, nearCarList;
    // The car and robot models of each racer, same order as carMoveList.
    std::vector<Transform*> carModelList, mechaModelList;

    static constexpr std::array<float, 4> kSlotOffsets{-18, -9, 9, 18};

    // ---- referee ----
    GameLevelModel gameLevelModel = GameLevelModel::Rank;
    int curLevel = 0;
    int circleCount = 1;
    bool isStart = false;
    bool isFinish = false;
    float playerUseTime = 0;  // seconds
    float totalUseTime = 0;   // seconds: the limit, or the next elimination
    float totalPathLen = 0;   // the distance that ends the race (or the endless segment)
    std::vector<CarMove*> rankTempList, rankFinalList;
    float weedoutTime = 0;
    float weedoutCircleCount = 1;
    std::vector<CarMove*> weedoutCarList;
    int wujinCircleCount = 1;
    int finalRank = 0;
    long long raceSteps = 0;  // physics steps the race clock ran
    CarMove* playerCar = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void SetWujinOpponentIDList();
    void InitCarModel();
    void InitGameModel();
    void UpdateOpponentCarSpeedChange();
    void UpdateOpponentTips();
    // The physics-step work of the referee (clock, mode rule, hint, balancing).
    void RefereeStep(float step);
    void SetFinalRank();
    void Reborn();

    int GetPlayerRank() const;
    // The other racers ahead of `car`, nearest first, at most `preCount`; the
    // scratch list targetCarList, refilled by the next call.
    std::vector<CarMove*>& GetPreCarList(const CarMove* car, int preCount);
    CarMove* GetNearestCar(const CarMove* car);
    std::vector<CarMove*> GetCarMoveSortList() const;
    static bool CompareList(const CarMove* x, const CarMove* y);

    // Until the prop controller runs its own timed states, the speed-up and the
    // robot form are run here, looks included (the race display's prop buttons
    // and the revive use them).
    void StartSpeedUp(PropControl* prop, float seconds);
    void StartShapeShift(PropControl* prop, float seconds);

private:
    void CheckRank(bool dualMeet);
    void CheckWeedout();
    void CheckLimitTime();
    void CheckWuJing();
    Transform* SpawnModel(const std::string& prefabName, Transform* parent, Vector3 scale);
    void UpdateSpeedUps(float step);
    void ShowSpeedUp(CarMove* car, bool on);
    size_t IndexOf(const CarMove* car) const;
    Coroutine IEShapeShift(PropControl* prop, size_t index);
    int endlessSegment() const;
    std::vector<PropControl*> interimSpeedUps_;  // speed-ups this manager times
};
