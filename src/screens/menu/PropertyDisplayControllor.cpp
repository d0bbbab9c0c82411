/*
 * Keeps the bar's three readouts in step with the profile and turns elapsed time into strength.
 * While the bar is enabled, profile events drive ChangeStrength, ChangeCoin and ChangeJewel; coins
 * and jewels roll to the new number, strength jumps to it. Below the limit a repeating one-second
 * call counts the period down, and InitStrengthRecover works out from the stored time what a
 * longer gap has earned. Both paths share countDownTime and the profile's StrengthRecoverLT, so a
 * change to one must keep the other consistent.
 */
#include "screens/menu/PropertyDisplayControllor.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "profile/PlayerData.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/menu/MainInterfaceControllor.h"
#include "screens/menu/MenuUI.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIManager.h"

namespace {
using M = UISceneModuleType;
// The one key under which the repeating call is started, queried and cancelled; all three must use
// the same name or a second countdown could run beside the first.
constexpr const char* kCountDown = "StrengthRecoverCountDown";
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochTicks = 621'355'968'000'000'000;

// Reads the number a label currently displays. Text that does not start with a number, or is too
// large for an int, makes stoi throw and gives the fallback.
int ParseShown(const UILabel* label, int fallback) {
    if (!label) return fallback;
    try {
        return std::stoi(label->text());
    } catch (const std::exception&) {
        return fallback;
    }
}
}  // namespace

// The local broken-down time is needed only for its UTC offset; the fraction of a second comes
// from the clock value itself. At UTC+1 tm_gmtoff is 3600, which adds 36,000,000,000 ticks.
int64_t PropertyDisplayControllor::NowTicks() {
    using namespace std::chrono;
    const auto now = PlayerData::Now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t utcTicks = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(now.time_since_epoch()).count();
    return kEpochTicks + utcTicks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// 65 gives "1:05" and 300 gives "5:00"; negative input is shown as "0:00".
std::string PropertyDisplayControllor::CountDownText(int seconds) {
    seconds = std::max(seconds, 0);
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// The bar serves two scenes with separate managers. The result can be null, so callers check it
// before use.
ModuleManager* PropertyDisplayControllor::SceneManager() {
    if (GlobalConst::SceneName == SceneType::GameScene) return GameUIManager::Instance;
    return UIManager::Instance;
}

void PropertyDisplayControllor::Init() {
    Instance = this;
    transform()->SetLocalPosition({0, 0, 0});
    gameObject()->SetLayerRecursively(5);
    Transform* root = transform();
    StrengthCountText = MenuUI::Find<UILabel>(root, "Strength/Count");
    StrengthRecoverCountTimeText = MenuUI::Find<UILabel>(root, "Strength/Timer/Text");
    CoinCountText = MenuUI::Find<UILabel>(root, "Coin/Count");
    JewelCountText = MenuUI::Find<UILabel>(root, "Jewel/Count");
    MenuUI::OnClick(root, "Strength/Add", [this] { AddStrengthOnClick(); });
    MenuUI::OnClick(root, "Coin/Add", [this] { AddCoinOnClick(); });
    MenuUI::OnClick(root, "Jewel/Add", [this] { AddJewelOnClick(); });
    PlayerData& profile = PlayerData::Instance();
    ChangeStrength(profile.GetItemNum(ItemType::Strength));
    coinCount = profile.GetItemNum(ItemType::Coin);
    jewelCount = profile.GetItemNum(ItemType::Jewel);
    // Written directly instead of through ChangeCoin and ChangeJewel, so the first values appear
    // at once without rolling up from zero.
    if (CoinCountText) CoinCountText->SetText(std::to_string(coinCount));
    if (JewelCountText) JewelCountText->SetText(std::to_string(jewelCount));
    InitStrengthRecover();
    UIBoxBase::Init();
}

void PropertyDisplayControllor::OnDestroy() {
    // Cleared only if it still points here, so that a bar which has since taken over the pointer
    // stays registered.
    if (Instance == this) Instance = nullptr;
}

void PropertyDisplayControllor::OnEnable() {
    PlayerData& profile = PlayerData::Instance();
    // The returned ids are the only handle for removing these handlers, which capture this;
    // OnDisable must hand back the same three.
    strengthListener_ = profile.StrengthChangeEvent.Add([this](int s) { ChangeStrength(s); });
    coinListener_ = profile.CoinChangeEvent.Add([this](int c) { ChangeCoin(c); });
    jewelListener_ = profile.JewelChangeEvent.Add([this](int j) { ChangeJewel(j); });
}

void PropertyDisplayControllor::OnDisable() {
    PlayerData& profile = PlayerData::Instance();
    profile.StrengthChangeEvent.Remove(strengthListener_);
    profile.CoinChangeEvent.Remove(coinListener_);
    profile.JewelChangeEvent.Remove(jewelListener_);
}

void PropertyDisplayControllor::OnApplicationPause(bool paused) {
    // Coming back to the foreground settles the time away from the stored clock time rather than
    // from ticks counted.
    if (!paused) InitStrengthRecover();
}

void PropertyDisplayControllor::Show() {
    gameObject()->SetActive(true);
    RefreshAddButtons();
    // The bar has to be put at its hidden place first, since the tween starts from wherever it
    // stands.
    transform()->SetLocalPosition(GlobalConst::TopHidePos);
    Tweens::LocalMove(transform(), GlobalConst::ShowPos, GlobalConst::PlayTime)->SetEase(Ease::OutCubic);
}

void PropertyDisplayControllor::Hide() { gameObject()->SetActive(false); }

void PropertyDisplayControllor::Update() {
    // The scene's modules arrive one per frame after the bar: its shop buttons
    // are settled once they all exist.
    ModuleManager* m = SceneManager();
    if (addButtonsSettled_ || !m || !m->created()) return;
    addButtonsSettled_ = true;
    RefreshAddButtons();
}

void PropertyDisplayControllor::RefreshAddButtons() {
    // Coins and jewels are sold in the shop: without one their buttons stay hidden.
    ModuleManager* m = SceneManager();
    const bool shop = m && m->Controller(M::Shop);
    MenuUI::SetActive(transform(), "Coin/Add", shop);
    MenuUI::SetActive(transform(), "Jewel/Add", shop);
    MenuUI::SetActive(transform(), "Strength/Add", m && m->Controller(M::Strength));
}

void PropertyDisplayControllor::ChangeLayer() {
    ModuleManager* m = SceneManager();
    if (!m) return;
    int layer = -1;
    switch (m->curBoxType) {
        case M::MainInterface:
        case M::LevelSelect: layer = 5; break;
        case M::Activity:
        case M::LevelInfo: layer = 11; break;
        case M::CharacterDetail: layer = 12; break;
        case M::Shop: layer = 13; break;
        // Other modules leave the bar on the layer it already has.
        default: return;
    }
    gameObject()->SetLayerRecursively(layer);
    // The shared cursor follows the camera of the new layer; the bar's buttons join its list.
    if (gameObject()->activeInHierarchy())
        if (PublicSceneObject* shared = PublicSceneObject::Existing())
            if (m->Controller(M::SignIn) && m->Controller(M::SignIn)->gameObject()->activeSelf())
                shared->AddButtonToSelectList(BoxAllButtonList);
}

void PropertyDisplayControllor::ChangeStrength(int strength) {
    strengthCount = strength;
    if (StrengthCountText) StrengthCountText->SetText(std::to_string(strength));
    const bool below = strength < strengthRecoverLimit;
    ShowTimer(below);
    if (below) CheckStrength(strength);
}

void PropertyDisplayControllor::ShowTimer(bool shown) {
    // The timer's text sits on a plate of its own.
    if (Transform* plate = transform()->Find("Strength/Timer")) plate->gameObject()->SetActive(shown);
}

// Looks at the plate's own flag, so it can be true while the whole bar is hidden.
bool PropertyDisplayControllor::timerShown() const {
    const Transform* plate = const_cast<PropertyDisplayControllor*>(this)->transform()->Find("Strength/Timer");
    return plate && plate->gameObject()->activeSelf();
}

void PropertyDisplayControllor::CheckStrength(int strength) {
    // A running period is left alone: going from 8 to 7 with 2:10 left keeps the 2:10 instead of
    // starting again at 5:00.
    if (countingDown()) return;
    countDownTime = recoverTime;
    StartCountDown();
    // Just spent from a full bar: the period starts now.
    if (strength == strengthRecoverLimit - 1) PlayerData::Instance().SetStrengthRecoverLT(NowTicks());
}

bool PropertyDisplayControllor::countingDown() const { return IsInvoking(kCountDown); }

void PropertyDisplayControllor::StartCountDown() {
    InvokeRepeating(kCountDown, 0, 1, [this] { StrengthRecoverCountDown(); });
}

void PropertyDisplayControllor::StrengthRecoverCountDown() {
    // Decrements before showing, so a fresh period of 300 first reads 4:59. The tick that reaches
    // 0 shows 0:00, grants the strength and refills the counter for the next tick.
    --countDownTime;
    if (StrengthRecoverCountTimeText) StrengthRecoverCountTimeText->SetText(CountDownText(countDownTime));
    if (countDownTime > 0) return;
    PlayerData& profile = PlayerData::Instance();
    // The profile is asked again here because strength may have come from elsewhere during the
    // period; at or above the limit nothing is added.
    if (profile.GetItemNum(ItemType::Strength) < strengthRecoverLimit)
        profile.AddItemNum(ItemType::Strength, addStrengthEachTime);
    countDownTime = recoverTime;
    // Stamped together with the refilled counter, so a later InitStrengthRecover measures from the
    // start of this same period.
    profile.SetStrengthRecoverLT(NowTicks());
}

// Worked example with the default settings: 750 seconds passed and strength 7. That is n = 2 whole
// periods, so strength becomes 9; the remaining r = 150 seconds count towards the next point,
// leaving 150 on the countdown and a stored time 150 seconds back.
void PropertyDisplayControllor::InitStrengthRecover() {
    PlayerData& profile = PlayerData::Instance();
    const int64_t now = NowTicks();
    // A stored time this small counts as not set and is replaced by now, which makes the elapsed
    // time zero instead of centuries.
    if (profile.GetStrengthRecoverLT() < 500) profile.SetStrengthRecoverLT(now);
    const int64_t elapsed = now - profile.GetStrengthRecoverLT();
    // Also catches a clock that was set back: the negative difference starts a full period from
    // now and earns nothing.
    if (elapsed < kTicksPerSecond) {
        countDownTime = recoverTime;
        profile.SetStrengthRecoverLT(now);
    } else {
        const int64_t secs = elapsed / kTicksPerSecond;
        if (secs > recoverTime) {
            const int64_t n = secs / recoverTime;
            const int strength = profile.GetItemNum(ItemType::Strength);
            // Strength already above the limit must not pass through the min below, which would
            // cut 12 down to 10.
            if (strength < strengthRecoverLimit) {
                // Computed in 64 bits and capped before the cast, so a very long absence cannot
                // overflow the int.
                const int64_t gained = std::min<int64_t>(strengthRecoverLimit, strength + n * addStrengthEachTime);
                profile.SetItemNum(ItemType::Strength, static_cast<int>(gained));
            }
            const int64_t r = secs - n * recoverTime;
            // Moves the stored time to the last whole period, not to now, so the part period is
            // not lost.
            profile.SetStrengthRecoverLT(now - r * kTicksPerSecond);
            countDownTime = recoverTime - static_cast<int>(r);
        } else {
            countDownTime = recoverTime - static_cast<int>(secs);
        }
    }
    // Read again because the catch-up above may have raised it, possibly to the limit, in which
    // case the countdown is stopped.
    const int strength = profile.GetItemNum(ItemType::Strength);
    if (strength < strengthRecoverLimit) {
        // A call already running is kept; it simply goes on from the countDownTime set above.
        if (!countingDown()) StartCountDown();
    } else {
        CancelInvoke(kCountDown);
    }
    // SetItemNum raises the change event only while the bar listens; keep the readout true.
    if (StrengthCountText) StrengthCountText->SetText(std::to_string(strength));
    strengthCount = strength;
    ShowTimer(strength < strengthRecoverLimit);
    if (StrengthRecoverCountTimeText) StrengthRecoverCountTimeText->SetText(CountDownText(countDownTime));
}

void PropertyDisplayControllor::CountTo(UILabel* label, int& shown, int value, const char* tweenId) {
    // Starts from the number on screen, not the last target. If a roll from 100 to 200 is at 150
    // when 300 arrives, the new one runs from 150 to 300.
    const int from = ParseShown(label, shown);
    Tweens::Kill(tweenId);
    // The field takes the final value at once; only the label lags behind for the second of the
    // tween.
    shown = value;
    if (!label) return;
    Tweens::Value(static_cast<float>(from), static_cast<float>(value), 1.0f,
                  [label = Ref<UILabel>(label)](float v) {
                      // The label is held through a Ref and checked at every step, since it may be
                      // gone before the tween ends.
                      if (UILabel* l = label.get()) l->SetText(std::to_string(static_cast<int>(std::lround(v))));
                  },
                  this)
        ->SetId(tweenId);
}

void PropertyDisplayControllor::RefreshUpgradeBadges() {
    // The menu and level-info badges are refreshed only in the UI scene; the character screen's is
    // refreshed in either scene if it exists.
    if (GlobalConst::SceneName == SceneType::UIScene) {
        if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->SetUpgradeCount();
        if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->SetUpgradeCount();
    }
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance) detail->SetUpgradeCount();
}

void PropertyDisplayControllor::ChangeCoin(int coin) {
    RefreshUpgradeBadges();
    CountTo(CoinCountText, coinCount, coin, "ChangeCoinId");
}

void PropertyDisplayControllor::ChangeJewel(int jewel) {
    RefreshUpgradeBadges();
    CountTo(JewelCountText, jewelCount, jewel, "ChangeJewelId");
}

void PropertyDisplayControllor::AddStrengthOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    ModuleManager* m = SceneManager();
    if (!m || m->curBoxType == M::Strength || !m->Controller(M::Strength)) return;
    // The shop and the strength pop-up replace each other: the open one is hidden before the other
    // is shown, here and in AddCoinOnClick.
    if (m->curBoxType == M::Shop)
        if (UIBoxBase* shop = m->Controller(M::Shop)) shop->Hide();
    m->ShowModule(M::Strength);
}

void PropertyDisplayControllor::AddCoinOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    ModuleManager* m = SceneManager();
    if (!m || m->curBoxType == M::Shop || !m->Controller(M::Shop)) return;
    if (m->curBoxType == M::Strength)
        if (UIBoxBase* strength = m->Controller(M::Strength)) strength->Hide();
    m->ShowModule(M::Shop);
}

// Jewels are sold in the same shop as coins, so both buttons share one path.
void PropertyDisplayControllor::AddJewelOnClick() { AddCoinOnClick(); }
