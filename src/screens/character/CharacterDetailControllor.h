#pragma once
// The character screen, in both scenes: one character type at a time as a 3-D
// model with its name and level, its three statistics as numbers and as bars
// for the current and the next level, its level skill, and one action: buy it
// (not owned), upgrade it one level (priced in coins or jewels), or the
// maximum-level mark; beside the upgrade the link to the upgrade-to-maximum
// offer. Browsing (arrows, swipes) works in the menus only; in the race scene
// (opened over the revive offer) the arrows are grey and swipes do nothing.
// Every bought or upgraded character becomes the one the player races with.
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundName.h"
#include "platform/math/Vector3.h"
#include "ui/modules/UIBoxBase.h"

class HeroShowcase;
class PagePoint;
class ProgressBarNoMask;
class UIButton;
class UILabel;
class UIParticleEffect;
class UISprite;

class CharacterDetailControllor : public UIBoxBase {
public:
    static inline CharacterDetailControllor* Instance = nullptr;

    // Calls into screens and offers built elsewhere; unset, the interim below runs.
    // The gift-package offer `offer` with the purchase to repeat after a success
    // (unset: the race's message box says what is missing).
    static inline std::function<void(int offer, std::function<void(const std::string& result)> callback)>
        showGiftPackage;
    // Prepares the upgrade-to-maximum offer for an entry (unset: the message box
    // names what the remaining upgrades cost).
    static inline std::function<void(int entry)> initOneKeyToFull;
    // The pay configuration's switch of an offer item (unset: on).
    static inline std::function<bool(int payItem)> payItemActive;
    // The main menu's showcase follows the type shown here when this screen closes.
    static inline std::function<void(int modelIndex)> mainMenuSetModelIndex;
    // The revive offer refreshes its upgrade hint when this screen closes in a race.
    static inline std::function<void()> refreshRebornTips;
    // The first-run guide's step `guide` with its bubble tip `bubble`.
    static inline std::function<void(int guide, int bubble)> showGuide;
    // The automatic offers count one more visit of this screen.
    static inline std::function<void()> countEnterModelUpgrade;
    static void ResetHooks();

    static constexpr int kOneKeyPayItem = 12;
    static constexpr int kNoCoinGift = 6;
    static constexpr int kNoJewelGift = 8;

    // Showcase state, as in the main menu.
    int modelIndex = 0;
    int modelCount = 0;
    int modelType = 0;
    int modelLevel = 0;
    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    int iCurModelId = 0;
    int maxLevel = 0;
    int skillLevel = 0;
    std::string upgradeType;
    int upgradeCount = 0;
    Vector2 downPos, upPos;
    // The sound the last upgrade played (none: not upgraded or no sound earned).
    int lastUpgradeSound = -1;

    // Display objects, found below the module's root in Init.
    Transform* LeftContent = nullptr;
    Transform* RightContent = nullptr;
    GameObject* SlideArea = nullptr;
    UIButton* goLeftButton = nullptr;
    UIButton* goRightButton = nullptr;
    UIButton* goBackButton = nullptr;
    UIButton* goZaohuanButton = nullptr;
    UIButton* goMaxLevelButton = nullptr;
    UIButton* goOneKeyButton = nullptr;
    GameObject* goCoinType = nullptr;
    GameObject* goJewelType = nullptr;
    UISprite* coinCostSprite = nullptr;
    UISprite* jewelCostSprite = nullptr;
    UILabel* coinPriceText = nullptr;
    UILabel* jewelPriceText = nullptr;
    UILabel* coinButtonText = nullptr;
    UILabel* jewelButtonText = nullptr;
    UILabel* ZaohuanCountText = nullptr;
    UILabel* textTitle = nullptr;
    UILabel* textRunSpeedValue = nullptr;
    UILabel* textAccelerationValue = nullptr;
    UILabel* textShapeTimeValue = nullptr;
    ProgressBarNoMask* imageRunSpeedCurLevel = nullptr;
    ProgressBarNoMask* imageRunSpeedNextLevel = nullptr;
    ProgressBarNoMask* imageAccelerationCurLevel = nullptr;
    ProgressBarNoMask* imageAccelerationNextLevel = nullptr;
    ProgressBarNoMask* imageShapeTimeCurLevel = nullptr;
    ProgressBarNoMask* imageShapeTimeNextLevel = nullptr;
    UILabel* textBuff1Name = nullptr;
    UILabel* textBuff1Info = nullptr;
    UILabel* enableDesc1Text = nullptr;
    UISprite* imageBuff1Icon = nullptr;
    UIParticleEffect* upgradeParticle = nullptr;
    UIParticleEffect* upgradeBtnParticle = nullptr;
    PagePoint* pagePoint = nullptr;
    HeroShowcase* showcase = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;
    void BackOnClick();

    // Chooses the type to show before Show.
    void SetModelIndex(int index);
    // The profile's character event: the entry of that type becomes `modelId`,
    // which becomes the selected character.
    void UpgradeModel(int modelId);
    // The upgrade badge: how many upgrades the coins and jewels pay for now.
    void SetUpgradeCount();

    void ZaohuanOnClick();
    void OneKeyToFullOnClick();
    void LeftOnClick();
    void RightOnClick();
    void SlideOnDown(Vector2 position);
    void SlideOnUp(Vector2 position);

    void SetButtonData();
    void SetModelInfo(int id);
    // In the race scene browsing is off.
    bool inRaceScene() const;

private:
    void BuildShowcase();
    void Turn(int step);
    void ShowOnly(int index, bool drop);
    void PlayShow2();
    void ShowPrice(const std::string& type, int price, const char* buttonText);
    void OpenGiftPackage(int offer, const char* event);
    void Slide(Transform* half, Vector3 to, bool animate, std::function<void()> done = nullptr);
    void SetBrowsing(bool on);
    static void Play(SoundName sound);
    int profileToken_ = -1;
};
