#pragma once
// The pause menu: showing it pauses the race; continuing hides it and the
// resume countdown takes the player back in; restart costs one strength; the
// menu button leaves the race through the loading page.
#include "ui/modules/UIBoxBase.h"

class GamePauseControllor : public UIBoxBase {
public:
    static inline GamePauseControllor* Instance = nullptr;

    // Energy offer opened when a restart finds no strength left.
    static constexpr int kNoStrengthGift = 5;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;

    void ContinueBtnOnClick();
    void RestartBtnOnClick();
    void BackMainUIBtnOnClick();
};
