#pragma once
// The in-race gift box: shown at most once per race, in level races whose level
// offers the paid or the free in-race gift; the player's car opens the gift
// pop-up (the race pauses), and a completed gift fires a fly bomb.
#include <functional>
#include <vector>

#include "props/pickups/PropsBase.h"

class LiBaoProp : public PropsBase {
public:
    static constexpr float kDegreesPerSecond = 90;  // 180 degrees per 2 s
    static constexpr int kInnerGameGift = 13;
    static constexpr int kFreeInnerGameGift = 19;

    std::vector<Transform*> modelArray;  // the turning models
    // A gift box has been shown in this race (cleared when a race's spawner starts).
    static inline bool isShow = false;
    // The level gift pop-up (gift packs) opens for `payType`; it calls `done`
    // with whether the gift was completed. Unset: the race goes on at once.
    static inline std::function<void(int payType, std::function<void(bool completed)> done)> showLevelGift;

    LiBaoProp() { isCanBeAbsorb = false; }
    void Reset() override {
        PropsBase::Reset();
        isCanBeAbsorb = false;
    }
    void Init() override;
    void GetItem(PropControl* propCon) override;
    void Update() override;
};
