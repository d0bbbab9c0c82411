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

namespace {
template <class T>
void Simple(const char* name) {
    Prefabs::RegisterComponentType(name, [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
        return owner->AddComponent<T>();
    });
}
}  // namespace

namespace MainMenuTypes {
void RegisterAll() {
    Simple<MainInterfaceControllor>("MainInterfaceControllor");
    Prefabs::RegisterComponentType("PropertyDisplayControllor", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<PropertyDisplayControllor>();
        c->recoverTime = p.value("recoverTime", c->recoverTime);
        c->addStrengthEachTime = p.value("addStrengthEachTime", c->addStrengthEachTime);
        c->strengthRecoverLimit = p.value("strengthRecoverLimit", c->strengthRecoverLimit);
        return c;
    });
    Simple<StrengthControllor>("StrengthControllor");
    Simple<StrengthItem>("StrengthItem");
    Simple<SettingControllor>("SettingControllor");
    Simple<ExitGameControllor>("ExitGameControllor");
    Simple<ComplainControllor>("ComplainControllor");
}
}  // namespace MainMenuTypes
