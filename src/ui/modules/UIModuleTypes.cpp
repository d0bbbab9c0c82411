/*
 * Ties layout files to code in two stages. RegisterAll gives the prefab registry the factories
 * that layouts name in their component lists, and FillModulesPool then adds the layouts that exist
 * as pool templates. A template's name in the pool is the bare layout name, while its path has
 * "UI/Layouts/" in front.
 */
#include "ui/modules/UIModuleTypes.h"

#include <nlohmann/json.hpp>

#include "foundation/UISceneModuleType.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UILayout.h"
#include "ui/loading/LoadingPageTypes.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/TranslucentUIMaskManager.h"
#include "ui/modules/UIBoxTween.h"

namespace {
bool LayoutExists(const std::string& name) { return Prefabs::Exists("UI/Layouts/" + name); }
}  // namespace

namespace UIModuleTypes {
void RegisterAll() {
    UILayout::RegisterAll();
    Prefabs::RegisterPlainComponentType<TranslucentUIMaskManager>("TranslucentUIMaskManager");
    Prefabs::RegisterPlainComponentType<DialogBox>("DialogBox");
    // Has its own factory because its fields come from the layout's JSON. A key left out gets the
    // fallback given here, which equals the component's own default.
    Prefabs::RegisterComponentType("UIBoxTween", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* t = owner->AddComponent<UIBoxTween>();
        t->TweenEnabled = p.value("TweenEnabled", true);
        // The layout stores the mode as a number from 0 to 6; 4 means Enlarge for a show and
        // Shrink for a hide.
        t->ShowTweenMode = static_cast<_ShowTweenMode>(p.value("ShowTweenMode", 0));
        t->HideTweenMode = static_cast<_HideTweenMode>(p.value("HideTweenMode", 0));
        t->ShowDuration = p.value("ShowDuration", 0.3f);
        t->HideDuration = p.value("HideDuration", 0.3f);
        // An ease name that Parse does not know leaves the component's default ease in place.
        if (auto e = Easing::Parse(p.value("ShowEaseType", std::string("OutBack")))) t->ShowEaseType = *e;
        if (auto e = Easing::Parse(p.value("HideEasyType", std::string("InBack")))) t->HideEasyType = *e;
        return t;
    });
    if (!Prefabs::Exists(PublicSceneObject::kMarkerPath))
        Prefabs::Register(PublicSceneObject::kMarkerPath, [](Transform* parent) -> GameObject* {
            return UILayout::Build("UI/Layouts/AndroidTVPoint", parent).root;
        });
    // The page between scenes is opened by the scene flow itself, not the pool.
    LoadingPageTypes::RegisterAll();
}

void FillModulesPool(SpawnPool* pool) {
    if (!pool) return;
    for (const char* own : {"TranslucentUIMask", "DialogBox", "MainBg"})
        if (LayoutExists(own)) pool->AddTemplate(own, "UI/Layouts/" + std::string(own));
    // The enum entry's name serves as both layout file name and template name, so renaming a type
    // means renaming its layout too.
    for (const auto& e : EnumTraits<UISceneModuleType>::entries) {
        const std::string name(e.name);
        if (LayoutExists(name)) pool->AddTemplate(name, "UI/Layouts/" + name);
    }
}
}  // namespace UIModuleTypes
