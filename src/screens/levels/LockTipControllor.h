#pragma once
// The small tip about the endless mode: still locked (opened from the main
// menu) or just opened (after the race that unlocked it, by the loading page).
#include <string>

#include "ui/modules/UIBoxBase.h"

class UILabel;

enum class LockTipType { LockTip = 0, UnlockTip = 1 };

class LockTipControllor : public UIBoxBase {
public:
    static inline LockTipControllor* Instance = nullptr;

    UILabel* tipText = nullptr;  // child "TipText"
    const std::string tipStr1 = "Turn off on the seventh，\nabout you come to war！";
    const std::string tipStr2 = "Has been opened，\nimmediately challenge！";

    // Writes the tip of that type; any other value leaves the text as it was.
    void InitData(LockTipType type);
    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();

    void OnDestroy() override;
    std::string TypeName() const override { return "LockTipControllor"; }
};
