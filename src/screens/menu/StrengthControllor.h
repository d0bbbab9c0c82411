#pragma once
// The strength pop-up (both scenes): three rows of strength bundles for sale.
#include <vector>

#include "ui/modules/UIBoxBase.h"

class StrengthItem;

class StrengthControllor : public UIBoxBase {
public:
    static inline StrengthControllor* Instance = nullptr;
    static constexpr int kRows = 3;

    std::vector<StrengthItem*> items;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;
    void CloseButtonOnClick() { Back(); }
};
