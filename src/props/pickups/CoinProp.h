#pragma once
// A coin: taken by any car, paid and shown only for the player.
#include "props/pickups/PropsBase.h"

enum class CoinType { Big = 0, Small = 1 };

class CoinProp : public PropsBase {
public:
    CoinType coinType = CoinType::Small;
    void GetItem(PropControl* propCon) override;
};
