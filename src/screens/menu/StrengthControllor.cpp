/*
 * Builds the strength pop-up's rows once in Init and afterwards only shows and hides them. Each
 * row is a StrengthItem told its number through InitData, and items keeps them in that order.
 */
#include "screens/menu/StrengthControllor.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/StrengthItem.h"
#include "ui/modules/ModuleManager.h"

namespace {
constexpr const char* kRowLayout = "UI/Layouts/StrengthItem";
constexpr float kRowY[StrengthControllor::kRows] = {60, -42, -144};
}

void StrengthControllor::Init() {
    Instance = this;
    Transform* root = transform();
    Transform* rows = MenuUI::Child(root, "Panel/Rows");
    SpawnPool* pool = PoolManager::Get("UIItemsPool");
    // Rows count from 1 for their names and data but from 0 in kRowY: row 2 is "StrengthItem2" at
    // y -42. Without a parent the loop does not run.
    for (int k = 1; rows && k <= kRows; ++k) {
        GameObject* row = nullptr;
        if (pool && pool->HasTemplate("StrengthItem")) {
            if (Transform* t = pool->Spawn("StrengthItem", rows)) row = t->gameObject();
        } else {
            row = Prefabs::Instantiate(kRowLayout, rows);
        }
        // The first row that cannot be made ends the loop, so items may hold fewer than kRows.
        if (!row) break;
        row->SetName("StrengthItem" + std::to_string(k));
        row->SetLayerRecursively(gameObject()->layer());
        row->transform()->SetLocalPosition({0, kRowY[k - 1], 0});
        row->transform()->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        auto* item = row->GetComponent<StrengthItem>();
        // Added only when the layout brought none, so a row never gets two.
        if (!item) item = row->AddComponent<StrengthItem>();
        item->InitData(k);
        items.push_back(item);
    }
    MenuUI::OnClick(root, "Panel/CloseBtn", [this] { CloseButtonOnClick(); });
    UIBoxBase::Init();
}

void StrengthControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StrengthControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
}

void StrengthControllor::Hide() { HideAndPop(); }

void StrengthControllor::Back() {
    MenuUI::PlaySound(SoundName::CloseBtClick);
    Hide();
}
