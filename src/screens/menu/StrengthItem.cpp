/*
 * Sells one strength bundle from the table row it is filled with. InitData must run first, since
 * the click handler, the purchase and the icon's flight all read the price, currency and row
 * number it stores. A click tries Buy, and a refusal opens a gift offer whose callback tries Buy
 * once more.
 */
#include "screens/menu/StrengthItem.h"

#include <string>

#include "data/StrengthData.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceHooks.h"
#include "screens/menu/MenuUI.h"

void StrengthItem::InitData(int row) {
    const StrengthData& table = StrengthData::Instance();
    iItemID = row;
    costCount = table.GetCostCount(row);
    count = table.GetCount(row);
    itemType = table.GetItemType(row);
    Transform* root = transform();
    MenuUI::SetText(root, "Count", "x" + std::to_string(count));
    MenuUI::SetText(root, "CountTip", std::to_string(count));
    MenuUI::SetText(root, "BuyBtn/Cost", std::to_string(costCount));
    if (auto* icon = MenuUI::Find<UISprite>(root, "BuyBtn/CostType")) icon->SetSpriteName(table.GetTypeName(row));
    MenuUI::SetActive(root, "FlyIcon", false);
    // wired_ keeps the result of OnClick, so filling the row again adds no second listener, which
    // would charge twice per click.
    if (!wired_) wired_ = MenuUI::OnClick(root, "BuyBtn", [this] { BuyButtonOnClick(); });
}

void StrengthItem::BuyButtonOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    if (Buy()) return;
    const bool coin = itemType == ItemType::Coin;
    MenuUI::ShowGiftOffer(coin ? 6 : 8, coin ? "Not enough coins for this energy pack!" : "Not enough jewels for this energy pack!",
                          [this] { Buy(); });
}

bool StrengthItem::Buy() {
    PlayerData& profile = PlayerData::Instance();
    // A balance equal to the price is enough. Nothing has changed yet when this returns false.
    if (profile.GetItemNum(itemType) < costCount) return false;
    PlayIconAnimation();
    profile.AddItemNum(itemType, -costCount);
    profile.AddItemNum(ItemType::Strength, count);
    RaceHooks::Analytics("Strength_Buy", {"体力数量", std::to_string(count)});
    return true;
}

void StrengthItem::PlayIconAnimation() {
    Transform* icon = transform()->Find("FlyIcon");
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    icon->SetLocalPosition({-130.4f, 1, 0});
    icon->SetLocalScale({0.8f, 0.8f, 0.8f});
    Tweens::Kill("IconAnimation");
    // The target height follows the row number: row 1 flies to y 181 (96 + 85), row 3 to 351.
    Tweens::LocalMove(icon, {-367, 96 + 85.0f * static_cast<float>(iItemID), 0}, 0.6f)
        ->SetId("IconAnimation")
        ->OnComplete([icon = Ref<GameObject>(icon->gameObject())] {
            if (GameObject* go = icon.get()) {
                Transform* t = go->transform();
                go->SetActive(false);
                t->SetLocalPosition({-100, 1, 0});
                t->SetLocalScale({0.7f, 0.7f, 0.7f});
            }
        });
}
