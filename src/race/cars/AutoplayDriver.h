#pragma once
// A driver for the player's car (demos, tests, benchmarks): it holds the inside
// of the coming bend, swerves around cars ahead with the opponents' look-ahead
// rays, and uses a held prop when it pays: a shield when a missile comes, a
// missile or shells when someone is ahead, a trap when someone follows, a boost
// on a straight; anything held too long is used anyway.
#include "platform/core/Component.h"

class CarMove;

class AutoplayDriver : public Component {
public:
    AutoplayDriver() { executionOrder = 8; }  // steers before the car moves

    CarMove* carMove = nullptr;
    float lookAhead = 40;         // distance along the road at which bends are judged
    float insideOffset = 9;       // lateral offset held on the inside of a bend
    float bendThreshold = 0.15f;  // sine of the heading change that counts as a bend
    float deadZone = 0.7f;        // no steering within this of the target
    float avoidShift = 5;         // sideways step away from a car ahead
    float lookAheadSeconds = 1;   // forward rays reach this far at the current speed
    float wideRayShift = 1.8f;    // outer rays: a car half a width aside still blocks
    float avoidHold = 1.0f;       // seconds a swerve target is kept
    float targetOffset = 0;       // where the driver wants the car now
    float propHoldMax = 6;        // seconds a prop waits at most for its moment
    float nearGap = 30;           // a rival within this distance is in reach
    float straightAhead = 120;    // a boost waits for this much straight road

    // Whether the held prop is worth using now (its type, this car's place).
    bool PropPays(int propId) const;

    void Start() override;
    void FixedUpdate() override;

private:
    void UseProps(float step);
    bool OnStraight() const;
    float avoidUntil_ = -1;
    int heldId_ = 0;
    float heldFor_ = 0;
    int step_ = 0;
};
