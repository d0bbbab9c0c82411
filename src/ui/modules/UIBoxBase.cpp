/*
 * Runs the shared part of a module's life: Init hands its clickable buttons to the cursor, and
 * Show and Hide go through the object's tween when it has one.
 */
#include "ui/modules/UIBoxBase.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIBoxTween.h"

void UIBoxBase::Init() {
    BoxAllButtonList = gameObject()->GetComponentsInChildren<UIButton>(true);
    // Walks backwards so that erasing an entry does not shift those still to be checked.
    for (size_t i = BoxAllButtonList.size(); i-- > 0;) {
        const UIBoxCollider* box = BoxAllButtonList[i]->GetComponent<UIBoxCollider>();
        if (!box || !box->enabled()) BoxAllButtonList.erase(BoxAllButtonList.begin() + static_cast<long>(i));
    }
    if (PublicSceneObject* shared = PublicSceneObject::Existing())
        shared->RegisterBoxAllButton(BoxAllButtonList, 1 << gameObject()->layer());
}

void UIBoxBase::Show() {
    gameObject()->SetActive(true);
    if (UIBoxTween* tween = GetComponent<UIBoxTween>()) tween->ShowUIBoxTween();
}

void UIBoxBase::Hide() {
    if (UIBoxTween* tween = GetComponent<UIBoxTween>()) tween->HideUIBoxTween();
}

void UIBoxBase::HideAndPop() {
    // The qualified call bypasses a subclass's Hide, which would recurse if that override calls
    // this method.
    UIBoxBase::Hide();
    if (!GetComponent<UIBoxTween>()) gameObject()->SetActive(false);
    if (manager) manager->HideModule(moduleType);
}
