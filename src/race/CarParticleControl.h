#pragma once
// A racing car's effects: at most one attached effect per CarParticleType, and
// the wheel sparks and skid trails of a drift. This slice keeps the effect
// bookkeeping (which effects live, when timed ones end); the pooled effect
// objects and their looks join it with the race's visuals.
#include <map>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "race/CarParticleType.h"

class CarMove;

class CarParticleControl : public Component {
public:
    CarMove* carMove = nullptr;
    int carId = 0;
    bool isShowRunEffect = false;  // the skid trails are shown
    bool isShowSpark = false;
    Vector3 sparkDirection;
    Vector3 traceDirection;

    void Init();
    // An effect never doubles: a second play of a live type does nothing. With
    // autoStop the effect ends after waitTime seconds.
    void PlayParticle(CarParticleType particleType, bool autoStop, float waitTime);
    void StopParticle(CarParticleType particleType);
    bool IsPlaying(CarParticleType particleType) const { return particleTable.count(particleType) != 0; }

    void ShowTrace(Vector3 direction = Vector3::zero());
    void HideTrace();
    void ShowSpark(Vector3 direction = Vector3::zero());
    void HideSpark();

private:
    // type -> serial of the play, so that an auto-stop ends only its own play.
    std::map<CarParticleType, int> particleTable;
    int playSerial_ = 0;
    bool initialised_ = false;
};
