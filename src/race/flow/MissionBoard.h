#pragma once
// The level's in-race missions, one star each. Counter missions (coins, props,
// speed-ups, rammed traffic) complete the moment their target is reached; the
// time, rank, crash and hit missions are judged when the race is won.
#include <vector>

#include "platform/core/Component.h"
#include "race/flow/MissionStruct.h"

class Transform;

class MissionBoard : public Component {
public:
    static inline MissionBoard* Instance = nullptr;

    MissionBoard() { executionOrder = 6; }  // after the referee has set the race's limits

    std::vector<Transform*> tranMissionList;  // on-screen rows, one per slot
    bool isFailMission = false;
    int minRank = 5;  // the worst finishing position that still wins a rank race
    int iCurLevel = 0;
    std::vector<MissionStruct> missionList;
    MissionType curMissionType = MissionType::LimitTime;
    bool isUpdateLimitTimeCheck = false;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitMission();
    void CheckMission();
    void MissionReborn();
    MissionStruct* GetMissionByType(MissionType type);

    // "12:34" for 12.345 s: whole seconds, then hundredths.
    static std::string FormatTime(float seconds);

private:
    void OnCounter(MissionType type, int value);
    void Refresh(MissionStruct& mission, bool allowComplete);
    void Complete(MissionStruct& mission);
    void RefreshLimitTime();
    void Unsubscribe();
    struct Subscription {
        MissionType type;
        int token;
    };
    std::vector<Subscription> subscriptions_;
};
