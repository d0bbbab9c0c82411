/*
 * Passes registration on to the five screen groups in turn, so a type added inside one of them
 * needs no change here.
 */
#include "screens/ScreenTypes.h"

#include "screens/character/CharacterScreenTypes.h"
#include "screens/ending/EndOfRaceTypes.h"
#include "screens/levels/LevelMapTypes.h"
#include "screens/menu/MainMenuTypes.h"
#include "screens/race/RaceDisplayTypes.h"

namespace ScreenTypes {
void RegisterAll() {
    RaceDisplayTypes::RegisterAll();
    EndOfRaceTypes::RegisterAll();
    MainMenuTypes::RegisterAll();
    LevelMapTypes::RegisterAll();
    CharacterScreenTypes::RegisterAll();
}
}  // namespace ScreenTypes
