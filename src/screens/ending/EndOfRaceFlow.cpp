/*
 * Free helpers that the end-of-race screens call for sounds, leaving to the menus, paying for a
 * restart and reaching prefab children. The lookups build on Child(), which logs a missing path
 * and returns null, so the setters skip that element and the screen carries on. Menu loads and
 * restarts are handed over to LoadingPage and GameController.
 */
#include "screens/ending/EndOfRaceFlow.h"

#include "audio/AudioManger.h"
#include "data/ItemType.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/scenes/LoadingPage.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/PublicSceneObject.h"

namespace EndOfRaceFlow {
void PlaySound(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

void LoadMenu(UISceneModuleType target) {
    // LoadScene() takes no arguments, so the target module and scene name must be in GlobalConst
    // before it is called.
    GlobalConst::ShowModuleType = static_cast<int>(target);
    GlobalConst::SceneName = SceneType::UIScene;
    if (LoadingPage* page = LoadingPage::Instance)
        page->LoadScene();
    else
        Log::Warning("UI", "no loading page: the menu scene cannot load");
}

bool RestartForStrength(int giftOffer) {
    PlayerData& profile = PlayerData::Instance();
    // The balance is tested before anything is spent: 1 drops to 0 and restarts, while 0 stays 0
    // and opens the offer.
    if (profile.GetItemNum(ItemType::Strength) < 1) {
        ShowGiftOffer(giftOffer, "Out of energy! Wait a little or get more in the shop.");
        return false;
    }
    profile.ReduceItemNum(ItemType::Strength, 1);
    if (GameController* controller = GameController::Instance) controller->RestartGame();
    return true;
}

void ShowGiftOffer(int offer, std::string_view what) {
    Log::Info("UI", "gift offer " + std::to_string(offer) + " (stand-in): " + std::string(what));
    if (DialogBox* box = DialogBox::Instance) box->ShowDialog(what, 2);
}

Transform* Child(Transform* root, std::string_view path) {
    // A null root returns quietly, so one missing parent doesn't log a warning for every child
    // looked up below it.
    if (!root) return nullptr;
    Transform* t = root->Find(path);
    if (!t) Log::Warning("UI", root->gameObject()->name() + ": no child '" + std::string(path) + "'");
    return t;
}

void SetActive(Transform* root, std::string_view path, bool active) {
    if (Transform* t = Child(root, path)) t->gameObject()->SetActive(active);
}

void SetText(Transform* root, std::string_view path, std::string_view text) {
    if (UILabel* label = Find<UILabel>(root, path)) label->SetText(text);
}

void SetBackKey(bool on) {
    if (PublicSceneObject* shared = PublicSceneObject::Existing()) shared->SetIsReceiveAndroidBackKeyEvent(on);
}
}  // namespace EndOfRaceFlow
