/*
 * Turns a layout's child path into a Transform, giving null for a missing owner or child and
 * logging only the missing child.
 */
#include "ui/widgets/WidgetFields.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

Transform* WidgetFields::Resolve(Transform* owner, const std::string& path, std::string_view field) {
    if (!owner) return nullptr;
    if (path.empty() || path == ".") return owner;
    Transform* t = owner->Find(path);
    if (!t) Log::Error("UI", owner->gameObject()->Path() + ": field '" + std::string(field) + "': no child '" + path + "'");
    return t;
}
