/*
 * Puts the race display's components into the prefab registry so that they can be created by name.
 * Six use the plain registration, while two have factories that also copy tuning values from the
 * JSON they are given. A session reset hook then clears the static callbacks of this layer.
 */
#include "screens/race/RaceDisplayTypes.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "race/scenes/GameSession.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/GameRankControler.h"
#include "screens/race/GameRankItem.h"
#include "screens/race/GameSkillControl.h"
#include "screens/race/HintInGameControllor.h"
#include "screens/race/PropTips.h"
#include "screens/race/RaceDropFeedback.h"
#include "screens/race/RaceProps.h"
#include "screens/race/UIItemData.h"

namespace RaceDisplayTypes {
void RegisterAll() {
    Prefabs::RegisterPlainComponentType<GamePlayerUIControllor>("GamePlayerUIControllor");
    Prefabs::RegisterPlainComponentType<UIItemData>("UIItemData");
    Prefabs::RegisterPlainComponentType<PropTips>("PropTips");
    Prefabs::RegisterPlainComponentType<RaceDropFeedback>("RaceDropFeedback");
    Prefabs::RegisterPlainComponentType<GameRankItem>("GameRankItem");
    Prefabs::RegisterPlainComponentType<GameRankControler>("GameRankControler");
    Prefabs::RegisterComponentType("GameSkillControl", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<GameSkillControl>();
        // The fallback is the value the new component already holds, so a missing key leaves the
        // class default in place.
        c->Duration = p.value("Duration", c->Duration);
        c->stepSeconds = p.value("stepSeconds", c->stepSeconds);
        return c;
    });
    Prefabs::RegisterComponentType("HintInGameControllor", [](GameObject* owner, const nlohmann::ordered_json& p) -> Component* {
        auto* c = owner->AddComponent<HintInGameControllor>();
        c->modelDelayHideTime = p.value("modelDelayHideTime", c->modelDelayHideTime);
        return c;
    });
    // These hooks are static and outlive a display, so without the reset a callback set in one
    // session would still be in place in the next.
    GameSession::AddResetHook("screens.race", [] {
        RaceProps::Reset();
        GamePlayerUIControllor::openGiftOffer = nullptr;
        GamePlayerUIControllor::showUsePropGuide = nullptr;
    });
}
}  // namespace RaceDisplayTypes
