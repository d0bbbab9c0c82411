#pragma once
// The settings pop-up: music and sound volume sliders. The volumes live in the
// profile; Init applies them to the audio at every start of the menu scene,
// and dragging a slider applies and stores its value at once.
#include "ui/modules/UIBoxBase.h"

class UISlider;

class SettingControllor : public UIBoxBase {
public:
    static inline SettingControllor* Instance = nullptr;
    // Music never goes fully silent through the slider (a stopped track would not resume).
    static constexpr float kMinMusicVolume = 0.001f;

    UISlider* MusicValueBar = nullptr;
    UISlider* SoundValueBar = nullptr;
    bool IsChangingMusicVolume = false;
    bool IsChangingSoundVolume = false;
    // The platform switches for the about and more-games buttons (no host offers them here).
    bool showAboutInfo = false;
    bool showMoreGame = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void Update() override;
    void OnDestroy() override;

    void CloseOnClick();
    void MusicVolumeBtDown() { IsChangingMusicVolume = true; }
    void MusicVolumeBtUp() { IsChangingMusicVolume = false; }
    void SoundVolumeBtDown() { IsChangingSoundVolume = true; }
    void SoundVolumeBtUp() { IsChangingSoundVolume = false; }
    void AboutOnClick() {}
    void MoreGameOnClick() {}

    // Sets the audio's volumes from the profile (what Init does).
    static void ApplyStoredVolumes();
};
