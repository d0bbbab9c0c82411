/*
 * Derives the map's sprite names from the level tables and applies them to the level buttons, and
 * lays the dotted legs between neighbouring places. The names are built from the part of a table
 * entry after its first underscore, with a fallback when there is none. DrawPath can be called
 * again on the same map: it reuses the "Path" node and replaces its dots.
 */
#include "screens/levels/LevelMapLook.h"

#include <cmath>

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UISprite.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"

namespace {
// A locked level's icon: the same picture, dimmed and cooled.
const Color kGrey{0.42f, 0.45f, 0.52f, 0.9f};
const Color kDotDone{1.0f, 0.82f, 0.2f, 1.0f};
const Color kDotAhead{1.0f, 1.0f, 1.0f, 0.75f};
}  // namespace

namespace LevelMapLook {
// Only the first underscore splits the name, so "Road_Big_Oval" would give "MapIcon_Big_Oval".
std::string IconName(int level) {
    const std::string& road = GameLevelData::Instance().GetRoadModelName(level);
    const size_t bar = road.find('_');
    if (road.empty() || bar == std::string::npos) return LevelData::Instance().GetLevelIcon(level);
    return "MapIcon_" + road.substr(bar + 1);
}

// A scene name without an underscore, an empty one included, falls back to "map_patch_Meadow".
std::string PatchName(int level) {
    const std::string& scene = GameLevelData::Instance().GetSceneType(level);
    const size_t bar = scene.find('_');
    return "map_patch_" + (bar == std::string::npos ? std::string("Meadow") : scene.substr(bar + 1));
}

// Bind comes first because the icon pointers tested below are read from the item. Both the plain
// and the grey icon get the picture, so that switching a button between locked and open only needs
// one hidden and the other shown.
void SetIcons(LevelSelectItem& item, int level) {
    item.Bind();
    const std::string icon = IconName(level);
    if (item.IconHeadImage) item.IconHeadImage->SetSpriteName(icon);
    if (item.IconHeadGrayImage) {
        item.IconHeadGrayImage->SetSpriteName(icon);
        item.IconHeadGrayImage->color = kGrey;
    }
    if (Transform* patch = item.transform()->Find("Patch"))
        if (auto* sprite = patch->gameObject()->GetComponent<UISprite>()) sprite->SetSpriteName(PatchName(level));
    if (Transform* badge = item.transform()->Find("LevelButton/ModeIcon"))
        if (auto* sprite = badge->gameObject()->GetComponent<UISprite>())
            sprite->SetSpriteName(LevelData::Instance().GetLevelIcon(level));
}

void DrawPath(LevelSelectControllor& map, const std::vector<Vector3>& places, int currentLevel) {
    Transform* content = map.ItemContainer;
    if (!content) return;
    Transform* path = content->Find("Path");
    if (!path) {
        GameObject* go = GameObject::Create("Path", content);
        go->SetLayer(map.gameObject()->layer());
        path = go->transform();
        // Under the level buttons: the buttons' layer comes after it.
        if (map.LevelItemContainer) path->SetSiblingIndex(map.LevelItemContainer->GetSiblingIndex());
    }
    // Walking from the last child down keeps the remaining indexes valid whether or not a
    // destroyed child leaves the list at once.
    for (int i = path->childCount(); i-- > 0;) GameObject::Destroy(path->GetChild(i)->gameObject());
    // The places are relative to LevelItemContainer, but the dots hang under ItemContainer, so the
    // container's own offset has to be added.
    const Vector3 base = map.LevelItemContainer ? map.LevelItemContainer->localPosition() : Vector3{};
    for (size_t i = 1; i < places.size(); ++i) {
        const Vector3 a = places[i - 1] + base, b = places[i] + base;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // The ends stay clear of the buttons.
        const float clear = 52;
        // For a leg of 200 units, 96 remain between the clear ends; 96 / 26 cuts to 3 gaps, so 4
        // dots stand 32 apart. Rounding down means the gaps are never tighter than kDotSpacing.
        const int dots = static_cast<int>((length - 2 * clear) / kDotSpacing);
        // Leg i ends at level i + 1, so with currentLevel 3 the legs 1 and 2 are bright and the
        // leg to level 4 is faded.
        const bool done = static_cast<int>(i) < currentLevel;
        // A leg of 104 units or less gets no dots, which also keeps two places at the same point
        // from dividing by a zero length below.
        for (int d = 0; d <= dots && length > 2 * clear; ++d) {
            // t is the fraction of the whole leg: on 200 units it runs from 0.26 to 0.74. When
            // there is room for one dot only, as on 120 units, 0.5 puts it in the middle and
            // avoids dividing by zero dots.
            const float t = (clear + (length - 2 * clear) * (dots > 0 ? float(d) / float(dots) : 0.5f)) / length;
            GameObject* dot = GameObject::Create("Dot", path);
            dot->SetLayer(map.gameObject()->layer());
            dot->transform()->SetLocalPosition({a.x + dx * t, a.y + dy * t, 0});
            auto* sprite = dot->AddComponent<UISprite>();
            sprite->SetSpriteName("map_path_dot");
            sprite->width = sprite->height = done ? 20.0f : 16.0f;
            sprite->color = done ? kDotDone : kDotAhead;
            sprite->sortingOrder = 2;
        }
    }
}
}  // namespace LevelMapLook
