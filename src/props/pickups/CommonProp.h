#pragma once
// A prop lying on the road: the car that touches it holds that prop (`id`).
#include "props/pickups/PropsBase.h"

class CommonProp : public PropsBase {
public:
    void GetItem(PropControl* propCon) override;
};
