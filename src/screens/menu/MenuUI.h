#pragma once
// Small helpers the main menu's modules share: children by path, texts,
// buttons wired to handlers, the click sounds and the stand-in for the gift
// offers that are not built yet.
#include <functional>
#include <string_view>

#include "audio/SoundName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace MenuUI {
// `path` below `root`, or null (logged once per call) when missing.
Transform* Child(Transform* root, std::string_view path);
template <class T>
T* Find(Transform* root, std::string_view path) {
    Transform* t = Child(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
void SetActive(Transform* root, std::string_view path, bool active);
void SetText(Transform* root, std::string_view path, std::string_view text);
// Adds `onClick` to the button at `path`; false when there is none.
bool OnClick(Transform* root, std::string_view path, std::function<void()> onClick);
void PlaySound(SoundName sound);
// Plays the one-shot UI effect on the object at `path`.
void PlayEffect(Transform* root, std::string_view path);
// The gift-package offer `offer` with the purchase to repeat after it succeeds.
// Until the gift packs exist the message box names what is missing.
void ShowGiftOffer(int offer, std::string_view what, std::function<void()> afterPurchase);
}  // namespace MenuUI
