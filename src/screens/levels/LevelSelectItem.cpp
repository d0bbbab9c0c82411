/*
 * Drives one level button of the map: the setters change its number, stars, lock and marker, and a
 * tap passes its level number to the level information. The setters start with Bind, so the child
 * parts are looked up on first use whatever order the map calls them in. A part that the layout
 * lacks stays null, and the code that would touch it is skipped. The const readers do not bind, so
 * before the first setter they report no button and no stars.
 */
#include "screens/levels/LevelSelectItem.h"

#include "audio/AudioManger.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelSelectControllor.h"
#include "ui/modules/ModuleManager.h"

namespace {
// Gives null both for a missing path and for a child without a T, so callers need only one test.
template <class T>
T* Part(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// The flag is set before the lookups, so the click listener is added once. A second listener would
// run LevelOnClick twice per tap. Parts missing at this first call are not searched for again.
void LevelSelectItem::Bind() {
    if (bound_) return;
    bound_ = true;
    if (Transform* t = transform()->Find("LevelButton")) goLevelButton = t->gameObject();
    IconImage = Part<UISprite>(transform(), "LevelButton");
    IconHeadImage = Part<UISprite>(transform(), "LevelButton/IconHeadImage");
    IconHeadGrayImage = Part<UISprite>(transform(), "LevelButton/IconHeadGrayImage");
    LevelText = Part<UILabel>(transform(), "LevelButton/LevelText");
    if (Transform* t = transform()->Find("LevelPS")) LevelPS = t->gameObject();
    if (Transform* t = transform()->Find("StarContainer")) StarContainer = t->gameObject();
    YellowStarTran = transform()->Find("StarContainer/YellowStar");
    if (UIButton* b = button()) b->AddEventListener([this] { LevelOnClick(); });
}

UIButton* LevelSelectItem::button() const { return goLevelButton ? goLevelButton->GetComponent<UIButton>() : nullptr; }

// Only 0 to 9 get the leading zero: 0 gives "00", 10 gives "10" and -3 stays "-3".
std::string LevelSelectItem::LevelNumberText(int level) {
    return (level >= 0 && level < 10 ? "0" : "") + std::to_string(level);
}

void LevelSelectItem::SetLevelText(int level) {
    Bind();
    levelId = level;
    if (LevelText) LevelText->SetText(LevelNumberText(level));
}

// With 2, Star0 and Star1 are switched on and Star2 off. Values above 3 light all three, and 0 or
// less lights none.
void LevelSelectItem::SetStarCount(int stars) {
    Bind();
    if (!YellowStarTran) return;
    for (int i = 0; i < 3; ++i)
        if (Transform* star = YellowStarTran->Find("Star" + std::to_string(i)))
            star->gameObject()->SetActive(i < stars);
}

// Counts from the active flags in the scene, not from a stored number, so a hidden container gives
// 0 even if its stars are on.
int LevelSelectItem::shownStars() const {
    if (!StarContainer || !StarContainer->activeSelf() || !YellowStarTran) return 0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (Transform* star = YellowStarTran->Find("Star" + std::to_string(i)))
            n += star->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

void LevelSelectItem::ShowStar(bool shown) {
    Bind();
    if (StarContainer) StarContainer->SetActive(shown);
}

void LevelSelectItem::SetButtonEnable(bool enabled) {
    Bind();
    if (UIButton* b = button()) {
        // A locked level is not a stop for the cursor either.
        b->focusable = enabled;
        if (auto* box = b->GetComponent<UIBoxCollider>()) box->SetEnabled(enabled);
    }
}

void LevelSelectItem::ShowLevelPS() {
    Bind();
    if (!LevelPS) return;
    LevelPS->SetActive(true);
    // The pointer above the current level bobs up and down.
    if (Transform* pin = LevelPS->transform()->Find("Pointer")) {
        // The bob loops forever, so a repeated call must end the old tween before starting another
        // on the same pin. The pin restarts at 92 and takes half a second up to 108 and half a
        // second back.
        Tweens::KillTarget(pin);
        Vector3 at = pin->localPosition();
        at.y = 92;
        pin->SetLocalPosition(at);
        at.y = 108;
        Tweens::LocalMove(pin, at, 0.5f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    }
}

void LevelSelectItem::HideLevelPS() {
    Bind();
    if (LevelPS) LevelPS->SetActive(false);
}

void LevelSelectItem::SetLockFlag(bool locked) {
    Bind();
    lockFlag = locked;
    if (Transform* lock = transform()->Find("LevelButton/Lock")) lock->gameObject()->SetActive(locked);
}

// The lock is tested here as well as through SetButtonEnable, because lockFlag and the collider
// are set separately. The level information is filled before it is shown.
void LevelSelectItem::LevelOnClick() {
    if (lockFlag) return;
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::ButtonClick);
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) {
        info->InitData(levelId);
        if (info->manager) info->manager->ShowModule(UISceneModuleType::LevelInfo);
    }
    if (LevelSelectControllor* map = LevelSelectControllor::Instance) {
        map->itemTran = transform();
        map->PlayDianJiPS(transform()->position());
    }
}
