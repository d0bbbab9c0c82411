#pragma once
// A colour egg: whoever touches it (or the magnet), it counts for the player.
// Never shown in the review pay version.
#include "props/pickups/PropsBase.h"

class ColorEggProp : public PropsBase {
public:
    static constexpr int kShenHePayVersion = 2;
    void Init() override;
    void GetItem(PropControl* propCon) override;
};
