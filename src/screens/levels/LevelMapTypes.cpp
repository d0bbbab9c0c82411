/*
 * Ties the level map's component classes to the names the prefab registry knows them by. The
 * strings are written out by hand, so renaming a class does not change its registered name.
 */
#include "screens/levels/LevelMapTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"
#include "screens/levels/LockTipControllor.h"
#include "screens/levels/TaskItem.h"

namespace LevelMapTypes {
void RegisterAll() {
    Prefabs::RegisterPlainComponentType<LevelSelectControllor>("LevelSelectControllor");
    Prefabs::RegisterPlainComponentType<LevelSelectItem>("LevelSelectItem");
    Prefabs::RegisterPlainComponentType<LevelInfoControllor>("LevelInfoControllor");
    Prefabs::RegisterPlainComponentType<TaskItem>("TaskItem");
    Prefabs::RegisterPlainComponentType<LockTipControllor>("LockTipControllor");
}
}  // namespace LevelMapTypes
