#pragma once
// One row of the strength pop-up: a bundle of strength for a price in coins or
// jewels. Buying flies the row's icon up to the property bar's strength.
#include "data/ItemType.h"
#include "platform/core/Component.h"

class StrengthItem : public Component {
public:
    int iItemID = 0;  // row 1 to 3 of StrengthData
    int count = 0;    // strength the row gives
    int costCount = 0;
    ItemType itemType = ItemType::Coin;

    // Fills the row from StrengthData row `row` and wires its buy button.
    void InitData(int row);
    void BuyButtonOnClick();
    // Spends the price and adds the strength; false (and nothing spent) when
    // the profile holds too little of the currency.
    bool Buy();

    std::string TypeName() const override { return "StrengthItem"; }

private:
    void PlayIconAnimation();
    bool wired_ = false;
};
