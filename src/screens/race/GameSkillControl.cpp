/*
 * Runs the start countdown as a coroutine that swaps one sprite's picture per step. Show restarts
 * it from the first step, each step grows and fades the sprite for stepSeconds, and after the last
 * one the race is started and the module hidden. Tweens do the animation while the coroutine only
 * keeps the pace.
 */
#include "screens/race/GameSkillControl.h"

#include "audio/AudioManger.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISprite.h"
#include "race/flow/GameController.h"
#include "ui/modules/ModuleManager.h"

void GameSkillControl::Init() {
    Instance = this;
    if (!CountDownSprite)
        if (Transform* t = transform()->Find("CountDown")) CountDownSprite = t->gameObject()->GetComponent<UISprite>();
    if (CountDownSprite) CountDownSprite->gameObject()->SetActive(false);
    UIBoxBase::Init();
}

void GameSkillControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameSkillControl::Show() {
    UIBoxBase::Show();
    gameObject()->SetActive(true);
    // Stops a countdown that is still running, since two at once would both change the sprite and
    // each call StartGo.
    StopCoroutine("IECountDown");
    StartCoroutine("IECountDown", IECountDown());
}

void GameSkillControl::Hide() {
    gameObject()->SetActive(false);
    if (manager) manager->HideModule(UISceneModuleType::GameSkill);
}

Coroutine GameSkillControl::IECountDown() {
    // Duration counts steps, not seconds: 4 steps of 0.85 s start the race after about 3.4 s.
    int count = static_cast<int>(Duration);
    AudioManger* audio = AudioManger::Instance();
    if (CountDownSprite) CountDownSprite->gameObject()->SetActive(true);
    if (audio) audio->PlaySound(SoundName::StartGo);
    while (count > 0) {
        const int c = count;
        --count;
        if (UISprite* s = CountDownSprite) {
            // The number shown is the count after the decrement. Starting from 4, the steps show
            // 3, 2 and 1, and the last step, with c at 1, shows the go picture.
            s->SetSpriteName(c <= 1 ? std::string("Countdown_go") : "Countdown_" + std::to_string(count));
            s->MakePixelPerfect();
            s->gameObject()->SetActive(true);
            Transform* t = s->transform();
            // The previous step's scale tween lasts as long as the wait, so it may still be alive
            // here.
            Tweens::KillTarget(t);
            t->SetLocalScale(Vector3::zero());
            ColorA = 1;
            s->color = Color(1, 1, 1, 1);
            // The tweens hold a Ref and test it on use, because the sprite can be destroyed before
            // they end.
            Ref<UISprite> sprite(s);
            Tweens::Value(1.0f, 0.5f, stepSeconds, [this, sprite](float a) {
                ColorA = a;
                if (UISprite* live = sprite.get()) live->color.a = a;
            })->SetEase(Ease::Linear)->SetTarget(s->gameObject());
            Tweens::Scale(t, 1.5f, stepSeconds)->SetEase(Ease::Linear)->OnComplete([sprite] {
                if (UISprite* live = sprite.get()) live->gameObject()->SetActive(false);
            });
        }
        if (audio) audio->PlaySound(SoundName::CountDown);
        co_await WaitForSeconds(stepSeconds);
    }
    if (GameController* controller = GameController::Instance) controller->StartGo();
    // Popping the countdown gives the race display under it the input layer back.
    Hide();
}
