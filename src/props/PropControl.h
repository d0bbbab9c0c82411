#pragma once
// Every racing car's prop holder. This slice carries the timed states that the
// movement model reads (top speed, invincibility); using props, the hit handlers
// and the countdowns join it with the props.
#include "platform/core/Component.h"

class CarMove;

class PropControl : public Component {
public:
    bool isPlayer = false;
    CarMove* carMove = nullptr;

    bool isSpeedUp = false;
    float speedUpTime = 0;
    bool isSpeedAdd = false;
    float speedAddTime = 0;
    bool isMagnet = false;
    float magnetTime = 0;
    bool isShield = false;
    float shieldTime = 0;
    bool isFireBall = false;
    bool isGlove = false;
    bool isMushroom = false;
    float mushroomTime = 0;
    float cuttleFishTime = 0;
    bool isInvincible = false;
    float invincibleTime = 2.6f;  // seconds
    float colorA = 1.0f;
    bool isShapeShift = false;
    float shapeShftTime = 0;
    int curHavePropId = 0;  // a PropType value; 0: none
};
