#pragma once
// The race display: speed, position, race time or time left, the coin count,
// the path progress with a marker per racer, the rival-behind tip, the held
// pick-up's button with its lock, the three paid prop buttons, the steering and
// pause buttons, the mission rows and the ink blot. It stays as the race's base
// module; pop-ups go over it. Keys and the gamepad press the same controls
// (RaceDisplayKeys), so they obey the same cool-downs, locks and payment.
#include <functional>
#include <string>
#include <vector>

#include "data/ItemType.h"
#include "platform/math/Vector3.h"
#include "screens/race/RaceDisplayKeys.h"
#include "ui/modules/UIBoxBase.h"

class GameObject;
class RectTransform;
class Transform;
class UIButton;
class UIItemData;
class UILabel;
class UISprite;

class GamePlayerUIControllor : public UIBoxBase {
public:
    static inline GamePlayerUIControllor* Instance = nullptr;

    UILabel* speedText = nullptr;
    UILabel* rankText = nullptr;
    UILabel* textTime = nullptr;
    UILabel* textCoinCount = nullptr;
    UILabel* timeDownText = nullptr;
    UILabel* opponentDisText = nullptr;
    UILabel* rankDescText = nullptr;
    UISprite* pathProgressFront = nullptr;
    Transform* imageCarProgerss = nullptr;
    GameObject* pathLenGO = nullptr;
    GameObject* opponentTipsGO = nullptr;
    GameObject* useShieldBtnGO = nullptr;
    GameObject* useSpeedupBtnGO = nullptr;
    GameObject* useFlyBombBtnGO = nullptr;
    GameObject* inkSprite = nullptr;
    UISprite* propIconSprite = nullptr;
    UISprite* opponentIcon = nullptr;
    GameObject* propEffectGO = nullptr;
    GameObject* lockGO = nullptr;
    UIItemData* SpeedUpItemData = nullptr;
    UIItemData* FlyBombItemData = nullptr;
    UIItemData* ShieldItemData = nullptr;
    GameObject* leftBtnGO = nullptr;
    GameObject* rightBtnGO = nullptr;
    GameObject* pauseBtnGO = nullptr;
    GameObject* pickPropBtnGO = nullptr;
    GameObject* giftBtnGO = nullptr;
    std::vector<Transform*> carPointList;  // rival markers on the progress bar
    std::vector<Transform*> missionRows;   // "Missions/Mission1".. with Icon, Text, Count, Complete

    bool isShowTime = false;
    int iCoinCount = 0;
    int checkRankCount = 0;
    bool isPropLock = false;
    bool isPreShowUsePropGuide = false;
    bool isLeft = false;
    bool isRight = false;
    float usePropGuideDelay = 10;  // seconds of unpaused race before the use-prop hint
    float shortOfJewelsSeconds = 2;
    RaceDisplayKeys keys;  // what holds the steering: fingers, arrows, axis

    // The gift-package offers of the shop (offer 8: jewels for a paid prop; 13:
    // the level gift). Unset: the race pauses, a message says what is missing and
    // the race resumes (INTERIM SEAM until the offers exist).
    static inline std::function<void(int offerId, std::function<void()> afterPurchase)> openGiftOffer;
    // The first-run guide's use-prop step; true when it opened. Unset: the hint is dropped.
    static inline std::function<bool()> showUsePropGuide;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void SetPropIcon(const std::string& iconName);
    void SetPropLock(bool lockFlag);
    void SetInk(bool shown);
    void ShowOpponentTips(int carId, float xPercent, float distance);
    void HideOpponentTips();

    void LeftDown();
    void LeftUp();
    void RightDown();
    void RightUp();

    void UsePropOnClick();
    void UseSpeedUpProp();
    void UseFlyBmobProp();
    void UseShieldProp();
    void UseFreeFlyBmobProp();
    void GiftBtnOnClick();
    void PuaseButtonOnClick();

    void CoinCountChange(int coinNum);
    void SpeedUpCountChange(int n);
    void FlyBombCountChange(int n);
    void ShieldCountChange(int n);
    // Restarts the three buttons' cool-downs (a revive).
    void RestartCoolDowns();

    static std::string SecondsToTimeStr(float sec);
    // What the position shows: the number and its ordinal suffix.
    static std::string RankSuffix(int rank);

    // Whether the display takes input now: on top, race running and not won.
    bool AcceptsInput() const;
    // A control is pressable: its button is shown.
    static bool Pressable(const GameObject* button);

private:
    enum class Paid { SpeedUp, FlyBomb, Shield };
    void FindParts();
    void WireButtons();
    void InstallHooks();
    void UsePaidProp(Paid which);
    void ShortOf(const std::string& message);
    void ApplyLevelButtons();
    void UpdateSteering();
    void UpdateRank();
    void UpdateProgress();
    void UpdateTimeLeft();
    void UpdateMissions();
    void StartTimeDown();
    void Pulse(Transform* t);
    Coroutine IETimeDown();
    Coroutine IEUsePropGuide();
    Coroutine IEResumeAfter(float seconds);

    // A mission row's parts, found once.
    struct MissionRow {
        GameObject* row = nullptr;
        UISprite* icon = nullptr;
        UILabel* text = nullptr;
        UILabel* count = nullptr;
        GameObject* complete = nullptr;
        // What the count shows now: it is rewritten only when this changes.
        long shownKey = -1;
    };
    std::vector<MissionRow> missionParts_;
    std::vector<std::function<void()>> unsubscribe_;
    int lastTimeDown_ = -1;
    // The speed plate's place from the layout (beside the steering buttons).
    RectTransform* speedRect_ = nullptr;
    Vector2 speedAnchorMin_, speedAnchorMax_, speedAt_;
};
