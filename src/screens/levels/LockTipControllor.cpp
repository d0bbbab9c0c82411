/*
 * Shows a one-button-style tip that slides in from the left and out again. InitData picks the text
 * and must run before the panel is shown; both panel buttons lead to CloseOnClick. The loading
 * page reaches the tip through a callback that Init installs and OnDestroy removes.
 */
#include "screens/levels/LockTipControllor.h"

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "race/scenes/LoadingPage.h"
#include "screens/levels/ScreenSlide.h"
#include "ui/modules/ModuleManager.h"

namespace {
void Sound(SoundName s) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(s);
}
}  // namespace

void LockTipControllor::Init() {
    Instance = this;
    if (Transform* t = transform()->Find("Panel/TipText")) tipText = t->gameObject()->GetComponent<UILabel>();
    for (const char* name : {"Panel/CloseButton", "Panel/SureButton"})
        if (Transform* t = transform()->Find(name))
            if (auto* b = t->gameObject()->GetComponent<UIButton>()) b->AddEventListener([this] { CloseOnClick(); });
    // After the race that opened the endless mode the loading page brings this tip up.
    LoadingPage::prepareLockTip = [] {
        // Instance is read when the callback runs, not captured, so a destroyed tip is skipped.
        if (LockTipControllor* tip = Instance) tip->InitData(LockTipType::UnlockTip);
    };
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    UIBoxBase::Init();
}

// Only the registered tip clears the shared pointers, so a newer one keeps its registration.
void LockTipControllor::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        LoadingPage::prepareLockTip = nullptr;
    }
}

void LockTipControllor::InitData(LockTipType type) {
    if (!tipText) return;
    switch (type) {
        case LockTipType::LockTip:
            tipText->SetText(tipStr1);
            break;
        case LockTipType::UnlockTip:
            tipText->SetText(tipStr2);
            break;
    }
}

void LockTipControllor::Show() {
    UIBoxBase::Show();
    // Starting from the left edge makes each opening slide in fully, even if the last slide was
    // cut short.
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    ScreenSlide::To(transform(), GlobalConst::ShowPos);
}

void LockTipControllor::Hide() {
    UIBoxBase::Hide();
    GameObject* self = gameObject();
    // The object stays active until the slide ends, or it would vanish at once. The manager is
    // told without waiting for that.
    ScreenSlide::To(transform(), GlobalConst::LeftHidePos, [self] { self->SetActive(false); });
    if (manager) manager->HideModule(moduleType);
}

void LockTipControllor::Back() {
    Sound(SoundName::ButtonClick);
    Hide();
}

void LockTipControllor::CloseOnClick() {
    Sound(SoundName::CloseBtClick);
    Hide();
}
