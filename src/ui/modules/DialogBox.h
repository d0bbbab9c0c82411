#pragma once
// The race scene's timed message box: shown with a text for some seconds of
// unpaused race time (the countdown waits while the race is paused); a tap
// closes it at once.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class UIButton;
class UILabel;

class DialogBox : public Component {
public:
    static inline DialogBox* Instance = nullptr;

    UIButton* goBgImageBtn = nullptr;
    UILabel* TextInfo = nullptr;
    float TimeHideTime = 2;  // seconds left

    // Records the instance, finds "BgImage"/"Text" when unset and parks the box off screen.
    void Init();
    void ShowDialog(std::string_view text, float time);
    void Hide();
    void OnButtonClick();
    void OnDestroy() override;

private:
    Coroutine IECountdown();
};
