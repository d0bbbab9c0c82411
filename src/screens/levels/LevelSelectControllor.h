#pragma once
// The level map: a horizontally scrolling map with one button per level,
// placed from "Data/LevelItemJsonData" and coloured by the profile's progress
// (passed, current, locked) with the stars earned. Built once per menu-scene
// load; a race always leaves the scene, so the map is rebuilt after each race.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "ui/modules/UIBoxBase.h"

class GameObject;
class LevelSelectItem;
class Transform;
class UIButton;
class UIScrollArea;

class LevelSelectControllor : public UIBoxBase {
public:
    static inline LevelSelectControllor* Instance = nullptr;

    // The plates of the three progress looks.
    static constexpr const char* kPassedPlate = "btn_level_green";
    static constexpr const char* kThreeStarPlate = "btn_level_color";
    static constexpr const char* kCurrentPlate = "btn_level_yellow";
    static constexpr const char* kLockedPlate = "btn_level_gray";
    // The scrolled area's lengths along x.
    static constexpr float kVisibleLength = 800;
    static constexpr float kContentLength = 7900;

    bool bMainInterfaceEnter = true;
    // Entries into the map that count towards the automatic gift offers.
    static inline int enterLevelSelectTimes = 0;
    UIScrollArea* scrollArea = nullptr;   // "ScrollArea"
    Transform* ItemContainer = nullptr;   // "ScrollArea/Content": the node that scrolls
    Transform* LevelItemContainer = nullptr;  // "ScrollArea/Content/LevelItems"
    GameObject* DianJiPS = nullptr;       // "DianJiPS": the tap burst
    int CurChallengeLevel = 1;
    Transform* itemTran = nullptr;        // the last button handled

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void BackOnClick();
    // Scrolls so that the button (or, without one, the current level) sits at
    // the start of the visible area, clamped at the map's end.
    void SetCenterPosition(Transform* button);
    void PlayDianJiPS(Vector3 worldPosition);
    void NewPlayerGiftOnClick();
    void RewardGift3StarBtnOnClick();
    void RewardGift4StarBtnOnClick();
    void RewardGift5StarBtnOnClick();

    // The button of level L (1-based), or null.
    LevelSelectItem* Item(int level) const;
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // The map's scroll for a button at local x: what SetCenterPosition applies.
    static float ShiftFor(float x);
    // Builds (or rebuilds) the buttons from the profile; Init does this once.
    void BuildMap();

    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "LevelSelectControllor"; }

private:
    int focusedLevel_ = 0;      // the level whose button has the cursor, 0 for none
    int lastFocusedLevel_ = 0;  // the same at the end of the previous frame
    void DelayedEnter();
    void GiftButton(UISceneModuleType module, const char* event);
    std::vector<LevelSelectItem*> items_;
};
