#pragma once
// The quit confirmation the back key opens on the main menu.
#include "ui/modules/UIBoxBase.h"

class ExitGameControllor : public UIBoxBase {
public:
    static inline ExitGameControllor* Instance = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;
    void CancelOnClick();
    // Saves the profile and quits.
    void SureOnClick();
};
