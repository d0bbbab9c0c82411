#include "screens/levels/LevelMapTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"
#include "screens/levels/LockTipControllor.h"
#include "screens/levels/TaskItem.h"

namespace {
template <class T>
void Simple(const char* name) {
    Prefabs::RegisterComponentType(name, [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
        return owner->AddComponent<T>();
    });
}
}  // namespace

namespace LevelMapTypes {
void RegisterAll() {
    Simple<LevelSelectControllor>("LevelSelectControllor");
    Simple<LevelSelectItem>("LevelSelectItem");
    Simple<LevelInfoControllor>("LevelInfoControllor");
    Simple<TaskItem>("TaskItem");
    Simple<LockTipControllor>("LockTipControllor");
}
}  // namespace LevelMapTypes
