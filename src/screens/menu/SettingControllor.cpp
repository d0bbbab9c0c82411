/*
 * Connects the two volume sliders to the audio and lays out the pop-up's optional buttons. Init
 * loads the volumes from the profile into the audio and the sliders. After that a change takes one
 * of two routes, chosen by the IsChanging flags: while a slider is held Update copies its value
 * every frame, otherwise the value listener passes it on. Both routes apply the same lower bound
 * to music.
 */
#include "screens/menu/SettingControllor.h"

#include <algorithm>

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISlider.h"
#include "profile/PlayerData.h"
#include "screens/menu/MenuUI.h"

// Static and free of slider access, so it works without a pop-up instance; without an audio
// manager it does nothing.
void SettingControllor::ApplyStoredVolumes() {
    PlayerData& profile = PlayerData::Instance();
    if (AudioManger* audio = AudioManger::Instance()) {
        audio->SetMusicVolume(profile.GetMusicVolume());
        audio->SetSoundVolume(profile.GetSoundVolume());
    }
}

void SettingControllor::Init() {
    Instance = this;
    Transform* root = transform();
    MusicValueBar = MenuUI::Find<UISlider>(root, "Panel/Content/Music/Slider");
    SoundValueBar = MenuUI::Find<UISlider>(root, "Panel/Content/Sound/Slider");
    PlayerData& profile = PlayerData::Instance();
    const float music = profile.GetMusicVolume();
    const float sound = profile.GetSoundVolume();
    ApplyStoredVolumes();
    // The sliders get their start values before the listeners are added, so this setup does not
    // reach the audio a second time through them.
    if (MusicValueBar) MusicValueBar->SetValue(music);
    if (SoundValueBar) SoundValueBar->SetValue(sound);
    // A drag is a press on the slider until the release; a keyboard or pad
    // step changes the value without one and is applied by the value listener.
    if (MusicValueBar) {
        MusicValueBar->AddValueListener([this](float v) {
            // Skipped during a drag, when Update does the work. A slider at 0 sends 0.001 for
            // music, while sound may go to 0.
            if (!IsChangingMusicVolume)
                if (AudioManger* audio = AudioManger::Instance()) audio->SetMusicVolume(std::max(v, kMinMusicVolume));
        });
    }
    if (SoundValueBar) {
        SoundValueBar->AddValueListener([this](float v) {
            if (!IsChangingSoundVolume)
                if (AudioManger* audio = AudioManger::Instance()) audio->SetSoundVolume(v);
        });
    }
    MenuUI::OnClick(root, "Panel/CloseBtn", [this] { CloseOnClick(); });
    MenuUI::OnClick(root, "Panel/Bottom/AboutBtn", [this] { AboutOnClick(); });
    MenuUI::OnClick(root, "Panel/Bottom/MoreGameBtn", [this] { MoreGameOnClick(); });
    UIBoxBase::Init();
}

void SettingControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SettingControllor::Update() {
    AudioManger* audio = AudioManger::Instance();
    if (!audio) return;
    if (IsChangingMusicVolume && MusicValueBar) audio->SetMusicVolume(std::max(MusicValueBar->value(), kMinMusicVolume));
    if (IsChangingSoundVolume && SoundValueBar) audio->SetSoundVolume(SoundValueBar->value());
}

void SettingControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    Transform* root = transform();
    Transform* content = MenuUI::Child(root, "Panel/Content");
    Transform* bottom = MenuUI::Child(root, "Panel/Bottom");
    if (content) content->SetLocalPosition({0, 0, 0});
    if (bottom) bottom->SetLocalPosition({0, -200, 0});
    Transform* more = bottom ? bottom->Find("MoreGameBtn") : nullptr;
    Transform* about = bottom ? bottom->Find("AboutBtn") : nullptr;
    // The positions follow the switches: with both on, about sits at -80 and more games at 80; a
    // single button is centred at 0. Either one also lifts the content by 20 to make room.
    if (more) more->gameObject()->SetActive(showMoreGame);
    if (about) about->gameObject()->SetActive(showAboutInfo);
    if ((showMoreGame || showAboutInfo) && content) content->SetLocalPosition({0, 20, 0});
    const bool both = showMoreGame && showAboutInfo;
    if (more) more->SetLocalPosition({both ? 80.0f : 0.0f, 0, 0});
    if (about) about->SetLocalPosition({both ? -80.0f : 0.0f, 0, 0});
}

void SettingControllor::Hide() { HideAndPop(); }

void SettingControllor::Back() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    Hide();
}

// Differs from Back only in the sound played; both close through Hide.
void SettingControllor::CloseOnClick() {
    MenuUI::PlaySound(SoundName::CloseBtClick);
    Hide();
}
