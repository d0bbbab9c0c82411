/*
 * Pops up one of three notice groups, each with a prop icon. The Show methods set the icon, and
 * for a used prop the text, then hand their group to Play, which animates it and switches it off
 * again. They share isShowing, which Play sets and the end of its animation clears, so a notice
 * arriving in between is dropped, not queued.
 */
#include "screens/race/PropTips.h"

#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
template <class T>
T* Part(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
GameObject* Group(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void PropTips::Awake() {
    Instance = this;
    FindParts();
    // The groups start hidden; Play switches on just the one it is given.
    for (GameObject* g : {typeUseGO, typeBeHit, typeHit})
        if (g) g->SetActive(false);
}

void PropTips::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PropTips::FindParts() {
    // Parts that are already assigned are kept; the lookup by path only fills the gaps.
    Transform* root = transform();
    if (!typeUseGO) typeUseGO = Group(root, "Use");
    if (!typeBeHit) typeBeHit = Group(root, "BeHit");
    if (!typeHit) typeHit = Group(root, "Hit");
    if (!useSprite) useSprite = Part<UISprite>(root, "Use/Icon");
    if (!beHitSprite) beHitSprite = Part<UISprite>(root, "BeHit/Icon");
    if (!hitSprite) hitSprite = Part<UISprite>(root, "Hit/Icon");
    if (!useText) useText = Part<UILabel>(root, "Use/Text");
    if (!beText) beText = Part<UILabel>(root, "BeHit/Text");
    if (!hitText) hitText = Part<UILabel>(root, "Hit/Text");
}

void PropTips::Play(GameObject* group) {
    // Returns before isShowing is set. Otherwise a missing group would block the later notices, as
    // no animation would run to clear the flag.
    if (!group) return;
    isShowing = true;
    curTransform = group->transform();
    group->SetActive(true);
    Transform* t = curTransform;
    t->SetLocalScale(Vector3::zero());
    Ref<GameObject> live(group);
    auto seq = Tweens::NewSequence();
    // The notice overshoots to double size, settles at 1, holds for a second and shrinks away: 0.1
    // + 0.2 + 1.0 + 0.2 makes 1.5 s during which other notices are ignored.
    seq->Append(Tweens::Scale(t, 2.0f, 0.1f))
        ->Append(Tweens::Scale(t, 1.0f, 0.2f))
        ->AppendInterval(1.0f)
        ->Append(Tweens::Scale(t, 0.0f, 0.2f))
        ->AppendCallback([this, live] {
            // The group may have been destroyed meanwhile, but the flag is cleared either way.
            if (GameObject* g = live.get()) g->SetActive(false);
            isShowing = false;
        });
    seq->SetTarget(gameObject());
}

void PropTips::ShowBeHit(PropType type) {
    // Tested before the icon is touched, so an ignored call cannot change the picture of a notice
    // on screen.
    if (isShowing) return;
    if (beHitSprite) beHitSprite->SetSpriteName(PropConfigData::Instance().GetIconName(static_cast<int>(type)));
    Play(typeBeHit);
}

void PropTips::ShowHit(PropType type) {
    if (isShowing) return;
    if (hitSprite) hitSprite->SetSpriteName(PropConfigData::Instance().GetIconName(static_cast<int>(type)));
    Play(typeHit);
}

void PropTips::ShowUse(int carId, int propId) {
    if (isShowing) return;
    // The id passes through GetValidId before the name lookup.
    if (useText) useText->SetText(ModelData::Instance().GetName(ModelData::GetValidId(carId)) + " used");
    if (useSprite) useSprite->SetSpriteName(PropConfigData::Instance().GetIconName(propId));
    Play(typeUseGO);
}
