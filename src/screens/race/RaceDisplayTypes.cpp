#include "screens/race/RaceDisplayTypes.h"

namespace RaceDisplayTypes {
// Filled as the race display screens arrive.
void RegisterAll() {}
}  // namespace RaceDisplayTypes
