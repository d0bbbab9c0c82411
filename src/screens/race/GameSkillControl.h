#pragma once
// The start countdown: "3", "2", "1", "GO!" each popping up and fading, with
// their sounds; when it has run the race starts (GameController::StartGo) and
// the race display comes up.
#include "ui/modules/UIBoxBase.h"

class UISprite;

class GameSkillControl : public UIBoxBase {
public:
    static inline GameSkillControl* Instance = nullptr;

    UISprite* CountDownSprite = nullptr;
    float Duration = 4;   // steps
    float ColorA = 1;     // the sprite's alpha while it fades
    float stepSeconds = 0.85f;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override {}
    void OnDestroy() override;

private:
    Coroutine IECountDown();
};
