/*
 * Clears the shared instance pointers, then the hooks and the quality tier. The pointers are just
 * set to null; the objects they pointed at are not destroyed here.
 */
#include "ui/modules/UIModuleGlobals.h"

#include "foundation/QualitySetting.h"
#include "ui/modules/BGManager.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/TranslucentUIMaskManager.h"
#include "ui/modules/UIManager.h"
#include "ui/modules/UIModuleSeams.h"

namespace UIModuleGlobals {
void Reset() {
    UIManager::Instance = nullptr;
    GameUIManager::Instance = nullptr;
    TranslucentUIMaskManager::Instance = nullptr;
    DialogBox::Instance = nullptr;
    BGManager::Instance = nullptr;
    UIModuleSeams::Reset();
    QualitySetting::ResetForTests();
}
}  // namespace UIModuleGlobals
