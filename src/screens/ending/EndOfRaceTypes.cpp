/*
 * Ties four controller names to factories in the prefab registry, so a prefab can ask for these
 * components by name. Three use the plain registration; the reborn controller has its own factory
 * because it reads two settings from the prefab's JSON.
 */
#include "screens/ending/EndOfRaceTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/ending/GameEndingScoreControllor.h"
#include "screens/ending/GamePauseControllor.h"
#include "screens/ending/GameRebornControllor.h"
#include "screens/ending/GameResumeControllor.h"

namespace EndOfRaceTypes {
void RegisterAll() {
    Prefabs::RegisterPlainComponentType<GamePauseControllor>("GamePauseControllor");
    Prefabs::RegisterPlainComponentType<GameResumeControllor>("GameResumeControllor");
    // Each value() call falls back to the field's current value, so a prefab that omits a key
    // keeps the class default.
    Prefabs::RegisterComponentType("GameRebornControllor", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<GameRebornControllor>();
        c->costCount = p.value("costCount", c->costCount);
        c->freeRebornAllowance = p.value("freeRebornAllowance", c->freeRebornAllowance);
        return c;
    });
    Prefabs::RegisterPlainComponentType<GameEndingScoreControllor>("GameEndingScoreControllor");
}
}  // namespace EndOfRaceTypes
