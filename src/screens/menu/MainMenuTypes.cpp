/*
 * Ties the type names written in layouts to the C++ components behind them, so that building a
 * layout can attach the right controller. The names have to be registered before a layout using
 * them is built. Six types need no settings; the property bar has a factory of its own that reads
 * its regeneration numbers from the layout's JSON.
 */
#include "screens/menu/MainMenuTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "screens/menu/ComplainControllor.h"
#include "screens/menu/ExitGameControllor.h"
#include "screens/menu/MainInterfaceControllor.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "screens/menu/SettingControllor.h"
#include "screens/menu/StrengthControllor.h"
#include "screens/menu/StrengthItem.h"

namespace MainMenuTypes {
void RegisterAll() {
    Prefabs::RegisterPlainComponentType<MainInterfaceControllor>("MainInterfaceControllor");
    Prefabs::RegisterComponentType("PropertyDisplayControllor", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<PropertyDisplayControllor>();
        // Each setting falls back to the component's own initial value when its key is absent: a
        // layout giving just recoverTime 60 keeps 1 point per period and the limit of 10.
        c->recoverTime = p.value("recoverTime", c->recoverTime);
        c->addStrengthEachTime = p.value("addStrengthEachTime", c->addStrengthEachTime);
        c->strengthRecoverLimit = p.value("strengthRecoverLimit", c->strengthRecoverLimit);
        return c;
    });
    Prefabs::RegisterPlainComponentType<StrengthControllor>("StrengthControllor");
    Prefabs::RegisterPlainComponentType<StrengthItem>("StrengthItem");
    Prefabs::RegisterPlainComponentType<SettingControllor>("SettingControllor");
    Prefabs::RegisterPlainComponentType<ExitGameControllor>("ExitGameControllor");
    Prefabs::RegisterPlainComponentType<ComplainControllor>("ComplainControllor");
}
}  // namespace MainMenuTypes
