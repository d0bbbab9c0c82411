/*
 * Turns key presses into button focus, clicks and race actions, and keeps one ring drawn around
 * the focused button. Screens register their buttons under an input mask; when a followed camera's
 * mask changes, that layer's list is copied after a short delay and laid out on the cell grid,
 * which also chooses the cell the cursor starts in. Arrow keys then search the grid from that
 * cell, and a hit becomes the focus that Return clicks. While a race is running, the same keys go
 * to the race hooks instead. The grid and lists hold plain pointers to scene objects, so
 * ChangeScene has to drop them when a scene goes.
 */
#include "ui/modules/PublicSceneObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/GlobalConst.h"
#include "foundation/QualitySetting.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/resources/Prefabs.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/UISystem.h"
#include "profile/PlayerData.h"
#include "race/flow/GameData.h"
#include "race/scenes/EventLayerController.h"
#include "ui/modules/UIModuleSeams.h"

namespace {
std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding a non-ASCII byte can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
bool ContainsAny(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}
}  // namespace

// ---- FocusPoint ----

namespace {
constexpr float kRingMargin = 10;  // design units around the button's box

// Sizes the ring to the button's hit box (in the ring's own units) and centres it there.
void FitRingTo(GameObject* marker, UIButton* button) {
    auto* ring = marker->transform()->childCount() > 0
                     ? marker->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>()
                     : nullptr;
    auto* box = button->gameObject()->GetComponent<UIBoxCollider>();
    // Without a ring widget or a hit box the marker stays on the button's own position and keeps
    // its last size.
    if (!ring || !box) return;
    const UIRect local = box->localBox();
    const Vector3 buttonScale = button->transform()->lossyScale();
    const Vector3 ringScale = ring->transform()->lossyScale();
    // The scales are divisors below, so a ring collapsed to zero is left alone; so is a mirrored
    // one, which would give a negative size.
    if (ringScale.x <= 0 || ringScale.y <= 0) return;
    // Goes from the button's units to world units and then to the ring's. A box 200 wide on a
    // button scaled 0.5, with the ring at scale 1, gives 100, and the margin on both sides makes
    // it 120.
    const float w = local.width * buttonScale.x / ringScale.x;
    const float h = local.height * buttonScale.y / ringScale.y;
    ring->SetSize(w + 2 * kRingMargin, h + 2 * kRingMargin);
    const Vector2 c = local.center();
    // The box centre is added to where the marker already stands, so the marker must have been put
    // back on the button's position just before. Calling this twice without that would push the
    // ring further off each time.
    Vector3 at = marker->transform()->position();
    at.x += c.x * buttonScale.x;
    at.y += c.y * buttonScale.y;
    marker->transform()->SetPosition(at);
}
}  // namespace

void FocusPoint::SetCurrentFocusItem(UIButton* button) {
    curFocusItem = button;
    // The toolkit draws its focus ring on the button this cursor will click.
    if (UISystem* ui = UISystem::Get()) ui->focus().SetFocus(button);
    if (!button) return;
    if (UIModuleSeams::levelMapCentreOn) UIModuleSeams::levelMapCentreOn(button);
    // When the hook answers true, the grid is laid out again with focus set, which moves the
    // cursor cell to wherever this button now stands.
    if (UIModuleSeams::achievementsCentreOn && UIModuleSeams::achievementsCentreOn(button))
        if (PublicSceneObject* shared = PublicSceneObject::Existing()) shared->PlaceBtnToGrid(true);
    // Must come after the new layout above, which ends in RemoveFocusItem and would empty this
    // reference and hide the ring again.
    focused_ = Ref<UIButton>(button);
    GameObject* marker = focusPointTrans.get();
    if (!marker) return;
    marker->SetActive(true);
    // The ring is drawn by the camera that draws the button.
    marker->SetLayerRecursively(button->gameObject()->layer());
    FollowFocused();
}

// Runs each frame from Update and once when the focus is set. A ring hidden here because its
// button went inactive does not return when the button does, since the inactive marker ends the
// call early; it takes a new SetCurrentFocusItem.
void FocusPoint::FollowFocused() {
    GameObject* marker = focusPointTrans.get();
    if (!marker || !marker->activeSelf()) return;
    UIButton* button = focused_.get();
    if (!button || !button->gameObject()->activeInHierarchy()) {
        marker->SetActive(false);
        return;
    }
    Vector3 at = button->transform()->position();
    if (inRaceScene) at.z += 1;
    marker->transform()->SetPosition(at);
    FitRingTo(marker, button);
}

void FocusPoint::RemoveFocusItem() {
    curFocusItem = nullptr;
    focused_ = Ref<UIButton>();
    if (UISystem* ui = UISystem::Get()) ui->focus().ClearFocus();
    if (focusPointTrans) focusPointTrans->SetActive(false);
}

void FocusPoint::OnClick() {
    if (curFocusItem) curFocusItem->SimulateClick();
}

// ---- PublicSceneObject ----

PublicSceneObject* PublicSceneObject::Existing() {
    return HasInstance() ? Instance() : FindObjectOfType<PublicSceneObject>();
}

void PublicSceneObject::Init() {
    GameObject::DontDestroyOnLoad(gameObject());
    if (UIModuleSeams::keepScreenAwake) UIModuleSeams::keepScreenAwake();
    QualitySetting::Init();
    Application::targetFrameRate = 30;
    SizeGrid(Screen::width(), Screen::height());
}

void PublicSceneObject::Start() {
    // FollowCamera may have made a ring under a UI root before Start runs; that one is kept.
    if (!focusPoint.focusPointTrans) MakeMarker(nullptr);
}

void PublicSceneObject::MakeMarker(Transform* parent) {
    // The previous ring goes first, so that two are not on screen when a new scene's camera is
    // followed.
    if (GameObject* old = focusPoint.focusPointTrans.get()) GameObject::Destroy(old);
    GameObject* marker = Prefabs::Exists(kMarkerPath) ? Prefabs::Instantiate(kMarkerPath, parent) : nullptr;
    if (!marker) {
        Log::Warning("UI", std::string("no ") + kMarkerPath + ": the cursor marker is a plain object");
        marker = GameObject::Create("AndroidTVPoint", parent);
    }
    // A ring with a parent lives and dies with that parent's scene; only one at the root has to be
    // kept across scene loads.
    if (!parent) GameObject::DontDestroyOnLoad(marker);
    marker->SetActive(false);
    focusPoint.focusPointTrans = Ref<GameObject>(marker);
}

// Saves on the way to the background because a mobile system may end a paused app without any
// further call.
void PublicSceneObject::OnApplicationPause(bool paused) {
    if (paused) {
        Application::targetFrameRate = 0;
        PlayerData::Instance().SaveData();
    } else {
        Application::targetFrameRate = 30;
    }
}

void PublicSceneObject::OnDisable() {
    PlayerData::Instance().SaveData();
}

// Ids start at 1 and are not reused, even after the list is cleared. So 0 can stand for "not
// subscribed", and an old id cannot remove a later handler.
int PublicSceneObject::AddAndroidBackKeyEvent(std::function<void()> handler) {
    backHandlers_.emplace_back(nextBackId_, std::move(handler));
    return nextBackId_++;
}

void PublicSceneObject::RemoveAndroidBackKeyEvent(int id) {
    std::erase_if(backHandlers_, [id](const auto& h) { return h.first == id; });
}

void PublicSceneObject::ClearAndroidBackKeyEvent() {
    backHandlers_.clear();
}

void PublicSceneObject::RaiseAndroidBackKeyEvent() {
    // A handler may change the list (a screen change clears it).
    auto handlers = backHandlers_;
    // Handlers run in the order they were added. One that an earlier handler removes in this round
    // is still called, because the copy holds it.
    for (auto& h : handlers) h.second();
}

bool PublicSceneObject::IsRacing() const {
    // A paused or won race does not count as racing, so the arrows move the cursor over the menus
    // shown then.
    return GlobalConst::SceneName == SceneType::GameScene && GameData::Instance &&
           !GameData::Instance->IsPause() && !GameData::Instance->IsWin;
}

void PublicSceneObject::Update() {
    focusPoint.FollowFocused();
    if (Input::BackPressed()) {
        // Switched off: this frame's other keys are ignored too.
        if (!isReceiveAndroidBackKeyEvent) return;
        RaiseAndroidBackKeyEvent();
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::JoystickButton0))
        KeyBoardHandle(KeyOrder::Enter);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) KeyBoardHandle(KeyOrder::LeftDown);
    // Left and right report their release as well, because steering lasts as long as the key is
    // held; up and down act once per press.
    if (Input::GetKeyUp(KeyCode::LeftArrow)) KeyBoardHandle(KeyOrder::LeftUp);
    if (Input::GetKeyDown(KeyCode::RightArrow)) KeyBoardHandle(KeyOrder::RightDown);
    if (Input::GetKeyUp(KeyCode::RightArrow)) KeyBoardHandle(KeyOrder::RightUp);
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        KeyBoardHandle(KeyOrder::Up);
        Input::ResetInputAxes();
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) {
        KeyBoardHandle(KeyOrder::Down);
        Input::ResetInputAxes();
    }
}

void PublicSceneObject::FocusCursorCell() {
    // After ChangeScene the grid is empty while xCount keeps its old value, so the cursor's range
    // alone does not prove that the column exists.
    if (x < 0 || y < 0 || x >= xCount || y >= yCount || static_cast<int>(btnPlaceGrid.size()) != xCount) return;
    const auto& column = btnPlaceGrid[static_cast<size_t>(x)];
    if (y >= static_cast<int>(column.size())) return;
    UIButton* b = column[static_cast<size_t>(y)];
    // Checked at the time of use: a button may have been hidden, or lost its handler, since it was
    // placed.
    if (b && b->HasClickHandler() && b->gameObject()->activeInHierarchy()) focusPoint.SetCurrentFocusItem(b);
}

void PublicSceneObject::ClickFocused() {
    focusPoint.OnClick();
}

void PublicSceneObject::KeyBoardHandle(KeyOrder key) {
    using G = UIModuleSeams::GuideStep;
    auto guide = [](G step) { return UIModuleSeams::guideShows && UIModuleSeams::guideShows(step); };
    // Read once before any click. A click below may pause or end the race, and the key must still
    // be handled by the mode it was pressed in.
    const bool racing = IsRacing();
    // Keys pressed while racing do not count as menu navigation, so steering alone does not make
    // rings appear in later menus.
    if (!racing) keysUsed_ = true;
    switch (key) {
        case KeyOrder::Up:
            // A guide step waiting for this key gets its click in addition to the key's usual
            // action, not in place of it.
            if (guide(G::UseProp)) ClickFocused();
            if (racing) {
                if (UIModuleSeams::useCurrentProp) UIModuleSeams::useCurrentProp();
            } else {
                // Rows count upwards from the bottom of the screen, so up is +1.
                SelectNextBtn(0, 1);
            }
            break;
        case KeyOrder::Down:
            if (racing)
                SelectNextInList();
            else
                SelectNextBtn(0, -1);
            break;
        case KeyOrder::LeftDown:
            if (guide(G::SteerLeft)) ClickFocused();
            if (racing) {
                // The first argument says left, the second says pressed; the release case sends
                // false as the second.
                if (UIModuleSeams::steer) UIModuleSeams::steer(true, true);
            } else {
                SelectNextBtn(-1, 0);
            }
            break;
        case KeyOrder::LeftUp:
            if (racing && UIModuleSeams::steer) UIModuleSeams::steer(true, false);
            break;
        case KeyOrder::RightDown:
            if (guide(G::SteerRight)) ClickFocused();
            if (racing) {
                if (UIModuleSeams::steer) UIModuleSeams::steer(false, true);
            } else {
                SelectNextBtn(1, 0);
            }
            break;
        case KeyOrder::RightUp:
            if (racing && UIModuleSeams::steer) UIModuleSeams::steer(false, false);
            break;
        case KeyOrder::Enter:
            // After a layer change the cursor stands on the layer's first button
            // with nothing shown: Return presses that one (the keys-only way on).
            if (!racing && !focusPoint.curFocusItem) FocusCursorCell();
            ClickFocused();
            break;
        case KeyOrder::Attack:
            if (racing && UIModuleSeams::fireFlyBomb) UIModuleSeams::fireFlyBomb();
            break;
        case KeyOrder::Jump:
            if (racing) {
                if (UIModuleSeams::useSpeedUp) UIModuleSeams::useSpeedUp();
            } else {
                ClickFocused();
            }
            break;
        case KeyOrder::Back:
            break;
    }
}

// ---- cursor navigation ----

void PublicSceneObject::SizeGrid(int screenWidth, int screenHeight) {
    gridScreenWidth_ = screenWidth;
    gridScreenHeight_ = screenHeight;
    // The extra cell takes the remainder and the far edge. A 1280 x 720 screen gives 42 + 1 = 43
    // columns and 24 + 1 = 25 rows.
    xCount = screenWidth / xWidth + 1;
    yCount = screenHeight / yWidth + 1;
    // The old contents are thrown away, so the buttons have to be placed again afterwards.
    btnPlaceGrid.assign(static_cast<size_t>(xCount),
                        std::vector<UIButton*>(static_cast<size_t>(yCount), nullptr));
}

void PublicSceneObject::CellOf(float worldX, float worldY, int& column, int& row) const {
    const int halfW = gridScreenWidth_ / 2;
    const int halfH = gridScreenHeight_ / 2;
    // Moves the origin from the screen centre to the bottom left corner, then divides by the cell
    // size. At width 1280, x = 100 gives (100 + 640) / 30 = column 24, and x = 640 gives column
    // 42, the last one. For x = -650 the division gives 0, which the check below turns into -1.
    column = (static_cast<int>(worldX) + halfW) / xWidth;
    row = (static_cast<int>(worldY) + halfH) / yWidth;
    // Integer division truncates towards zero: a point just left of the screen
    // would land in column 0.
    if (static_cast<int>(worldX) + halfW < 0) column = -1;
    if (static_cast<int>(worldY) + halfH < 0) row = -1;
}

// Only stores the buttons; they become reachable at the next change to this mask. Duplicates are
// not filtered out, so a box should register its buttons once per scene.
void PublicSceneObject::RegisterBoxAllButton(const std::vector<UIButton*>& list, int mask) {
    auto& registered = layerBtnDic[mask];
    registered.insert(registered.end(), list.begin(), list.end());
}

void PublicSceneObject::ChangeLayerEvent(int mask) {
    // A placement still waiting for an earlier layer is dropped, so of several quick changes only
    // the last one lays out the grid.
    StopCoroutine("IEChangeLayer");
    if (mask != currentMask_) {
        // Has to be read before the focus is removed below, and filed under the mask being left,
        // not the new one.
        if (UIButton* at = CursorButton()) cursorBeforeLayerChange_[currentMask_] = at;
        currentMask_ = mask;
    }
    focusPoint.RemoveFocusItem();
    // A mask that is zero, negative or has no registered buttons starts no placement; the
    // reachable list then stays as it was, with no focus shown.
    if (mask >= 1 && layerBtnDic.count(mask)) StartCoroutine("IEChangeLayer", IEChangeLayer(mask));
}

Coroutine PublicSceneObject::IEChangeLayer(int mask) {
    co_await WaitForSeconds(0.1f);
    curSelectBtnList.clear();
    // The layer's own buttons become the reachable ones.
    if (auto it = layerBtnDic.find(mask); it != layerBtnDic.end()) {
        // This is a copy: buttons registered for the mask later are not in it until the layer
        // changes again.
        curSelectBtnList = it->second;
        PlaceBtnToGrid(false);
    }
}

// The added buttons join only the current reachable list, not the layer's registered ones, so the
// next layer placement drops them.
void PublicSceneObject::AddButtonToSelectList(const std::vector<UIButton*>& list) {
    StartCoroutine("IEAddButtons", IEAddButtons(list));
}

// The list is taken by value because the coroutine resumes after the caller's vector may be gone.
// The wait is longer than the 0.1 seconds of a layer change, so a change begun at the same moment
// has already replaced the list and does not wipe out these additions.
Coroutine PublicSceneObject::IEAddButtons(std::vector<UIButton*> list) {
    co_await WaitForSeconds(0.5f);
    curSelectBtnList.insert(curSelectBtnList.end(), list.begin(), list.end());
    if (curSelectBtnList.empty())
        focusPoint.RemoveFocusItem();
    else
        PlaceBtnToGrid(false);
}

// Picks the button the cursor should start on by looking for words inside the lower-cased names of
// the object and its parent: "BtnSure" matches through "sure". The last three words count only in
// the button's own name, so a parent named "PausePanel" does not make all its buttons match.
bool PublicSceneObject::IsFirstButton(const UIButton* button) {
    const GameObject* go = button->gameObject();
    const std::string own = Lower(go->name());
    const std::string parent = go->parent() ? Lower(go->parent()->name()) : std::string();
    std::initializer_list<const char*> both = {"sure",   "enter",  "start",   "buy",
                                               "yellow", "reborn", "classic", "zaohuan"};
    return ContainsAny(own, both) || ContainsAny(parent, both) ||
           ContainsAny(own, {"levelgame", "continue", "pause"});
}

// With focus true, the cursor follows the focused button to its new cell. With focus false, the
// cursor's cell is chosen in this order: the kept button, the first one IsFirstButton accepts, or
// else the last button placed.
void PublicSceneObject::PlaceBtnToGrid(bool focus) {
    // A shown focus stays where it is when buttons join the layer; after a layer
    // change the cursor goes back to where it stood when the layer was left.
    UIButton* keep = focus ? nullptr : focusPoint.curFocusItem;
    if (!focus && !keep)
        if (auto it = cursorBeforeLayerChange_.find(currentMask_); it != cursorBeforeLayerChange_.end())
            keep = it->second;
    // Also covers the first placement after ChangeScene, which leaves the grid empty.
    if (static_cast<int>(btnPlaceGrid.size()) != xCount) SizeGrid(Screen::width(), Screen::height());
    for (auto& column : btnPlaceGrid) std::fill(column.begin(), column.end(), nullptr);
    bool firstMet = false;
    bool kept = false;
    for (UIButton* button : curSelectBtnList) {
        if (!button) {
            Log::Warning("UI", "cursor grid: a registered button is gone");
            continue;
        }
        // A hidden button (a feature whose screen is not there, the other half of a swapped pair) is not
        // reachable.
        if (!button->gameObject()->activeInHierarchy()) continue;
        int column = 0, row = 0;
        const Vector3 at = button->transform()->position();
        CellOf(at.x, at.y, column, row);
        // Cells run 0 .. count-1: a button at the far edge or beyond is left out.
        if (column < 0 || row < 0 || column >= xCount || row >= yCount) continue;
        // When two buttons fall into the same cell, the later one in the list takes it.
        btnPlaceGrid[static_cast<size_t>(column)][static_cast<size_t>(row)] = button;
        if (focus) {
            if (button == focusPoint.curFocusItem) x = column, y = row;
        } else if (button == keep && button->HasClickHandler()) {
            // Wins wherever it stands in the list: it overrides a first button met earlier, and
            // kept stops later buttons from moving the cursor.
            x = column;
            y = row;
            kept = true;
        } else if (!firstMet && !kept) {
            // Moves with each button until one is accepted, so a layer without a recognised name
            // still ends with the cursor on an occupied cell.
            x = column;
            y = row;
            firstMet = IsFirstButton(button);
        }
    }
    focusPoint.RemoveFocusItem();
    if (!focus) ShowPlacedFocus();
}

// Falls back to the cursor's cell when no focus is shown, so the place is remembered for a touch
// player too.
UIButton* PublicSceneObject::CursorButton() const {
    if (focusPoint.curFocusItem) return focusPoint.curFocusItem;
    if (x < 0 || y < 0 || x >= xCount || static_cast<size_t>(x) >= btnPlaceGrid.size()) return nullptr;
    const auto& column = btnPlaceGrid[static_cast<size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<size_t>(y)] : nullptr;
}

void PublicSceneObject::ShowPlacedFocus() {
    // The cursor's cell is set all the same, so the first Return or arrow starts from there.
    if (!keysUsed_ || IsRacing()) return;
    // The race display's own buttons answer keys of their own (steering, props).
    if (focusPoint.inRaceScene && currentMask_ == EventLayerController::MaskOf(EventLayer::UI)) return;
    FocusCursorCell();
}

// Searches beyond the cursor in its own row or column first, then the same stretch of the
// neighbouring ones, wrapping at the grid's edge. When nothing is found the cursor and the focus
// stay as they were.
void PublicSceneObject::SelectNextBtn(int dx, int dy) {
    if (xCount <= 0 || yCount <= 0 || static_cast<int>(btnPlaceGrid.size()) != xCount) return;
    auto take = [this](int cx, int cy) {
        UIButton* b = btnPlaceGrid[static_cast<size_t>(cx)][static_cast<size_t>(cy)];
        if (!b || !b->HasClickHandler() || !b->gameObject()->activeInHierarchy()) return false;
        x = cx;
        y = cy;
        focusPoint.SetCurrentFocusItem(b);
        // The player chose anew on this layer: nothing to put back any more.
        cursorBeforeLayerChange_.erase(currentMask_);
        return true;
    };
    auto wrap = [](int v, int count) { return v < 0 ? count - 1 : (v > count - 1 ? 0 : v); };
    if (dx != 0) {
        const int startX = x;
        // Right falls to the row below and left to the row above. From (10, 12) on a 43 x 25 grid,
        // right tries columns 11 to 42 of row 12, then of row 11, down to row 0, on to row 24 and
        // back down to row 13. Buttons in column 10 or left of it are not considered. After 25
        // tries y is back at 12.
        for (int tries = 0; tries < yCount; ++tries) {
            for (int cx = x + dx; cx >= 0 && cx < xCount; cx += dx)
                if (take(cx, y)) return;
            x = startX;
            y = wrap(y - dx, yCount);
        }
    } else if (dy != 0) {
        const int startY = y;
        // The same search turned: up continues in the column to the right, down in the column to
        // the left, over the same range of rows.
        for (int tries = 0; tries < xCount; ++tries) {
            for (int cy = y + dy; cy >= 0 && cy < yCount; cy += dy)
                if (take(x, cy)) return;
            y = startY;
            x = wrap(x + dy, xCount);
        }
    }
}

// Steps in list order without regard to screen position, going from the last button back to the
// first: with A, B, C, the one after C is A. Needs a focused button that is in the list; otherwise
// nothing happens.
void PublicSceneObject::SelectNextInList() {
    UIButton* current = focusPoint.curFocusItem;
    if (!current || curSelectBtnList.empty()) return;
    auto it = std::find(curSelectBtnList.begin(), curSelectBtnList.end(), current);
    if (it == curSelectBtnList.end()) return;
    ++it;
    focusPoint.SetCurrentFocusItem(it == curSelectBtnList.end() ? curSelectBtnList.front() : *it);
}

void PublicSceneObject::ChangeScene() {
    // A placement still waiting would otherwise run after the clearing below.
    StopCoroutine("IEChangeLayer");
    layerBtnDic.clear();
    // This object outlives the scene: the buttons it points at went with it.
    StopCoroutine("IEAddButtons");
    curSelectBtnList.clear();
    btnPlaceGrid.clear();
    focusPoint.RemoveFocusItem();
    cursorBeforeLayerChange_.clear();
    // With the mask at zero, the new scene's first layer counts as a change, even if it has the
    // same mask as the old scene's last one.
    currentMask_ = 0;
}

int PublicSceneObject::FollowCamera(UICamera* camera) {
    if (!camera) return 0;
    // The UI is drawn from its root down: the ring must live there to be seen.
    if (UIRoot* root = camera->gameObject()->GetComponentInParent<UIRoot>()) MakeMarker(root->transform());
    // The listener is held by the camera, so it keeps a weak reference and does nothing once this
    // object is gone.
    Ref<PublicSceneObject> self = this;
    return camera->AddMaskListener([self](UICamera& c) {
        if (PublicSceneObject* shared = self.get()) shared->ChangeLayerEvent(c.eventReceiveMask());
    });
}
