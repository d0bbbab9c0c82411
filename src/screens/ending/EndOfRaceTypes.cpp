#include "screens/ending/EndOfRaceTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/ending/GameEndingScoreControllor.h"
#include "screens/ending/GamePauseControllor.h"
#include "screens/ending/GameRebornControllor.h"
#include "screens/ending/GameResumeControllor.h"

namespace {
template <class T>
void Simple(const char* name) {
    Prefabs::RegisterComponentType(name, [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
        return owner->AddComponent<T>();
    });
}
}  // namespace

namespace EndOfRaceTypes {
void RegisterAll() {
    Simple<GamePauseControllor>("GamePauseControllor");
    Simple<GameResumeControllor>("GameResumeControllor");
    Prefabs::RegisterComponentType("GameRebornControllor", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<GameRebornControllor>();
        c->costCount = p.value("costCount", c->costCount);
        c->freeRebornAllowance = p.value("freeRebornAllowance", c->freeRebornAllowance);
        return c;
    });
    Simple<GameEndingScoreControllor>("GameEndingScoreControllor");
}
}  // namespace EndOfRaceTypes
