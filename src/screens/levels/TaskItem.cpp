/*
 * Fills one mission row, looking up its children on demand.
 */
#include "screens/levels/TaskItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

// Each pointer is tested on its own: a found child is kept, while a missing one is searched for
// again at the next call.
void TaskItem::Bind() {
    if (!ContentText)
        if (Transform* t = transform()->Find("ContentText")) ContentText = t->gameObject()->GetComponent<UILabel>();
    if (!GetImage)
        if (Transform* t = transform()->Find("GetImage")) GetImage = t->gameObject()->GetComponent<UISprite>();
}

void TaskItem::SetContentText(std::string_view text) {
    Bind();
    if (ContentText) ContentText->SetText(text);
}

void TaskItem::SetGetImage(bool completed) {
    Bind();
    if (GetImage) GetImage->gameObject()->SetActive(completed);
    // The row's star lights up with the mission done.
    if (Transform* star = transform()->Find("Star"))
        if (auto* sprite = star->gameObject()->GetComponent<UISprite>()) sprite->SetSpriteName(completed ? "star_full" : "star_empty");
}

// Reads the mark's active flag, so it is false until Bind has found the mark.
bool TaskItem::completed() const { return GetImage && GetImage->gameObject()->activeSelf(); }
