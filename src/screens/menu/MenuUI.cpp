#include "screens/menu/MenuUI.h"

#include <string>

#include "audio/AudioManger.h"
#include "platform/core/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/ModuleManager.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/UIParticleEffect.h"

namespace {
// The message box of the scene. The race scene builds one; the menus have
// none of their own, so the stand-in makes one from the scene's pool the
// first time it has something to say (it goes with the scene).
DialogBox* MessageBox() {
    if (DialogBox::Instance) return DialogBox::Instance;
    ModuleManager* manager = SceneUI::CurrentManager();
    if (!manager) return nullptr;
    Transform* box = manager->CreateUIBox("DialogBox", manager->ThirdCanvas ? manager->ThirdCanvas : manager->transform());
    DialogBox* dialog = box ? box->gameObject()->GetComponent<DialogBox>() : nullptr;
    if (!dialog) {
        Log::Warning("UI", "no DialogBox layout in UIModulesPool: the offer's message is only logged");
        return nullptr;
    }
    dialog->Init();
    return dialog;
}
}  // namespace

namespace MenuUI {
Transform* Child(Transform* root, std::string_view path) {
    if (!root) return nullptr;
    Transform* t = root->Find(path);
    if (!t) Log::Warning("UI", root->gameObject()->name() + ": no child '" + std::string(path) + "'");
    return t;
}

void SetActive(Transform* root, std::string_view path, bool active) {
    if (Transform* t = Child(root, path)) t->gameObject()->SetActive(active);
}

void SetText(Transform* root, std::string_view path, std::string_view text) {
    if (auto* label = Find<UILabel>(root, path)) label->SetText(text);
}

bool OnClick(Transform* root, std::string_view path, std::function<void()> onClick) {
    auto* button = Find<UIButton>(root, path);
    if (!button) return false;
    button->AddEventListener(std::move(onClick));
    return true;
}

void PlaySound(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

void PlayEffect(Transform* root, std::string_view path) {
    if (auto* effect = Find<UIParticleEffect>(root, path)) effect->Play();
}

void ShowGiftOffer(int offer, std::string_view what, std::function<void()> /*afterPurchase*/) {
    // The offer's purchase would call afterPurchase on "Success"; no offer sells yet.
    Log::Info("UI", "gift offer " + std::to_string(offer) + " (not sold yet): " + std::string(what));
    if (DialogBox* box = MessageBox()) box->ShowDialog(what, 2);
}
}  // namespace MenuUI
