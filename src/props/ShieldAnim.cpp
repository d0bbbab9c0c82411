/*
 * Turns by rate times frame time: at 150 degrees a second, a 0.02 s frame turns 3 degrees.
 */
#include "props/ShieldAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void ShieldAnim::Update() {
    transform()->Rotate(Vector3::right(), degreesPerSecond * Time::deltaTime(), Space::Self);
}
