/*
 * Ties two controller names to factories, so that prefab data can ask for either controller by its
 * name.
 */
#include "screens/character/CharacterScreenTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/character/ZorvanZhaohuanControllor.h"

namespace CharacterScreenTypes {
void RegisterAll() {
    // The string is the lookup key and must match the name used in the prefab data. Neither
    // factory reads its JSON argument, so a new controller starts from its own defaults.
    Prefabs::RegisterComponentType("CharacterDetailControllor",
                                   [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
                                       return owner->AddComponent<CharacterDetailControllor>();
                                   });
    Prefabs::RegisterComponentType("ZorvanZhaohuanControllor",
                                   [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
                                       return owner->AddComponent<ZorvanZhaohuanControllor>();
                                   });
}
}  // namespace CharacterScreenTypes
