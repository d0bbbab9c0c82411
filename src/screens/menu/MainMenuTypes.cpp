#include "screens/menu/MainMenuTypes.h"

namespace MainMenuTypes {
// Filled as the main menu screens arrive.
void RegisterAll() {}
}  // namespace MainMenuTypes
