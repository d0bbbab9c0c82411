#pragma once
// One level button of the map: its plate coloured by progress, the level's
// icon in colour or grey, its number, up to three stars and the marker that
// plays on the current level. A tap on an open level fills and opens the
// level information.
#include <string>

#include "platform/core/Component.h"

class GameObject;
class UIButton;
class UILabel;
class UISprite;

class LevelSelectItem : public Component {
public:
    GameObject* goLevelButton = nullptr;    // "LevelButton": the clickable plate
    UISprite* IconHeadImage = nullptr;      // "LevelButton/IconHeadImage"
    UISprite* IconHeadGrayImage = nullptr;  // "LevelButton/IconHeadGrayImage"
    UISprite* IconImage = nullptr;          // the plate ("LevelButton")
    GameObject* LevelPS = nullptr;          // "LevelPS": the current level's marker
    GameObject* StarContainer = nullptr;    // "StarContainer"
    Transform* YellowStarTran = nullptr;    // "StarContainer/YellowStar": Star0 .. Star2
    UILabel* LevelText = nullptr;           // "LevelButton/LevelText"
    int levelId = 0;
    bool lockFlag = false;

    // Finds the parts by name and hooks the tap; safe to call again.
    void Bind();
    void SetLevelText(int level);
    void SetStarCount(int stars);
    void ShowStar(bool shown);
    void SetButtonEnable(bool enabled);
    void ShowLevelPS();
    void HideLevelPS();
    void SetLockFlag(bool locked);
    void LevelOnClick();

    UIButton* button() const;
    // The number of stars shown (tests, the map's summary).
    int shownStars() const;
    // "07" for 7: two digits, a leading zero below 10.
    static std::string LevelNumberText(int level);

    std::string TypeName() const override { return "LevelSelectItem"; }

private:
    bool bound_ = false;
};
