/*
 * Asks before quitting: cancel and the back key only close the panel, while the sure button ends
 * the game. The panel appears in place without a slide.
 */
#include "screens/menu/ExitGameControllor.h"

#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "profile/PlayerData.h"
#include "screens/menu/MenuUI.h"

void ExitGameControllor::Init() {
    Instance = this;
    MenuUI::OnClick(transform(), "Panel/CancelBtn", [this] { CancelOnClick(); });
    MenuUI::OnClick(transform(), "Panel/SureBtn", [this] { SureOnClick(); });
    UIBoxBase::Init();
}

void ExitGameControllor::OnDestroy() {
    // Leaves Instance alone if another panel has registered since.
    if (Instance == this) Instance = nullptr;
}

void ExitGameControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
}

void ExitGameControllor::Hide() { HideAndPop(); }

void ExitGameControllor::Back() {
    MenuUI::PlaySound(SoundName::CloseBtClick);
    Hide();
}

void ExitGameControllor::CancelOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    Hide();
}

void ExitGameControllor::SureOnClick() {
    // The save comes before the quit, so that progress still held in memory is written first.
    PlayerData::Instance().SaveData();
    Application::Quit();
}
