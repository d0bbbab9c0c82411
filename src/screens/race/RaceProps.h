#pragma once
// INTERIM SEAM: how the race display reaches the player's prop controller.
// The display's buttons use a prop of a given type, use the held pick-up and
// ask whether a speed-up or a shield runs. Until the prop controller offers
// those calls the defaults go through the racer manager's interim speed-up and
// RaceHooks::useProp; a flying bomb or shield bought meanwhile is paid and
// cooled down but has no effect on the road. Tests replace the hooks.
#include <functional>

#include "props/PropType.h"

namespace RaceProps {
// Uses a prop of this type on the player's car (speed-up, flying bomb, shield).
inline std::function<void(PropType type, float seconds)> useByType;
// Uses the pick-up the player's car holds.
inline std::function<void()> useHeld;
inline std::function<bool()> isSpeedUp;
inline std::function<bool()> isShield;

void UseByType(PropType type, float seconds);
void UseHeld();
bool IsSpeedUp();
bool IsShield();
// Every hook unset (a new session).
void Reset();
}  // namespace RaceProps
