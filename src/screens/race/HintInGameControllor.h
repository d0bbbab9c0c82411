#pragma once
// The short banner when the race ends: a cheer and fireworks for a win, the
// lose picture growing in for a loss. It closes itself after a moment and
// hands over to the callback (the race flow's next step: finishing order or
// result).
#include <functional>

#include "ui/modules/UIBoxBase.h"

class GameObject;

class HintInGameControllor : public UIBoxBase {
public:
    enum class HintType { RoleRelay = 0, DeadFly = 1, Win = 2, Fail = 3 };
    using HideEventHander = std::function<void()>;

    static inline HintInGameControllor* Instance = nullptr;

    HideEventHander HideHintTextEvent;
    GameObject* psHint = nullptr;
    GameObject* psWin = nullptr;
    GameObject* psLihua = nullptr;  // fireworks
    GameObject* failGO = nullptr;
    GameObject* winGO = nullptr;    // the win word
    float modelDelayHideTime = 2;   // seconds
    HintType hintType = HintType::Win;

    void Init() override;
    void InitData(HintType type, HideEventHander callBack);
    void Show() override;
    void Hide() override;
    void Back() override { Hide(); }
    void OnDestroy() override;

private:
    Coroutine IEShow();
    bool initialised_ = false;  // InitData ran since the last Show
};
