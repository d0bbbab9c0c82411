/*
 * Gives the touching car its `id`; a call without a car changes nothing.
 */
#include "props/pickups/CommonProp.h"

#include "props/PropControl.h"

void CommonProp::GetItem(PropControl* propCon) {
    if (!propCon) return;
    TakeOff();
    propCon->item = this;
    propCon->GetProp(id);
}
