#include "ui/widgets/ChangeSortLayer.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"
#include "ui/widgets/TextLayer.h"

void ChangeSortLayer::ChangeSort(Transform* tran) {
    if (!tran) return;
    GameObject* go = tran->gameObject();
    // Every widget kind draws by its sortingOrder (sprites, labels, raw images,
    // the UI particle layer); a TextLayer keeps its own order in step.
    for (UIWidget* w : go->GetComponents<UIWidget>()) w->sortingOrder += AddSortOrder;
    for (TextLayer* t : go->GetComponents<TextLayer>()) {
        t->orderInLayer += AddSortOrder;
        t->ApplySortingOrder();
    }
    for (int i = 0; i < tran->childCount(); ++i) ChangeSort(tran->GetChild(i));
}

void ChangeSortLayer::Start() {
    if (ApplyNow) ChangeSort(transform());
}
