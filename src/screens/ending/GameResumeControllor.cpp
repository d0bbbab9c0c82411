/*
 * Counts down on screen before a paused race goes on. Show starts the IECountDown coroutine, which
 * changes the number sprite at each step, then resumes the GameController and hides the module.
 */
#include "screens/ending/GameResumeControllor.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISprite.h"
#include "race/flow/GameController.h"
#include "screens/ending/EndOfRaceFlow.h"
#include "ui/modules/ModuleManager.h"

void GameResumeControllor::Init() {
    Instance = this;
    if (!textCountDown) textCountDown = EndOfRaceFlow::Find<UISprite>(transform(), "CountDown");
    UIBoxBase::Init();
}

void GameResumeControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameResumeControllor::Show() {
    UIBoxBase::Show();
    // Stops a countdown already under way, so showing the screen twice cannot resume the race
    // twice.
    StopCoroutine("IECountDown");
    StartCoroutine("IECountDown", IECountDown());
}

Coroutine GameResumeControllor::IECountDown() {
    EndOfRaceFlow::SetBackKey(false);
    if (textCountDown) textCountDown->gameObject()->SetActive(true);
    // Three numbers at the default 1.5 seconds each make 4.5 seconds before the race resumes.
    for (iCount = 3; iCount >= 1; --iCount) {
        if (textCountDown) {
            textCountDown->SetSpriteName("Countdown_" + std::to_string(iCount));
            textCountDown->MakePixelPerfect();
            Transform* number = textCountDown->transform();
            number->SetLocalScale({2, 2, 1});
            // Ends the previous number's scaling, so two tweens never drive the same transform if
            // stepSeconds is set below 0.8.
            Tweens::Kill("ResumeCountDown");
            Tweens::Scale(number, Vector3{1.2f, 1.2f, 1}, 0.8f)->SetEase(Ease::OutBack)->SetId("ResumeCountDown");
        }
        EndOfRaceFlow::PlaySound(SoundName::CountDown);
        co_await WaitForSeconds(stepSeconds);
    }
    if (GameController* controller = GameController::Instance) controller->ResumeGame();
    EndOfRaceFlow::SetBackKey(true);
    // Comes last because it deactivates the object that started this coroutine.
    Hide();
}

void GameResumeControllor::Hide() {
    UIBoxBase::Hide();
    gameObject()->SetActive(false);
    if (manager) manager->HideModule(moduleType);
}
