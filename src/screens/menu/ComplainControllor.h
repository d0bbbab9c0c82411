#pragma once
// The service hotline panel; its texts come from the layout.
#include "ui/modules/UIBoxBase.h"

class ComplainControllor : public UIBoxBase {
public:
    static inline ComplainControllor* Instance = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;
    void CloseOnClick();
    void ComplainOnClick();
};
