#pragma once
// Lifts a whole subtree in the draw order: AddSortOrder is added to every
// sprite, label and TextLayer on the given object and all its descendants.
// With ApplyNow it lifts its own subtree when the object starts.
#include <string>

#include "platform/core/Component.h"

class ChangeSortLayer : public Component {
public:
    int AddSortOrder = 0;
    bool ApplyNow = false;

    void ChangeSort(Transform* tran);

    void Start() override;
    std::string TypeName() const override { return "ChangeSortLayer"; }
};
