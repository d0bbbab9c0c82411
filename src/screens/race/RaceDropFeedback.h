#pragma once
// The pick-ups' screen feedback on the race display: collected coins fly from
// where they were picked up to the coin counter, and short labels ("Passed
// ...", the lap, "Egg treasure") pop up mid-screen. It draws for the race's
// drop manager through its hooks, with a few coin sprites of its own reused
// in turn, so a race creates nothing while it runs.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class GameObject;
class Transform;
class UILabel;

class RaceDropFeedback : public Component {
public:
    static inline RaceDropFeedback* Instance = nullptr;

    int coinSprites = 16;  // coins in flight at most; more at once are counted, not drawn
    float labelSeconds = 1.2f;

    void Awake() override;
    void OnDestroy() override;

    void DropCoins(Vector3 uiPos, int count);
    void ShowLabel(const std::string& text);
    // A world point as the UI camera sees it (through the race camera's screen).
    static Vector3 WorldToUI(Vector3 world);
    int coinsInFlight() const;

private:
    Vector3 CounterPos() const;
    std::vector<GameObject*> coins_;
    UILabel* label_ = nullptr;
};
