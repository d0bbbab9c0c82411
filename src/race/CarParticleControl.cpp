/*
 * Records which effects are live, along with the flags and directions of trails and sparks. Init
 * must come before PlayParticle, which throws otherwise; calling it again empties the table.
 */
#include "race/CarParticleControl.h"

#include <stdexcept>

void CarParticleControl::Init() {
    particleTable.clear();
    initialised_ = true;
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
    if (!initialised_) throw std::logic_error("CarParticleControl.PlayParticle before Init");
    if (particleTable.count(particleType)) return;
    int serial = ++playSerial_;
    particleTable[particleType] = serial;
    if (autoStop) {
        std::string name = "StopParticle" + std::to_string(static_cast<int>(particleType)) + "_" + std::to_string(serial);
        // Suppose play 1 is stopped early and the same type starts again as play 2: timer 1 then
        // finds serial 2 in the table and leaves the newer effect running.
        Invoke(name, waitTime, [this, particleType, serial] {
            auto it = particleTable.find(particleType);
            if (it != particleTable.end() && it->second == serial) StopParticle(particleType);
        });
    }
}

void CarParticleControl::StopParticle(CarParticleType particleType) { particleTable.erase(particleType); }

void CarParticleControl::ShowTrace(Vector3 direction) {
    isShowRunEffect = true;
    traceDirection = direction;
}

void CarParticleControl::HideTrace() { isShowRunEffect = false; }

void CarParticleControl::ShowSpark(Vector3 direction) {
    isShowSpark = true;
    sparkDirection = direction;
}

void CarParticleControl::HideSpark() { isShowSpark = false; }
