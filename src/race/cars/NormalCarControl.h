#pragma once
// A traffic car's link to its movement model, found whenever it is placed.
#include "platform/core/Component.h"

class CarMove;

class NormalCarControl : public Component {
public:
    CarMove* carMove = nullptr;
    void OnEnable() override;
};
