/*
 * Shows the end-of-race banner for a set time and then passes control on through a callback.
 * InitData picks the pictures, the sound and the display time; Show runs it from the
 * GameController's values if no caller has done so, then starts IEShow. That coroutine waits and
 * calls Hide, which clears the pictures and runs the callback last.
 */
#include "screens/race/HintInGameControllor.h"

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "race/flow/GameController.h"
#include "ui/modules/ModuleManager.h"

namespace {
GameObject* Child(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}
// Accepts null, so a banner laid out without one of these children still works.
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void HintInGameControllor::Init() {
    Instance = this;
    Transform* root = transform();
    if (!psHint) psHint = Child(root, "Hint");
    if (!psWin) psWin = Child(root, "WinEffect");
    if (!psLihua) psLihua = Child(root, "Fireworks");
    if (!failGO) failGO = Child(root, "Fail");
    if (!winGO) winGO = Child(root, "Win");
    for (GameObject* o : {psHint, psWin, psLihua, failGO, winGO}) SetActive(o, false);
    UIBoxBase::Init();
}

void HintInGameControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Call this before Show: it sets initialised_, which makes Show keep this type and callback
// instead of taking the controller's. Hide clears the flag, so each banner needs its own setup.
void HintInGameControllor::InitData(HintType type, HideEventHander callBack) {
    hintType = type;
    AudioManger* audio = AudioManger::Instance();
    SetActive(failGO, false);
    SetActive(winGO, false);
    switch (type) {
        case HintType::RoleRelay:
        case HintType::DeadFly:
            modelDelayHideTime = 2;
            SetActive(psWin, false);
            SetActive(psLihua, false);
            break;
        case HintType::Win: {
            if (audio) audio->PlaySound(SoundName::WinCheer);
            modelDelayHideTime = 3;
            SetActive(psHint, true);
            SetActive(psWin, true);
            SetActive(winGO, true);
            if (audio) audio->PlaySound(SoundName::CompleteLevel);
            // Held as a Ref because the fireworks object may be gone when the 0.8 s are over;
            // SetActive then gets null and does nothing.
            Ref<GameObject> fireworks(psLihua);
            Invoke("Fireworks", 0.8f, [fireworks] { SetActive(fireworks.get(), true); });
            if (winGO) {
                winGO->transform()->SetLocalScale(Vector3::zero());
                // OutBack carries the scale a little past 1 before it settles.
                Tweens::Scale(winGO->transform(), 1.0f, 0.4f)->SetEase(Ease::OutBack);
            }
            break;
        }
        case HintType::Fail:
            SetActive(failGO, true);
            if (failGO) {
                failGO->transform()->SetLocalScale(Vector3::zero());
                Tweens::Scale(failGO->transform(), 1.0f, 0.4f);
            }
            break;
    }
    HideHintTextEvent = std::move(callBack);
    initialised_ = true;
}

void HintInGameControllor::Show() {
    // The race flow names the banner and its after-step on the controller; a
    // caller that ran InitData itself keeps its own.
    if (!initialised_)
        if (GameController* c = GameController::Instance)
            InitData(c->hintType == GameController::kHintWin ? HintType::Win : HintType::Fail, c->hintCallback);
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // Restarts the wait, so that an earlier coroutine cannot close the new banner early.
    StopCoroutine("IEShow");
    StartCoroutine("IEShow", IEShow());
}

Coroutine HintInGameControllor::IEShow() {
    SetActive(psHint, true);
    // Read when the wait begins, so InitData has to have set the time by then: 3 s for a win, 2 s
    // for RoleRelay and DeadFly.
    co_await WaitForSeconds(modelDelayHideTime);
    SetActive(psHint, false);
    Hide();
}

void HintInGameControllor::Hide() {
    initialised_ = false;
    for (GameObject* o : {psWin, psLihua, failGO, winGO}) SetActive(o, false);
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (manager) manager->HideModule(UISceneModuleType::HintInGame);
    // The callback is moved out and the member cleared before the call. A second Hide then finds
    // nothing to run, and a callback that sets up another banner does not have its new handler
    // wiped on return.
    HideEventHander callback = std::move(HideHintTextEvent);
    HideHintTextEvent = nullptr;
    if (callback) callback();
}
