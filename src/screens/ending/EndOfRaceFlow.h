#pragma once
// What the end-of-race screens share: their sounds, the way back to the menus
// through the loading page, the strength a restart costs, and the interim
// stand-in for the gift offers that are not built yet.
#include <string_view>

#include "audio/SoundName.h"
#include "foundation/UISceneModuleType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace EndOfRaceFlow {
void PlaySound(SoundName sound);
// The menu scene with `target` on top, through the loading page.
void LoadMenu(UISceneModuleType target);
// A restart costs one strength: with some left, one is spent and the race
// restarts (true); with none, the gift offer `giftOffer` opens instead (false).
bool RestartForStrength(int giftOffer);
// Stand-in for the gift-package offer `offer` until the gift packs exist: the
// race's message box names what is missing and the log names the offer.
void ShowGiftOffer(int offer, std::string_view what);

// `path` below `root` (null when missing) and its component.
Transform* Child(Transform* root, std::string_view path);
template <class T>
T* Find(Transform* root, std::string_view path);
void SetActive(Transform* root, std::string_view path, bool active);
void SetText(Transform* root, std::string_view path, std::string_view text);
// The back key reaches the scene's screens (on) or nobody (off).
void SetBackKey(bool on);
}  // namespace EndOfRaceFlow

template <class T>
T* EndOfRaceFlow::Find(Transform* root, std::string_view path) {
    Transform* t = Child(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
