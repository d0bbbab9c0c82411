/*
 * Drives one prop button: what it shows for the owned count, and its cool-down. Init must come
 * first, since it finds the parts, sets the item type and reads the effect time that the cool-down
 * counts from. ShowClippedEffect raises coolFlag and starts a coroutine that moves the overlay and
 * lowers the flag at the end, while HideClippedEffect ends the same state early. Parts that were
 * not found are skipped, so a layout may leave some out.
 */
#include "screens/race/UIItemData.h"

#include <algorithm>

#include "data/BuySkillData.h"
#include "data/PropConfigData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "props/PropType.h"
#include "race/flow/GameData.h"

namespace {
PropType PropOf(ItemType type) {
    switch (type) {
        case ItemType::FlyBomb:
            return PropType::FlyBmob;
        case ItemType::ProtectShield:
            return PropType::Shield;
        // Every item type other than the bomb and the shield gets the speed-up's effect time.
        default:
            return PropType::SpeedUp;
    }
}

template <class T>
T* Part(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* PartObject(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

int PayVersion() { return GlobalConst::seams.payVersionType ? GlobalConst::seams.payVersionType() : 0; }
}  // namespace

void UIItemData::FindParts() {
    Transform* root = transform();
    // A part that is already set is kept, so running Init again does not search for it a second
    // time.
    if (!ClippedSprite) ClippedSprite = Part<UISprite>(root, "Clipped");
    if (!UINumberText) UINumberText = Part<UILabel>(root, "Number");
    if (!UIJewelCostObj) UIJewelCostObj = PartObject(root, "JewelCost");
    if (!UICoinCostObj) UICoinCostObj = PartObject(root, "CoinCost");
    if (!UIJewelCostText) UIJewelCostText = Part<UILabel>(root, "JewelCost/Text");
    if (!UICoinCostText) UICoinCostText = Part<UILabel>(root, "CoinCost/Text");
    if (!ProtectShieldParticle) ProtectShieldParticle = PartObject(root, "Attention");
}

int UIItemData::OwnedCount() const { return PlayerData::Instance().GetItemNum(SkillType); }

void UIItemData::Init(ItemType type) {
    FindParts();
    SkillType = type;
    SetNumberText(OwnedCount());
    skillTime = PropConfigData::Instance().GetSkillTime(static_cast<int>(PropOf(type)));
    coolFlag = false;
    coolTime = 0;
    if (ClippedSprite) ClippedSprite->gameObject()->SetActive(false);
}

void UIItemData::SetNumberText(int number) {
    auto show = [](GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    // Three displays are possible: an owned count, an empty shield shown as X0 with its attention
    // object, or a price. Each branch switches off the cost objects it does not use, because the
    // button may come from another state.
    if (number > 0) {
        if (UINumberText) {
            UINumberText->gameObject()->SetActive(true);
            UINumberText->SetText("X" + std::to_string(number));
        }
        show(UIJewelCostObj, false);
        show(UICoinCostObj, false);
        if (SkillType == ItemType::ProtectShield) show(ProtectShieldParticle, false);
        return;
    }
    // An empty shield shows X0 unless the pay version is kGuangDian, where it falls through to the
    // price like the other items. An unset pay version hook counts as 0 and so takes this branch.
    if (SkillType == ItemType::ProtectShield && PayVersion() != kGuangDian) {
        if (UINumberText) {
            UINumberText->gameObject()->SetActive(true);
            UINumberText->SetText("X" + std::to_string(number));
        }
        show(UIJewelCostObj, false);
        show(UICoinCostObj, false);
        show(ProtectShieldParticle, true);
        return;
    }
    const int id = static_cast<int>(SkillType);
    const BuySkillData& prices = BuySkillData::Instance();
    // Only the exact text "Jewel" selects the jewel price; any other buy type is shown as coins.
    const bool jewel = prices.GetBuyType(id) == "Jewel";
    show(UIJewelCostObj, jewel);
    show(UICoinCostObj, !jewel);
    if (UILabel* cost = jewel ? UIJewelCostText : UICoinCostText) cost->SetText(prices.GetCost(id));
    if (UINumberText) UINumberText->gameObject()->SetActive(false);
}

void UIItemData::SetPressAnimation(bool on) {
    if (UIButton* button = GetComponent<UIButton>()) button->pressScale = on ? 0.94f : 1.0f;
}

void UIItemData::ShowClippedEffect() {
    // An inactive button is left as it was, so coolFlag is not raised on it.
    if (!gameObject()->activeInHierarchy()) return;
    coolTime = skillTime;
    SetPressAnimation(false);
    coolFlag = true;
    if (ClippedSprite) {
        ClippedSprite->gameObject()->SetActive(true);
        ClippedSprite->clipRect = {0, 0, 1, 1};
    }
    // A second use during a cool-down restarts it from the full time. Two coroutines left running
    // would both subtract from coolTime and finish it early.
    StopCoroutine("IECoolDown");
    StartCoroutine("IECoolDown", IECoolDown());
}

Coroutine UIItemData::IECoolDown() {
    while (coolTime > 0) {
        co_await NextFrame();
        // Frames in which the race is not running do not count, so a pause freezes the overlay
        // along with the remaining time.
        if (!GameData::IsRunning()) continue;
        coolTime -= Time::deltaTime();
        // The overlay slides down out of its own rectangle as the time runs out.
        if (ClippedSprite && skillTime > 0) ClippedSprite->clipRect.y = std::max(coolTime, 0.0f) / skillTime - 1;
    }
    SetPressAnimation(true);
    coolFlag = false;
    if (ClippedSprite) ClippedSprite->gameObject()->SetActive(false);
}

void UIItemData::HideClippedEffect() {
    // Stopping the coroutine also skips its closing lines, so the overlay, the press animation and
    // the flag are restored here by hand.
    StopCoroutine("IECoolDown");
    if (ClippedSprite) {
        ClippedSprite->clipRect.y = -1;
        ClippedSprite->gameObject()->SetActive(false);
    }
    SetPressAnimation(true);
    coolFlag = false;
    coolTime = 0;
}
