/*
 * Looks up this object's CarMove whenever the component is enabled.
 */
#include "race/NormalCarControl.h"

#include "race/CarMove.h"

void NormalCarControl::OnEnable() {
    carMove = GetComponent<CarMove>();
}
