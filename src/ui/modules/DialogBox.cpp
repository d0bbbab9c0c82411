/*
 * Runs the message box from Init, which wires the tap, through ShowDialog to Hide. The box closes
 * through the per-frame countdown or the tap, and both end in Hide.
 */
#include "ui/modules/DialogBox.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "race/flow/GameData.h"

void DialogBox::Init() {
    Instance = this;
    if (!goBgImageBtn)
        if (Transform* t = transform()->Find("BgImage")) goBgImageBtn = t->gameObject()->GetComponent<UIButton>();
    if (!TextInfo)
        if (Transform* t = transform()->Find("Text")) TextInfo = t->gameObject()->GetComponent<UILabel>();
    if (goBgImageBtn) goBgImageBtn->AddEventListener([this] { OnButtonClick(); });
    transform()->SetLocalPosition(GlobalConst::RightHidePos);
}

void DialogBox::ShowDialog(std::string_view text, float time) {
    gameObject()->SetActive(true);
    if (TextInfo) TextInfo->SetText(text);
    transform()->SetLocalPosition({0, 0, 0});
    TimeHideTime = time;
    // A second ShowDialog replaces the text and the time left. The old loop has to stop first: two
    // loops would both subtract from TimeHideTime and close the box in half the time.
    StopCoroutine("IECountdown");
    StartCoroutine("IECountdown", IECountdown());
}

Coroutine DialogBox::IECountdown() {
    for (;;) {
        co_await NextFrame();
        if (GameData::Instance && GameData::Instance->IsPause()) continue;
        // With 2 seconds left and frames of 0.5, the fourth unpaused frame reaches 0 and closes
        // the box.
        TimeHideTime -= Time::deltaTime();
        if (TimeHideTime <= 0) break;
    }
    Hide();
}

void DialogBox::Hide() { gameObject()->SetActive(false); }

void DialogBox::OnButtonClick() {
    StopCoroutine("IECountdown");
    Tweens::Kill("DialogAni");
    Hide();
}

void DialogBox::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
