#include "screens/character/CharacterScreenTypes.h"

namespace CharacterScreenTypes {
// Filled as the character screen screens arrive.
void RegisterAll() {}
}  // namespace CharacterScreenTypes
