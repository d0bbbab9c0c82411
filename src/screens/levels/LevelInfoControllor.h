#pragma once
// The level information pop-up: the level's number, its three missions with
// their completion marks, its three drops and a character showcase with a
// start button (one strength, then the race through the loading page) or a
// buy button when the shown character is not owned.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "ui/modules/UIBoxBase.h"

class GameObject;
class HeroShowcase;
class PagePoint;
class TaskItem;
class Transform;
class UIButton;
class UILabel;

class LevelInfoControllor : public UIBoxBase {
public:
    static inline LevelInfoControllor* Instance = nullptr;

    // Where the halves sit while the pop-up is up.
    static inline Vector3 LeftShowPos{-185, 0, 0};
    static inline Vector3 RightShowPos{210, 0, 0};
    // The icon that flies to its place while the race is being started.
    static inline Vector3 IconFlyFrom{-552, 355, 0};
    static constexpr float kIconFlySeconds = 1.5f;
    // The character lent for the test drive and the guided race.
    static constexpr int kLentModel = 505;

    Transform* TaskContainer = nullptr;
    Transform* DropContainer = nullptr;
    Transform* IconImageTran = nullptr;
    UILabel* LevelText = nullptr;
    UIButton* StartButton = nullptr;
    UIButton* ZaohuanButton = nullptr;
    Transform* LeftContent = nullptr;
    Transform* RightContent = nullptr;
    UIButton* LeftButton = nullptr;
    UIButton* RightButton = nullptr;
    Transform* ModelContainer = nullptr;
    HeroShowcase* showcase = nullptr;
    PagePoint* pagePoint = nullptr;
    Transform* CoinGroup = nullptr;
    Transform* JewelGroup = nullptr;
    UILabel* ZaohuanCountText = nullptr;
    GameObject* EventMask = nullptr;
    GameObject* OnClickParticle = nullptr;

    int modelIndex = 0;
    int modelCount = 0;
    int modelType = 0;
    int modelLevel = 0;
    int upgradeType = 0;
    int upgradeCount = 0;
    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    int levelId = 1;
    Vector3 downPos;
    Vector3 upPos;

    void Init() override;
    void InitData(int levelId);
    void SetModelIndex(int index);
    void Show() override;
    void Hide() override;
    void Back() override;
    void BackOnClick();
    void StartOnClick();
    void ZaohuanOnClick();
    void LeftOnClick();
    void RightOnClick();
    void SlideOnDown(Vector2 position);
    void SlideOnUp(Vector2 position);
    static constexpr float kSwipeDistance = 30;
    void UpgradeModel(int modelId);
    void SetUpgradeCount();

    // The mission row k (1..3) and the drop icon sprite name of k.
    TaskItem* Task(int k) const;
    std::string DropIconName(int k) const;
    // A start is under way (strength spent, the icon flying).
    bool starting() const { return starting_; }

    void OnDestroy() override;
    std::string TypeName() const override { return "LevelInfoControllor"; }

private:
    void BuildShowcase();
    void SetButtonData();
    void ShowModel(int index, bool drop);
    void Browse(int step);
    void DelayCheckGiftBag();
    void BuyShownModel();
    void ShowStrengthOffer();
    bool starting_ = false;
    std::string costType_;
    Vector3 iconPlacedPos_;
    Vector3 iconPlacedScale_{1, 1, 1};
    int modelChangeListener_ = 0;
};
