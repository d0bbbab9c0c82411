/*
 * Polls each frame until the manager has finished its creation sequence, then shows the chosen
 * module a single time; opened_ makes later updates return at once.
 */
#include "ui/scenes/ModulePreview.h"

#include <string>

#include "foundation/EnumNames.h"
#include "platform/core/Log.h"
#include "ui/modules/ModuleManager.h"

void ModulePreview::Update() {
    ModuleManager* m = manager.get();
    if (opened_ || !m || !m->created()) return;
    opened_ = true;
    const std::string name(EnumName(type));
    if (!m->Controller(type))
        Log::Warning("UI",
                     "preview: module " + name + " has no layout with its controller; its stand-in shows");
    else
        Log::Info("UI", "preview: module " + name + " shown");
    m->ShowModule(type);
}
