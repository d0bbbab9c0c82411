/*
 * Turns contacts with the trigger into either a collection by a car or the start of a magnet pull,
 * both passed on to the item it points to.
 */
#include "props/pickups/ItemTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "props/pickups/ItemBase.h"
#include "props/MagnetCheck.h"
#include "props/PropControl.h"
#include "props/pickups/PropsBase.h"
#include "race/cars/CarMove.h"

void ItemTrigger::OnTriggerEnter(Collider* other) {
    if (!item || !other) return;
    GameObject* touching = other->gameObject();
    if (other->CompareTag("ItemCar")) {
        PropControl* car = touching->GetComponent<PropControl>();
        // The touching collider's own object may carry no PropControl, so the object of its
        // rigidbody is tried next.
        if (!car)
            if (Rigidbody* body = other->attachedRigidbody()) car = body->gameObject()->GetComponent<PropControl>();
        // Traffic cars carry a prop holder too, but only racers collect.
        if (car && !(car->carMove && car->carMove->carType == CarType::NormalCar)) item->GetItem(car);
        return;
    }
    // Items that are not a PropsBase ignore the magnet; delay 0 starts the pull at once.
    if (auto* magnet = touching->GetComponent<MagnetCheck>(); magnet && magnet->propControl)
        if (auto* pickup = dynamic_cast<PropsBase*>(item))
            pickup->UseAbsorbAnim(magnet->propControl->transform(), 0, kMagnetOffsetZ);
}
