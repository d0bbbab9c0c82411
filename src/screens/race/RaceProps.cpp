/*
 * Routes the display's prop requests to a hook if one is set, and otherwise to the player's
 * PropControl. With neither, uses are dropped and the queries answer false.
 */
#include "screens/race/RaceProps.h"

#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"

namespace {
PropControl* PlayerProps() {
    PlayerCarControl* player = PlayerCarControl::Instance;
    if (!player) return nullptr;
    // The player's own controller wins over the one on its car movement; the result is null when
    // there is no player or neither is set.
    if (player->propCon) return player->propCon;
    return player->carMove ? player->carMove->propCon : nullptr;
}
}  // namespace

namespace RaceProps {
void UseByType(PropType type) {
    if (useByType) {
        useByType(type);
        return;
    }
    if (PropControl* prop = PlayerProps()) prop->UsePropByType(type);
}

void UseHeld() {
    if (useHeld) {
        useHeld();
        return;
    }
    if (PropControl* prop = PlayerProps()) prop->UseCurProp();
}

bool IsSpeedUp() {
    if (isSpeedUp) return isSpeedUp();
    PropControl* prop = PlayerProps();
    return prop && prop->isSpeedUp;
}

bool IsShield() {
    if (isShield) return isShield();
    PropControl* prop = PlayerProps();
    return prop && prop->isShield;
}

void Reset() {
    useByType = nullptr;
    useHeld = nullptr;
    isSpeedUp = nullptr;
    isShield = nullptr;
}
}  // namespace RaceProps
