/*
 * Runs a panel that appears in place without a slide and closes by its close button or the back
 * key. Init wires the buttons, and both ways out end in Hide.
 */
#include "screens/menu/ComplainControllor.h"

#include <string>

#include "foundation/GlobalConst.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceHooks.h"
#include "screens/menu/MenuUI.h"

void ComplainControllor::Init() {
    Instance = this;
    MenuUI::OnClick(transform(), "Panel/CloseBtn", [this] { CloseOnClick(); });
    MenuUI::OnClick(transform(), "Panel/ComplainBtn", [this] { ComplainOnClick(); });
    UIBoxBase::Init();
}

void ComplainControllor::OnDestroy() {
    // A newer panel may have taken over Instance, so only the owner clears it.
    if (Instance == this) Instance = nullptr;
}

void ComplainControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // Every opening is reported together with the player's selected level.
    RaceHooks::Analytics("Complain", {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

void ComplainControllor::Hide() { HideAndPop(); }

void ComplainControllor::Back() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    Hide();
}

void ComplainControllor::CloseOnClick() {
    MenuUI::PlaySound(SoundName::CloseBtClick);
    Hide();
}

void ComplainControllor::ComplainOnClick() { MenuUI::PlaySound(SoundName::ButtonClick); }
