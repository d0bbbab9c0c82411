/*
 * Runs the display shown during a race: speed, rank, progress bar, time, missions, coins, steering
 * and prop buttons. Init finds the parts, wires the buttons and installs hooks through which race
 * code reaches the display by the static Instance; OnEnable subscribes to the coin and prop
 * counts, and Show fits the layout to mode and level. Update then pulls the car, rank, time and
 * mission state each frame, while steering input only sets isLeft and isRight for UpdateSteering
 * to pass on. Two coroutines span many frames: the last-seconds countdown and the delayed guide
 * for a held prop.
 */
#include "screens/race/GamePlayerUIControllor.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManger.h"
#include "data/BuySkillData.h"
#include "data/GameLevelModel.h"
#include "data/ModelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/cars/AutoplayDriver.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "race/presentation/AnimatorManager.h"
#include "race/scenes/RaceHooks.h"
#include "screens/race/MissionCountText.h"
#include "screens/race/PropTips.h"
#include "screens/race/RaceProps.h"
#include "screens/race/RaceTimeText.h"
#include "screens/race/UIItemData.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/UIModuleSeams.h"

namespace {
using M = UISceneModuleType;

// Gives null when the path or the component is missing, so a scene may leave a part out; users of
// the fields have to check for null.
template <class T>
T* Part(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
GameObject* PartObject(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}
// Touches the object only when its state differs, which matters because the per-frame updates call
// this again and again with the same value.
void SetActive(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
void SetActive(Component* c, bool on) {
    if (c) SetActive(c->gameObject(), on);
}
void PlaySound(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}
CarMove* PlayerCar() {
    PlayerCarControl* player = PlayerCarControl::Instance;
    return player ? player->carMove : nullptr;
}
// Without an installed seam the pay version counts as 0.
int PayVersion() { return GlobalConst::seams.payVersionType ? GlobalConst::seams.payVersionType() : 0; }

// The bar of the progress group spans these local units (its marker sits 6 to the left of its point).
constexpr float kBarLength = 162;
constexpr float kMarkerShift = 6;
// The rival tip slides across this width, centred.
constexpr float kTipSpan = 240;
constexpr int kRankEveryFrames = 9;
constexpr float kTimeDownFrom = 10;
constexpr int kLevelGiftOffer = 13;
constexpr int kJewelOffer = 8;
}  // namespace

// ---------------------------------------------------------------- set-up

void GamePlayerUIControllor::FindParts() {
    // Fills only fields that are still empty, so parts assigned beforehand stay and a second call
    // does no harm. A path that finds nothing leaves its field null.
    Transform* root = transform();
    auto label = [&](UILabel*& field, const char* path) {
        if (!field) field = Part<UILabel>(root, path);
    };
    auto object = [&](GameObject*& field, const char* path) {
        if (!field) field = PartObject(root, path);
    };
    label(speedText, "Speed/Text");
    label(rankText, "Rank/Number");
    label(rankDescText, "Rank/Suffix");
    label(textTime, "Time/Text");
    label(textCoinCount, "Coins/Text");
    label(timeDownText, "TimeDown");
    label(opponentDisText, "OpponentTips/Text");
    if (!pathProgressFront) pathProgressFront = Part<UISprite>(root, "PathLenArea/PathLen/Front");
    if (!imageCarProgerss) imageCarProgerss = root->Find("PathLenArea/PathLen/Player");
    object(pathLenGO, "PathLenArea/PathLen");
    object(opponentTipsGO, "OpponentTips");
    if (!opponentIcon) opponentIcon = Part<UISprite>(root, "OpponentTips/Icon");
    object(useSpeedupBtnGO, "SpeedUp");
    object(useFlyBombBtnGO, "FlyBomb");
    object(useShieldBtnGO, "Shield");
    object(inkSprite, "Ink");
    object(pickPropBtnGO, "PickProp");
    if (!propIconSprite) propIconSprite = Part<UISprite>(root, "PickProp/Icon");
    object(propEffectGO, "PickProp/Glow");
    object(lockGO, "PickProp/Lock");
    object(leftBtnGO, "Left");
    object(rightBtnGO, "Right");
    object(pauseBtnGO, "Pause");
    object(giftBtnGO, "Gift");
    // Depends on the three button objects found just above, so these look-ups have to come after
    // them.
    auto item = [](GameObject* button) { return button ? button->GetComponent<UIItemData>() : nullptr; };
    if (!SpeedUpItemData) SpeedUpItemData = item(useSpeedupBtnGO);
    if (!FlyBombItemData) FlyBombItemData = item(useFlyBombBtnGO);
    if (!ShieldItemData) ShieldItemData = item(useShieldBtnGO);
    if (carPointList.empty())
        if (Transform* cars = root->Find("PathLenArea/PathLen/Cars"))
            for (const auto& child : cars->gameObject()->children()) carPointList.push_back(child->transform());
    if (missionRows.empty())
        if (Transform* rows = root->Find("Missions"))
            for (const auto& child : rows->gameObject()->children()) missionRows.push_back(child->transform());
}

void GamePlayerUIControllor::WireButtons() {
    auto click = [](GameObject* o, std::function<void()> fn) {
        if (UIButton* b = o ? o->GetComponent<UIButton>() : nullptr) b->AddEventListener(std::move(fn));
    };
    click(pickPropBtnGO, [this] { UsePropOnClick(); });
    click(useSpeedupBtnGO, [this] { UseSpeedUpProp(); });
    click(useFlyBombBtnGO, [this] { UseFlyBmobProp(); });
    click(useShieldBtnGO, [this] { UseShieldProp(); });
    click(pauseBtnGO, [this] { PuaseButtonOnClick(); });
    click(giftBtnGO, [this] { GiftBtnOnClick(); });
    // The steering buttons act while held, not on a click.
    auto hold = [this](GameObject* o, bool left) {
        UIButton* b = o ? o->GetComponent<UIButton>() : nullptr;
        if (!b) return;
        // Touch and arrow presses go through the same keys.Steer but carry different source tags,
        // so the two inputs can be told apart there.
        b->AddPressListener([this, left](Vector2) { keys.Steer(*this, left, RaceDisplayKeys::Touch, true); });
        b->AddReleaseListener([this, left](Vector2) { keys.Steer(*this, left, RaceDisplayKeys::Touch, false); });
    };
    hold(leftBtnGO, true);
    hold(rightBtnGO, false);
}

// The hooks are global and may be called at any time, so they capture nothing and look up Instance
// on each call. A hook added here also has to be cleared in OnDestroy.
void GamePlayerUIControllor::InstallHooks() {
    RaceHooks::setPropIcon = [](const std::string& name) {
        if (Instance) Instance->SetPropIcon(name);
    };
    RaceHooks::setPropLock = [](bool locked) {
        if (Instance) Instance->SetPropLock(locked);
    };
    RaceHooks::setInk = [](bool shown) {
        if (Instance) Instance->SetInk(shown);
    };
    RaceHooks::hideShieldClippedEffect = [] {
        if (Instance && Instance->ShieldItemData) Instance->ShieldItemData->HideClippedEffect();
    };
    RaceHooks::showOpponentTip = [](int carId, float x, float distance) {
        if (Instance) Instance->ShowOpponentTips(carId, x, distance);
    };
    RaceHooks::hideOpponentTip = [] {
        if (Instance) Instance->HideOpponentTips();
    };
    RaceHooks::flashPropButtons = [] {
        if (Instance) Instance->RestartCoolDowns();
    };
    RaceHooks::showPropHit = [](PropType type) {
        if (PropTips::Instance) PropTips::Instance->ShowHit(type);
    };
    RaceHooks::showPropBeHit = [](PropType type) {
        if (PropTips::Instance) PropTips::Instance->ShowBeHit(type);
    };
    // The remote's and the arrows' presses (the shared scene object).
    UIModuleSeams::steer = [](bool left, bool down) {
        if (Instance) Instance->keys.Steer(*Instance, left, RaceDisplayKeys::Arrows, down);
    };
    UIModuleSeams::useCurrentProp = [] {
        if (Instance) RaceDisplayKeys::PressUseProp(*Instance);
    };
    UIModuleSeams::fireFlyBomb = [] {
        if (Instance) RaceDisplayKeys::PressFlyBomb(*Instance);
    };
    UIModuleSeams::useSpeedUp = [] {
        if (Instance) RaceDisplayKeys::PressSpeedUp(*Instance);
    };
}

void GamePlayerUIControllor::Init() {
    // Instance is set before the hooks go in, because they do nothing without it. FindParts has to
    // precede WireButtons, which reads the button fields, and also the item set-up below.
    Instance = this;
    transform()->SetLocalPosition(Vector3::zero());
    FindParts();
    WireButtons();
    InstallHooks();
    SetPropIcon("");
    SetActive(inkSprite, false);
    SetActive(opponentTipsGO, false);
    SetActive(lockGO, false);
    if (SpeedUpItemData) SpeedUpItemData->Init(ItemType::SpeedUp);
    if (FlyBombItemData) FlyBombItemData->Init(ItemType::FlyBomb);
    if (ShieldItemData) ShieldItemData->Init(ItemType::ProtectShield);
    UIBoxBase::Init();
}

void GamePlayerUIControllor::OnDestroy() {
    // If a newer display has already taken over Instance, the hooks belong to it now, and clearing
    // them here would cut it off from the race.
    if (Instance != this) return;
    Instance = nullptr;
    RaceHooks::setPropIcon = nullptr;
    RaceHooks::setPropLock = nullptr;
    RaceHooks::setInk = nullptr;
    RaceHooks::hideShieldClippedEffect = nullptr;
    RaceHooks::showOpponentTip = nullptr;
    RaceHooks::hideOpponentTip = nullptr;
    RaceHooks::flashPropButtons = nullptr;
    RaceHooks::showPropHit = nullptr;
    RaceHooks::showPropBeHit = nullptr;
    UIModuleSeams::steer = nullptr;
    UIModuleSeams::useCurrentProp = nullptr;
    UIModuleSeams::fireFlyBomb = nullptr;
    UIModuleSeams::useSpeedUp = nullptr;
}

void GamePlayerUIControllor::OnEnable() {
    iCoinCount = 0;
    if (textCoinCount) textCoinCount->SetText("0");
    SetActive(timeDownText, false);
    // Drops subscriptions left from an earlier enable; otherwise one change would call the
    // handlers twice.
    for (auto& off : unsubscribe_) off();
    unsubscribe_.clear();
    if (GameData* data = GameData::Instance) {
        const int token = data->CoinChangeEvnet.Add([this](int n) { CoinCountChange(n); });
        // The race data can be gone before this display unsubscribes, so the closure holds a Ref
        // and checks it instead of keeping the raw pointer.
        Ref<GameData> live(data);
        unsubscribe_.push_back([live, token] {
            if (GameData* d = live.get()) d->CoinChangeEvnet.Remove(token);
        });
    }
    PlayerData& profile = PlayerData::Instance();
    auto follow = [this](PlayerDataChangeEvent<int>& event, void (GamePlayerUIControllor::*handler)(int)) {
        const int token = event.Add([this, handler](int n) { (this->*handler)(n); });
        // Captures the event by reference, which holds because it belongs to the PlayerData
        // singleton and not to the race.
        unsubscribe_.push_back([&event, token] { event.Remove(token); });
    };
    follow(profile.SpeedUpChangeEvent, &GamePlayerUIControllor::SpeedUpCountChange);
    follow(profile.FlyBombChangeEvent, &GamePlayerUIControllor::FlyBombCountChange);
    follow(profile.ShieldChangeEvent, &GamePlayerUIControllor::ShieldCountChange);
}

void GamePlayerUIControllor::OnDisable() {
    // The handlers capture this, so they are removed as soon as the display is disabled. Steering
    // still held is let go too, since Update no longer runs to follow it.
    for (auto& off : unsubscribe_) off();
    unsubscribe_.clear();
    keys.ReleaseAll(*this);
}

void GamePlayerUIControllor::Show() {
    UIBoxBase::Show();
    gameObject()->SetActive(true);
    CarManager* cars = CarManager::Instance;
    // With no CarManager yet the layout falls back to Rank: progress bar and point shown, and the
    // clock hidden unless the profile is in its WuJin mode.
    const GameLevelModel model = cars ? cars->gameLevelModel : GameLevelModel::Rank;
    if (pathLenGO) {
        SetActive(pathLenGO, model != GameLevelModel::Weedout);
        SetActive(PartObject(pathLenGO->transform(), "Point"), model != GameLevelModel::WuJing);
    }
    // This flag also gates UpdateTimeLeft, so in modes without a clock the last-seconds countdown
    // never starts from there.
    isShowTime = PlayerData::Instance().IsWuJinGameMode() || model == GameLevelModel::Weedout;
    SetActive(textTime ? textTime->transform()->parent()->gameObject() : nullptr, isShowTime);
    ApplyLevelButtons();
    // The gift offer is a button only where the offer can open.
    SetActive(giftBtnGO, static_cast<bool>(openGiftOffer));
}

void GamePlayerUIControllor::ApplyLevelButtons() {
    // Controls unlock by level: level 1 has neither steering, pick-up nor pause buttons, level 2
    // adds those, and from level 3 the three paid props appear as well.
    const int level = PlayerData::Instance().GetCurrentChallengeLevel();
    const bool basics = level > 1;
    for (GameObject* o : {pickPropBtnGO, leftBtnGO, rightBtnGO, pauseBtnGO}) SetActive(o, basics);
    // Without the steering buttons the speed plate moves from their side to the
    // bottom centre, under the car, instead of floating beside empty space.
    if (!speedRect_)
        if (Transform* speed = transform()->Find("Speed"); speed && (speedRect_ = speed->gameObject()->GetComponent<RectTransform>())) {
            // The original layout is saved once, before the first move. Reading it on a later call
            // could pick up the bottom-centre position and lose the way back.
            speedAnchorMin_ = speedRect_->anchorMin;
            speedAnchorMax_ = speedRect_->anchorMax;
            speedAt_ = speedRect_->anchoredPosition;
        }
    if (speedRect_) {
        if (basics) {
            speedRect_->anchorMin = speedAnchorMin_;
            speedRect_->anchorMax = speedAnchorMax_;
            speedRect_->anchoredPosition = speedAt_;
        } else {
            // Only x is reset to the centre; the height stays the one saved from the original
            // layout.
            speedRect_->SetAnchor(UIAnchor::Bottom);
            speedRect_->anchoredPosition = {0, speedAt_.y};
        }
    }
    const bool paid = level >= 3;
    for (GameObject* o : {useShieldBtnGO, useSpeedupBtnGO, useFlyBombBtnGO}) SetActive(o, paid);
}

void GamePlayerUIControllor::Hide() {
    // The object is switched off first, then the manager is told, if there is one.
    gameObject()->SetActive(false);
    if (manager) manager->HideModule(UISceneModuleType::GamePlayerUI);
}

// The back key pauses a running race only: during the opening fly-around and
// the countdown the race has not started, and a pause screen's continue would
// start it early.
void GamePlayerUIControllor::Back() {
    if (AcceptsInput()) PuaseButtonOnClick();
}

// Input counts only while this display is visible, is the manager's current box, and the race is
// neither paused nor won. Without a manager the box check is skipped, but without GameData the
// answer is no.
bool GamePlayerUIControllor::AcceptsInput() const {
    if (!gameObject()->activeInHierarchy()) return false;
    if (manager && manager->curBoxType != M::GamePlayerUI) return false;
    GameData* data = GameData::Instance;
    return data && !data->IsPause() && !data->IsWin;
}

bool GamePlayerUIControllor::Pressable(const GameObject* button) { return button && button->activeInHierarchy(); }

// ---------------------------------------------------------------- each frame

void GamePlayerUIControllor::Update() {
    // Polled before UpdateSteering, so a flag changed by a key reaches the car in the same frame.
    keys.Poll(*this);
    UpdateSteering();
    if (CarMove* car = PlayerCar(); car && speedText)
        speedText->SetText(std::to_string(static_cast<int>(car->speed * 2)));
    // The four updates below each check for the race objects they need, so the display may run
    // before the race is set up.
    UpdateRank();
    UpdateProgress();
    UpdateTimeLeft();
    UpdateMissions();
}

void GamePlayerUIControllor::UpdateSteering() {
    CarMove* car = PlayerCar();
    // A driver (autoplay) steers by itself.
    if (!car || car->GetComponent<AutoplayDriver>()) return;
    // Both flags are written every frame, so a release needs no extra call to straighten the car.
    // Left wins if both are set, and the car never gets both turns at once.
    car->isTurnLeft = isLeft;
    car->isTurnRight = !isLeft && isRight;
}

void GamePlayerUIControllor::UpdateRank() {
    // Ranking is worked out on every ninth call only. The counter is reset before the null check,
    // so a missing CarManager is tried again nine frames later.
    if (++checkRankCount < kRankEveryFrames) return;
    checkRankCount = 0;
    CarManager* cars = CarManager::Instance;
    if (!cars) return;
    const int rank = cars->GetPlayerRank();
    if (rankText) rankText->SetText(std::to_string(rank));
    // The rank is stored in GameData as well as shown, so that copy is refreshed at the same pace
    // as the label.
    if (GameData* data = GameData::Instance) data->SetRank(rank);
    if (rankDescText) rankDescText->SetText(RankSuffix(rank));
}

void GamePlayerUIControllor::UpdateProgress() {
    CarManager* cars = CarManager::Instance;
    if (!cars || cars->gameLevelModel == GameLevelModel::Weedout) return;
    PlayerCarControl* player = PlayerCarControl::Instance;
    // Clamped so that neither the bar nor the marker leaves its track. With no player car the
    // progress reads 0.
    const float p = std::clamp(player ? player->GetPathPercent() : 0.0f, 0.0f, 1.0f);
    // The first fifth of the bar is always filled and the rest grows with progress: at p = 0.5 the
    // clip width is 0.2 + 0.4 = 0.6.
    if (pathProgressFront) pathProgressFront->clipRect = {0, 0, 0.2f + 0.8f * p, 1};
    if (imageCarProgerss) {
        Vector3 at = imageCarProgerss->localPosition();
        // Halfway gives x = 162 * 0.5 - 6 = 75; the ends are -6 and 156. Only x moves, the scene's
        // y and z are kept.
        imageCarProgerss->SetLocalPosition({kBarLength * p - kMarkerShift, at.y, at.z});
    }
    if (cars->gameLevelModel == GameLevelModel::WuJing) {
        // In this mode the player's own bar and marker still move, but the rival markers are
        // hidden.
        for (Transform* marker : carPointList) SetActive(marker->gameObject(), false);
        return;
    }
    // The player has its own marker; the rivals' follow in roster order.
    const std::vector<CarMove*>& racers = cars->carMoveList;
    for (size_t i = 0; i < carPointList.size(); ++i) {
        Transform* marker = carPointList[i];
        // Marker i shows racer i + 1, which relies on the player being first in carMoveList. With
        // four racers, markers 0 to 2 are used and any further ones are hidden.
        CarMove* car = i + 1 < racers.size() ? racers[i + 1] : nullptr;
        SetActive(marker->gameObject(), car != nullptr);
        if (!car) continue;
        // The zero check avoids a division before the path length is known. A car 300 along a path
        // of 1200 gives q = 0.25 and x = 34.5.
        const float q = cars->totalPathLen > 0 ? std::clamp(car->moveLen / cars->totalPathLen, 0.0f, 1.0f) : 0;
        Vector3 at = marker->localPosition();
        marker->SetLocalPosition({kBarLength * q - kMarkerShift, at.y, at.z});
    }
}

void GamePlayerUIControllor::UpdateTimeLeft() {
    if (!isShowTime) return;
    CarManager* cars = CarManager::Instance;
    if (!cars) return;
    // Computed afresh from the two totals, so raising totalUseTime lengthens the clock without any
    // call to this display.
    const float left = cars->totalUseTime - cars->playerUseTime;
    if (textTime) textTime->SetText(SecondsToTimeStr(std::max(left, 0.0f)));
    // The margin of two frames hands over slightly early, so the countdown can open on 10: at 60
    // frames a second it starts below about 10.03, which still truncates to 10. StartTimeDown
    // clears isShowTime, so this does not fire again on the next frame.
    if (left < kTimeDownFrom + 2 * Time::deltaTime()) StartTimeDown();
}

void GamePlayerUIControllor::UpdateMissions() {
    // The look-ups inside each row are cached and redone only when the number of rows changes.
    // Clearing also drops the old shownKey values, so the counts are written anew.
    if (missionParts_.size() != missionRows.size()) {
        missionParts_.clear();
        for (Transform* row : missionRows)
            missionParts_.push_back({row->gameObject(), Part<UISprite>(row, "Icon"), Part<UILabel>(row, "Text"),
                                     Part<UILabel>(row, "Count"), PartObject(row, "Complete")});
    }
    MissionBoard* board = MissionBoard::Instance;
    for (size_t i = 0; i < missionParts_.size(); ++i) {
        MissionRow& row = missionParts_[i];
        // Rows pair with missions by index. A row past the end of the list, or any row while there
        // is no board, gets null and is hidden.
        const MissionStruct* m = board && i < board->missionList.size() ? &board->missionList[i] : nullptr;
        SetActive(row.row, m != nullptr);
        if (!m) continue;
        if (row.icon && row.icon->spriteName() != m->icon) row.icon->SetSpriteName(m->icon);
        if (row.text) row.text->SetText(m->desText);
        if (row.count) {
            // Packs what the count text depends on into one number, so the text is formatted only
            // after a change. Progress 1.25 of 3, not complete, type 2: 125 * 1000 + 3 = 125003,
            // doubled 250006, times 8 plus 2 = 2000050. The fields stay apart as long as maxNum is
            // below 1000 and the type below 8.
            const long key =
                ((static_cast<long>(std::lround(m->curNum * 100)) * 1000 + static_cast<long>(m->maxNum)) * 2 +
                 (m->isComplete ? 1 : 0)) * 8 + static_cast<long>(m->type);
            if (key != row.shownKey) {
                row.count->SetText(MissionCountText::Format(m->type, m->curNum, m->maxNum, m->isComplete));
                row.shownKey = key;
            }
        }
        SetActive(row.complete, m->isComplete);
    }
}

// ---------------------------------------------------------------- time left

void GamePlayerUIControllor::StartTimeDown() {
    SetActive(textTime ? textTime->transform()->parent()->gameObject() : nullptr, false);
    isShowTime = false;
    // A value of -1 means no number has been shown yet, which IETimeDown uses to keep the first
    // one silent. The old coroutine is stopped first, so that only one drives the label.
    lastTimeDown_ = -1;
    StopCoroutine("IETimeDown");
    StartCoroutine("IETimeDown", IETimeDown());
}

void GamePlayerUIControllor::Pulse(Transform* t) {
    if (!t) return;
    Tweens::KillTarget(t);
    auto seq = Tweens::NewSequence();
    // Grows for 0.1 s and settles for 0.4 s, half a second in all, so a pulse is over before the
    // next second's number arrives.
    seq->Append(Tweens::Scale(t, 1.3f, 0.1f))->Append(Tweens::Scale(t, 1.0f, 0.4f));
    seq->SetTarget(t->gameObject());
}

Coroutine GamePlayerUIControllor::IETimeDown() {
    // Looks at the time every frame but acts only when the whole second changes. Reaching 0 does
    // not end the loop: it waits on, since added time can still bring the clock back. The single
    // way out is the branch for added time.
    while (true) {
        CarManager* cars = CarManager::Instance;
        const float left = cars ? cars->totalUseTime - cars->playerUseTime : 0;
        // Truncates, so 9.7 shows as 9, and negative time stays at 0. A missing CarManager also
        // reads as 0.
        const int t = std::max(0, static_cast<int>(left));
        // Under the win/lose banner (or any pop-up) the race is decided or
        // frozen: an elimination round starting behind it adds no time for
        // the player, so the clock must not come back there.
        if (manager && manager->curBoxType != M::GamePlayerUI) {
            co_await NextFrame();
            continue;
        }
        if (t > static_cast<int>(kTimeDownFrom)) {
            // Time was added: the clock comes back.
            isShowTime = true;
            // With isShowTime set again, UpdateTimeLeft takes over and can start a new countdown
            // once the time runs low.
            SetActive(textTime ? textTime->transform()->parent()->gameObject() : nullptr, true);
            SetActive(timeDownText, false);
            co_return;
        }
        if (t != lastTimeDown_ && timeDownText) {
            // Read before lastTimeDown_ is overwritten. The opening number appears without a
            // sound; each later change plays one.
            const bool first = lastTimeDown_ < 0;
            lastTimeDown_ = t;
            SetActive(timeDownText, true);
            timeDownText->SetText(std::to_string(t));
            Pulse(timeDownText->transform());
            if (!first) PlaySound(SoundName::Fuelout);
        }
        co_await NextFrame();
    }
}

// ---------------------------------------------------------------- coins and counts

void GamePlayerUIControllor::CoinCountChange(int coinNum) {
    // Only one count-up may write the label. iCoinCount follows the shown value at each step, so a
    // new one goes on from where the old stopped: killed at 150 on the way to 200, a change to 260
    // runs from 150 to 260.
    Tweens::Kill("CoinCountChange");
    // The tween runs for 0.8 s and the display may be destroyed meanwhile, so each step checks the
    // Ref before touching it.
    Ref<GamePlayerUIControllor> self(this);
    Tweens::Value(static_cast<float>(iCoinCount), static_cast<float>(coinNum), 0.8f,
                  [self](float v) {
                      GamePlayerUIControllor* d = self.get();
                      if (!d) return;
                      d->iCoinCount = static_cast<int>(std::lround(v));
                      if (d->textCoinCount) d->textCoinCount->SetText(std::to_string(d->iCoinCount));
                  })
        ->SetId("CoinCountChange")
        ->SetTarget(gameObject());
}

void GamePlayerUIControllor::SpeedUpCountChange(int n) {
    if (SpeedUpItemData) SpeedUpItemData->SetNumberText(n);
}
void GamePlayerUIControllor::FlyBombCountChange(int n) {
    if (FlyBombItemData) FlyBombItemData->SetNumberText(n);
}
void GamePlayerUIControllor::ShieldCountChange(int n) {
    if (ShieldItemData) ShieldItemData->SetNumberText(n);
}

void GamePlayerUIControllor::RestartCoolDowns() {
    // Replays the cool-down effect on the three buttons without using a prop or changing a count.
    for (UIItemData* item : {SpeedUpItemData, FlyBombItemData, ShieldItemData})
        if (item) item->ShowClippedEffect();
}

// ---------------------------------------------------------------- held pick-up

void GamePlayerUIControllor::SetPropIcon(const std::string& iconName) {
    // A name means a prop is held, an empty string that the slot is free. The empty case also
    // cancels a waiting guide, so that it does not explain a prop already gone.
    if (!iconName.empty()) {
        if (propIconSprite) {
            propIconSprite->SetSpriteName(iconName);
            SetActive(propIconSprite, true);
        }
        SetActive(propEffectGO, true);
        // isPreShowUsePropGuide marks a guide already waiting, so another icon set during the wait
        // does not restart the delay. Above level 5 no guide is started.
        if (PlayerData::Instance().GetCurrentChallengeLevel() <= 5 && !isPreShowUsePropGuide) {
            isPreShowUsePropGuide = true;
            StopCoroutine("IEUsePropGuide");
            StartCoroutine("IEUsePropGuide", IEUsePropGuide());
        }
        return;
    }
    SetActive(propIconSprite, false);
    SetActive(propEffectGO, false);
    StopCoroutine("IEUsePropGuide");
    isPreShowUsePropGuide = false;
}

Coroutine GamePlayerUIControllor::IEUsePropGuide() {
    float waited = 0;
    while (waited < usePropGuideDelay) {
        co_await NextFrame();
        // Only frames in which the race runs count towards the delay, so a pause pushes the guide
        // back by its own length.
        if (GameData::IsRunning()) waited += Time::deltaTime();
    }
    GameData* data = GameData::Instance;
    CarManager* cars = CarManager::Instance;
    // Checked after the wait, because the race may have been finished or won, or the slot locked,
    // in the meantime.
    const bool over = (cars && cars->isFinish) || isPropLock || (data && data->IsWin);
    if (!over && showUsePropGuide) {
        // The race is paused before the guide is asked for. If showUsePropGuide returns false, the
        // race resumes at once; if true, the pause is left standing for the guide.
        if (GameController* controller = GameController::Instance) controller->PauseGame();
        if (!showUsePropGuide())
            if (GameController* controller = GameController::Instance) controller->ResumeGame();
    }
    isPreShowUsePropGuide = false;
}

void GamePlayerUIControllor::SetPropLock(bool lockFlag) {
    // The flag is what blocks UsePropOnClick and a waiting guide; the lock picture only shows it.
    isPropLock = lockFlag;
    SetActive(lockGO, lockFlag);
}

void GamePlayerUIControllor::SetInk(bool shown) { SetActive(inkSprite, shown); }

void GamePlayerUIControllor::UsePropOnClick() {
    // A locked slot ignores the press entirely, without even the click sound.
    if (isPropLock) return;
    PlaySound(SoundName::ButtonClick);
    RaceProps::UseHeld();
    // Empties the slot after use, which also stops a guide still waiting for this prop.
    SetPropIcon("");
}

// ---------------------------------------------------------------- paid props

void GamePlayerUIControllor::UseSpeedUpProp() { UsePaidProp(Paid::SpeedUp); }
void GamePlayerUIControllor::UseFlyBmobProp() { UsePaidProp(Paid::FlyBomb); }
void GamePlayerUIControllor::UseShieldProp() { UsePaidProp(Paid::Shield); }

// Pays for a prop and fires it: first from the owned stock, then with jewels, and otherwise the
// race is paused and an offer or a message appears. The early returns come before any payment, so
// a refused press costs nothing.
void GamePlayerUIControllor::UsePaidProp(Paid which) {
    UIItemData* item = which == Paid::SpeedUp ? SpeedUpItemData : which == Paid::FlyBomb ? FlyBombItemData : ShieldItemData;
    if (item && item->coolFlag) return;
    PlaySound(SoundName::ButtonClick);
    // A speed-up or shield that is still working would be wasted by a second one, so the press
    // ends here with only its sound. Bombs have no such limit beyond the cool-down.
    if (which == Paid::SpeedUp && RaceProps::IsSpeedUp()) return;
    if (which == Paid::Shield && RaceProps::IsShield()) return;
    const ItemType type = which == Paid::SpeedUp   ? ItemType::SpeedUp
                          : which == Paid::FlyBomb ? ItemType::FlyBomb
                                                   : ItemType::ProtectShield;
    PlayerData& profile = PlayerData::Instance();
    if (profile.GetItemNum(type) >= 1) {
        profile.ReduceItemNum(type, 1);
    } else {
        // Runs later, when this display may be gone, so it captures only the prop kind and goes
        // through Instance. It resumes the race and repeats the whole method, so stock and jewels
        // are checked afresh and a balance still too small opens the offer again.
        auto again = [which] {
            if (!Instance) return;
            if (GameController* c = GameController::Instance) c->ResumeGame();
            Instance->UsePaidProp(which);
        };
        // Outside the kGuangDian pay version a missing shield is never paid for with jewels here;
        // its own module handles it, or a short message if that module is absent.
        if (which == Paid::Shield && PayVersion() != UIItemData::kGuangDian) {
            if (GameController* c = GameController::Instance) c->PauseGame();
            if (manager && manager->Controller(M::ProtectShield))
                manager->ShowModule(M::ProtectShield);
            else
                ShortOf("No shields left!");
            return;
        }
        const int price = BuySkillData::Instance().GetCostValue(static_cast<int>(type));
        // Holding exactly the price is enough: 30 jewels pay for a price of 30 and leave 0.
        if (profile.GetItemNum(ItemType::Jewel) < price) {
            if (GameController* c = GameController::Instance) c->PauseGame();
            if (openGiftOffer)
                openGiftOffer(kJewelOffer, again);
            else
                ShortOf("Not enough jewels!");
            return;
        }
        profile.ReduceItemNum(ItemType::Jewel, price);
    }
    // Stock is kept by ItemType but the race fires by PropType, so the kind is translated a second
    // time here.
    const PropType prop = which == Paid::SpeedUp ? PropType::SpeedUp : which == Paid::FlyBomb ? PropType::FlyBmob : PropType::Shield;
    RaceProps::UseByType(prop);
    // The cool-down effect starts only after the prop was paid for and fired; the refused paths
    // above return before it.
    if (item) item->ShowClippedEffect();
    if (which == Paid::SpeedUp) RaceHooks::InsertPropGroup();
    const char* event = which == Paid::SpeedUp ? "Prop_SpeedUp" : which == Paid::FlyBomb ? "Prop_FlyBomb" : "Prop_Shield";
    RaceHooks::Analytics(event, {"选择模式", profile.GetGameMode(), "选择关卡", std::to_string(profile.GetSelectedLevel())});
}

void GamePlayerUIControllor::ShortOf(const std::string& message) {
    // INTERIM SEAM: the offer that sells the missing jewels or shields comes with
    // the gift packs; until then the paused race says what is short and goes on.
    if (DialogBox* dialog = DialogBox::Instance) dialog->ShowDialog(message, shortOfJewelsSeconds);
    // A second message restarts the wait. Otherwise the first timer would resume the race while
    // the newer text is still up.
    StopCoroutine("IEResumeAfter");
    StartCoroutine("IEResumeAfter", IEResumeAfter(shortOfJewelsSeconds));
}

Coroutine GamePlayerUIControllor::IEResumeAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    if (DialogBox* dialog = DialogBox::Instance) dialog->Hide();
    // Only the pause this display made: a pause screen opened meanwhile keeps it.
    if (!manager || manager->curBoxType == M::GamePlayerUI)
        if (GameController* c = GameController::Instance) c->ResumeGame();
}

void GamePlayerUIControllor::UseFreeFlyBmobProp() {
    // The gift's bomb takes nothing from stock or jewels and skips the cool-down check, yet the
    // button's cool-down effect still starts.
    RaceProps::UseByType(PropType::FlyBmob);
    if (FlyBombItemData) FlyBombItemData->ShowClippedEffect();
}

void GamePlayerUIControllor::GiftBtnOnClick() {
    PlaySound(SoundName::ButtonClick);
    if (!openGiftOffer) return;
    if (GameController* c = GameController::Instance) c->PauseGame();
    // The callback may come after this display is destroyed, so it looks up Instance instead of
    // capturing this.
    openGiftOffer(kLevelGiftOffer, [] {
        if (Instance) Instance->UseFreeFlyBmobProp();
    });
    RaceHooks::Analytics("Gift_Light", {"State", "手动弹出", "Level",
                                        std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

void GamePlayerUIControllor::PuaseButtonOnClick() {
    PlaySound(SoundName::ButtonClick);
    // Only opens the pause module; nothing here calls PauseGame itself.
    if (manager) manager->ShowModule(M::GamePause);
}

// ---------------------------------------------------------------- steering and tips

void GamePlayerUIControllor::LeftDown() {
    // Pressing one side clears the other, so the latest press decides. The car turns through
    // UpdateSteering; this method adds just the animation.
    isLeft = true;
    isRight = false;
    // Left moves towards maxXOffset. Within 0.5 of that edge the animation is skipped, as there is
    // hardly room to move: with a limit of 4 it plays only below 3.5.
    if (CarMove* car = PlayerCar(); car && car->animManager && car->xOffset < car->maxXOffset - 0.5f)
        car->animManager->LeftMove();
}

void GamePlayerUIControllor::LeftUp() {
    // Clears its own side only. A right press that LeftDown cancelled is not brought back here.
    isLeft = false;
    if (CarMove* car = PlayerCar(); car && car->animManager) car->animManager->LeftMoveBack();
}

void GamePlayerUIControllor::RightDown() {
    isRight = true;
    isLeft = false;
    // The mirror case: right moves towards minXOffset, so with a limit of -4 the animation plays
    // only above -3.5.
    if (CarMove* car = PlayerCar(); car && car->animManager && car->xOffset > car->minXOffset + 0.5f)
        car->animManager->RightMove();
}

void GamePlayerUIControllor::RightUp() {
    isRight = false;
    if (CarMove* car = PlayerCar(); car && car->animManager) car->animManager->RightMoveBack();
}

void GamePlayerUIControllor::ShowOpponentTips(int carId, float xPercent, float distance) {
    if (!opponentTipsGO) return;
    SetActive(opponentTipsGO, true);
    // The id goes through GetValidId before the icon look-up, so the raw car id is not used as a
    // table key.
    if (opponentIcon) opponentIcon->SetSpriteName(ModelData::Instance().GetPlayerIcon(ModelData::GetValidId(carId)));
    // The distance is truncated, not rounded: 37.9 shows as "37 m".
    if (opponentDisText) opponentDisText->SetText(std::to_string(static_cast<int>(distance)) + " m");
    Transform* t = opponentTipsGO->transform();
    Vector3 at = t->localPosition();
    // Maps 0 to 1 onto a centred strip: 0 gives x = -120, 0.5 gives 0 and 1 gives 120. Values
    // outside the range stop at the ends.
    t->SetLocalPosition({kTipSpan * std::clamp(xPercent, 0.0f, 1.0f) - kTipSpan / 2, at.y, at.z});
}

void GamePlayerUIControllor::HideOpponentTips() { SetActive(opponentTipsGO, false); }

std::string GamePlayerUIControllor::SecondsToTimeStr(float sec) { return RaceTimeText::SecondsToTimeStr(sec); }
std::string GamePlayerUIControllor::RankSuffix(int rank) { return RaceTimeText::RankSuffix(rank); }
