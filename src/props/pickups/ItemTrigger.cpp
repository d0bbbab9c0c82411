#include "props/pickups/ItemTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "props/pickups/ItemBase.h"
#include "props/MagnetCheck.h"
#include "props/PropControl.h"
#include "props/pickups/PropsBase.h"

void ItemTrigger::OnTriggerEnter(Collider* other) {
    if (!item || !other) return;
    GameObject* touching = other->gameObject();
    if (other->CompareTag("ItemCar")) {
        PropControl* car = touching->GetComponent<PropControl>();
        if (!car)
            if (Rigidbody* body = other->attachedRigidbody()) car = body->gameObject()->GetComponent<PropControl>();
        if (car) item->GetItem(car);  // traffic cars carry none and collect nothing
        return;
    }
    if (auto* magnet = touching->GetComponent<MagnetCheck>(); magnet && magnet->propControl)
        if (auto* pickup = dynamic_cast<PropsBase*>(item))
            pickup->UseAbsorbAnim(magnet->propControl->transform(), 0, kMagnetOffsetZ);
}
