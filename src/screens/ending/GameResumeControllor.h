#pragma once
// The three-second countdown back into a paused race: 3, 2, 1, each number
// popping in large and settling; the back key is off while it runs and the
// race resumes when it ends.
#include "ui/modules/UIBoxBase.h"

class UISprite;

class GameResumeControllor : public UIBoxBase {
public:
    static inline GameResumeControllor* Instance = nullptr;

    // The number shown, drawn from the countdown lettering ("Countdown_3" …).
    UISprite* textCountDown = nullptr;
    int iCount = 3;
    float stepSeconds = 1.5f;  // each number stays this long

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override {}
    void OnDestroy() override;

private:
    Coroutine IECountDown();
};
