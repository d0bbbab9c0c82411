#pragma once
// One paid prop button of the race display (speed-up, flying bomb, shield): the
// owned count or the price, and the cool-down overlay that shrinks away while
// the prop's effect runs. Presses during the cool-down are refused by the
// display (coolFlag).
#include "data/ItemType.h"
#include "platform/core/Component.h"

class GameObject;
class UIButton;
class UILabel;
class UISprite;

class UIItemData : public Component {
public:
    UISprite* ClippedSprite = nullptr;
    UILabel* UINumberText = nullptr;
    UILabel* UIJewelCostText = nullptr;
    UILabel* UICoinCostText = nullptr;
    GameObject* UIJewelCostObj = nullptr;
    GameObject* UICoinCostObj = nullptr;
    GameObject* ProtectShieldParticle = nullptr;
    ItemType SkillType = ItemType::SpeedUp;
    float skillTime = 0;  // seconds: the prop's effect time
    float coolTime = 0;   // seconds left
    bool coolFlag = false;

    // The pay version that shows an empty shield as "X0" with its offer, not a price.
    static constexpr int kGuangDian = 6;

    // Finds the parts by name ("Clipped", "Number", "JewelCost/Text", "CoinCost/Text",
    // "Attention") when unset, reads the count and the prop's effect time.
    void Init(ItemType type);
    void SetNumberText(int number);
    void ShowClippedEffect();
    void HideClippedEffect();
    // The profile's count of this button's item.
    int OwnedCount() const;

private:
    Coroutine IECoolDown();
    void SetPressAnimation(bool on);
    void FindParts();
};
