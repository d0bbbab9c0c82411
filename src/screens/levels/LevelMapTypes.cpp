#include "screens/levels/LevelMapTypes.h"

namespace LevelMapTypes {
// Filled as the level map screens arrive.
void RegisterAll() {}
}  // namespace LevelMapTypes
