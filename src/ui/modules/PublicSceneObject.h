#pragma once
// The persistent shared object: owns the back key (raised to the active
// manager, ignored while switched off), saves the profile when the app goes
// to the background and when it is disabled, keeps the screen awake, and
// drives a cursor over the registered buttons for keyboards, gamepads and TV
// remotes: buttons are placed on a grid of 30-pixel cells and the arrows move
// between occupied cells.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/MonoSingletonBase.h"
#include "platform/core/Object.h"

class UIButton;
class UICamera;
class GameObject;

class FocusPoint {
public:
    // The ring drawn around the focused button; it lives under the current
    // scene's UI root (the UI is drawn from there), so it goes with the scene.
    Ref<GameObject> focusPointTrans;
    UIButton* curFocusItem = nullptr;
    bool inRaceScene = false;  // the marker sits one unit nearer the camera there

    void SetCurrentFocusItem(UIButton* button);
    void RemoveFocusItem();
    void OnClick();
    // Keeps the ring on the focused button while the button moves (panels
    // slide in, lists scroll); hides it when the button has gone.
    void FollowFocused();

private:
    Ref<UIButton> focused_;  // what the ring is around, weakly
};

class PublicSceneObject : public MonoSingletonBase<PublicSceneObject> {
public:
    enum class KeyOrder { Up = 0, Down = 1, LeftDown = 2, LeftUp = 3, RightDown = 4, RightUp = 5, Enter = 6, Back = 7,
                          Attack = 8, Jump = 9 };
    static constexpr int xWidth = 30;  // cell size, screen pixels
    static constexpr int yWidth = 30;
    static constexpr const char* kMarkerPath = "UIScene/AndroidTVPoint";

    bool isReceiveAndroidBackKeyEvent = true;
    FocusPoint focusPoint;
    std::map<int, std::vector<UIButton*>> layerBtnDic;
    std::vector<UIButton*> curSelectBtnList;
    int x = 0, y = 0;
    int xCount = 0, yCount = 0;
    std::vector<std::vector<UIButton*>> btnPlaceGrid;  // [column][row]

    // The live instance, without making one.
    static PublicSceneObject* Existing();

    bool IsReceiveAndroidBackKeyEvent() const { return isReceiveAndroidBackKeyEvent; }
    void SetIsReceiveAndroidBackKeyEvent(bool on) { isReceiveAndroidBackKeyEvent = on; }
    int AddAndroidBackKeyEvent(std::function<void()> handler);
    void RemoveAndroidBackKeyEvent(int id);
    void ClearAndroidBackKeyEvent();
    void RaiseAndroidBackKeyEvent();

    void RegisterBoxAllButton(const std::vector<UIButton*>& list, int mask);
    void ChangeLayerEvent(int mask);
    void AddButtonToSelectList(const std::vector<UIButton*>& list);
    void PlaceBtnToGrid(bool focus);
    void SelectNextBtn(int dx, int dy);
    void SelectNextInList();
    void KeyBoardHandle(KeyOrder key);
    // A new scene: the old one's registered buttons, reachable list and grid are forgotten.
    void ChangeScene();
    // Follows a UI camera's input mask: each change raises ChangeLayerEvent.
    // Returns the listener id (UICamera::RemoveMaskListener).
    int FollowCamera(UICamera* camera);
    // Grid size for a screen: width / 30 + 1 by height / 30 + 1.
    void SizeGrid(int screenWidth, int screenHeight);
    // The cell of a UI world position (pixels from the centre).
    void CellOf(float worldX, float worldY, int& column, int& row) const;
    static bool IsFirstButton(const UIButton* button);

    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    Coroutine IEChangeLayer(int mask);
    Coroutine IEAddButtons(std::vector<UIButton*> list);
    void ClickFocused();
    // Focuses the button in the cursor's cell, if there is one that can be clicked.
    void FocusCursorCell();
    bool IsRacing() const;
    // After a placement: the cursor's button shows its focus once the player has
    // steered by keys in this run (a touch player sees no ring), never on the
    // race display while racing.
    void ShowPlacedFocus();
    // A new cursor ring under `parent` (null: the persistent scene's root).
    void MakeMarker(Transform* parent);
    // The button the cursor stands on, shown or not (null: none).
    UIButton* CursorButton() const;
    // The button the cursor stood on in each input layer when another layer took
    // over: closing a pop-up puts the cursor back on the button that opened it.
    // Compared by address only, and only against the current button list.
    std::map<int, UIButton*> cursorBeforeLayerChange_;
    int currentMask_ = 0;
    bool keysUsed_ = false;
    std::vector<std::pair<int, std::function<void()>>> backHandlers_;
    int nextBackId_ = 1;
    int gridScreenWidth_ = 0, gridScreenHeight_ = 0;
};
