#include "screens/ending/EndOfRaceTypes.h"

namespace EndOfRaceTypes {
// Filled as the end-of-race screens arrive.
void RegisterAll() {}
}  // namespace EndOfRaceTypes
