/*
 * Eases an object after its target in x and z, keeping the offset measured in Start.
 */
#include "race/presentation/CameraFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void CameraFollow::Start() {
    if (!target) return;
    XOffset = transform()->position().x - target->position().x;
    ZOffset = transform()->position().z - target->position().z;
}

void CameraFollow::Update() {
    if (!target) return;
    const Vector3 own = transform()->position();
    const Vector3 t = target->position();
    // A frame of 0.02 s closes 0.4 of the remaining gap.
    transform()->SetPosition(
        Vector3::Lerp(own, {t.x + XOffset, own.y, t.z + ZOffset}, Time::deltaTime() * 20));
}
