/*
 * Builds the magnet's trigger box as a child of the car and sizes it by magnet type. Create leaves
 * it inactive, and PropControl switches it on and off with the magnet.
 */
#include "props/MagnetCheck.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "props/PropControl.h"

void MagnetCheck::SetMagnetType(MagnetType type) {
    magnetType = type;
    const float side = type == MagnetType::Big ? kBigSide : kNormalSide;
    if (mCollider) mCollider->SetSize({side, kHeight, side});
}

MagnetCheck* MagnetCheck::Create(PropControl* car) {
    // The car must not be null: its transform is read at once.
    GameObject* o = GameObject::Create("MagnetCheck", car->transform());
    o->SetTag("Magnet");
    // Its own body, so that what it touches is not taken for the car's contacts.
    auto* body = o->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* check = o->AddComponent<MagnetCheck>();
    check->propControl = car;
    check->mCollider = o->AddComponent<BoxCollider>();
    check->mCollider->SetIsTrigger(true);
    // Comes after the collider is stored, as SetMagnetType skips the size without one.
    check->SetMagnetType(MagnetType::Normal);
    o->SetActive(false);
    return check;
}
