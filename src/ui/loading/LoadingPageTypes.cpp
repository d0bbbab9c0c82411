/*
 * Registers the loading page's two component types and the prefab that builds its layout. The
 * factories ignore their JSON argument, so values such as LoadingPageView's paths and hop settings
 * keep their class defaults unless code changes them afterwards.
 */
#include "ui/loading/LoadingPageTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "platform/ui/UILayout.h"
#include "race/scenes/LoadingPage.h"
#include "ui/loading/LoadingPageView.h"

namespace LoadingPageTypes {
void RegisterAll() {
    Prefabs::RegisterComponentType("LoadingPage", [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
        return owner->AddComponent<LoadingPage>();
    });
    Prefabs::RegisterComponentType("LoadingPageView", [](GameObject* owner, const nlohmann::ordered_json&) -> Component* {
        return owner->AddComponent<LoadingPageView>();
    });
    Prefabs::Register("UIScene/LoadingPage", [](Transform* parent) -> GameObject* {
        return UILayout::Build("UI/Layouts/LoadingPage", parent).root;
    });
}
}  // namespace LoadingPageTypes
