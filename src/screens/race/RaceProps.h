#pragma once
// How the race display reaches the player's prop controller: its buttons use a
// prop of a given type or the held pick-up, and ask whether a speed-up or a
// shield runs before anything is paid. Unset hooks call the player's
// PropControl; tests set them to watch the display alone.
#include <functional>

#include "props/PropType.h"

namespace RaceProps {
inline std::function<void(PropType type)> useByType;
inline std::function<void()> useHeld;
inline std::function<bool()> isSpeedUp;
inline std::function<bool()> isShield;

void UseByType(PropType type);
void UseHeld();
bool IsSpeedUp();
bool IsShield();
// Every hook unset (a new session).
void Reset();
}  // namespace RaceProps
