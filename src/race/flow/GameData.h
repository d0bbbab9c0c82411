#pragma once
// The per-race state: the pause flag, the counters that missions and the race
// display follow (each raising its change event when set), the player's
// character, and the per-race prop figures. One per race scene.
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "data/ItemType.h"
#include "race/flow/DataChangeHandle.h"

class GameData : public Component {
public:
    static inline GameData* Instance = nullptr;

    DataChangeHandle<int> CoinChangeEvnet;
    DataChangeHandle<bool> IsPauseChangeEvent;
    DataChangeHandle<int> CrashChangeEvent;
    DataChangeHandle<int> ItemUseChangeEvent;
    DataChangeHandle<int> BeHitChangeEvent;
    DataChangeHandle<int> SpeedUpChangeEvent;
    DataChangeHandle<int> CrashCarChangeEvent;
    DataChangeHandle<int> RankChangeEvent;
    DataChangeHandle<int> KillCountChangeEvent;  // declared, never raised

    int crashCount() const { return _crashCount; }
    void SetCrashCount(int v) { CrashChangeEvent.Invoke(_crashCount = v); }
    int itemUseCount() const { return _itemUseCount; }
    void SetItemUseCount(int v) { ItemUseChangeEvent.Invoke(_itemUseCount = v); }
    int beHitCount() const { return _beHitCount; }
    void SetBeHitCount(int v) { BeHitChangeEvent.Invoke(_beHitCount = v); }
    int speeedUpCount() const { return _speedUpCount; }
    void SetSpeeedUpCount(int v) { SpeedUpChangeEvent.Invoke(_speedUpCount = v); }
    int crashCarCount() const { return _crashCarCount; }
    void SetCrashCarCount(int v) { CrashCarChangeEvent.Invoke(_crashCarCount = v); }
    int curCoin() const { return _curCoin; }
    void SetCurCoin(int v) { CoinChangeEvnet.Invoke(_curCoin = v); }
    int rank() const { return _rank; }
    // Ignored once the race is won: the finishing position stays.
    void SetRank(int v) {
        if (IsWin) return;
        RankChangeEvent.Invoke(_rank = v);
    }
    bool IsPause() const { return _isPause; }
    void SetIsPause(bool v) { IsPauseChangeEvent.Invoke(_isPause = v); }

    int StarCount = 0;
    int curMulti = 1;
    int selectedModelId = 0;
    int selectedModelLevel = 0;
    int selectedModelType = 0;
    std::map<ItemType, int> RewardDic;
    std::vector<int> completeMissionIds;
    bool IsWin = false;

    // Per-race prop figures, seconds unless noted.
    float SpeedUpTime = 0;
    float SpeedAddTime = 0;
    float AddCoinPecent = 1.0f;  // factor
    float ShieldTime = 0;
    float ShapeTime = 0;
    float MissileVertigoTime = 0;
    float MushroomVertigoTime = 0;
    float GlovesVertigoTime = 0;
    float LightingVertigoTime = 0;
    float SpeedUpLightingVertigoTime = 0;
    float TurtleShellVertigoTime = 0;
    float MineVertigoTime = 0;
    float MushroomTime = 0;
    float FireBallTime = 0;
    float GloveTime = 0;
    float CuttleFishTime = 0;
    int curEggCount = 0;

    // Reads the player's character and coin multiplier from the profile and the
    // race's fruit rewards and prop figures from the tables.
    void Init();
    void InitDropProps();
    void InitPlayerSelfSkill();

    void Awake() override { Instance = this; }
    void OnDisable() override {
        KillCountChangeEvent.Clear();
        CoinChangeEvnet.Clear();
        IsPauseChangeEvent.Clear();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // True when there is no race state (a bare test bed) or it is not paused.
    static bool IsRunning() { return !Instance || !Instance->_isPause; }

private:
    int _crashCount = 0;
    int _itemUseCount = 0;
    int _beHitCount = 0;
    int _speedUpCount = 0;
    int _crashCarCount = 0;
    int _curCoin = 0;
    int _rank = 1;
    bool _isPause = true;
};
