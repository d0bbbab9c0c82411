#pragma once
// Reading a widget's per-instance fields from its layout block. A field that is
// absent keeps the member's default; one of the wrong kind throws with the
// field's name, which the layout reader reports with the file and node path.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace WidgetFields {
using Json = nlohmann::ordered_json;

inline std::runtime_error Bad(std::string_view key, std::string_view want) {
    return std::runtime_error("field '" + std::string(key) + "' must be " + std::string(want));
}

inline void Get(const Json& b, const char* key, float& out) {
    auto it = b.find(key);
    if (it == b.end()) return;
    if (!it->is_number()) throw Bad(key, "a number");
    out = it->get<float>();
}
inline void Get(const Json& b, const char* key, int& out) {
    auto it = b.find(key);
    if (it == b.end()) return;
    if (!it->is_number_integer()) throw Bad(key, "a whole number");
    out = it->get<int>();
}
inline void Get(const Json& b, const char* key, bool& out) {
    auto it = b.find(key);
    if (it == b.end()) return;
    if (!it->is_boolean()) throw Bad(key, "true or false");
    out = it->get<bool>();
}
inline void Get(const Json& b, const char* key, std::string& out) {
    auto it = b.find(key);
    if (it == b.end()) return;
    if (!it->is_string()) throw Bad(key, "a text");
    out = it->get<std::string>();
}
// [x, y] or [x, y, z]; a single number sets all three (a uniform scale).
inline void Get(const Json& b, const char* key, Vector3& out) {
    auto it = b.find(key);
    if (it == b.end()) return;
    if (it->is_number()) {
        const float v = it->get<float>();
        out = {v, v, v};
        return;
    }
    if (!it->is_array() || it->size() < 2 || it->size() > 3) throw Bad(key, "[x, y] or [x, y, z]");
    for (const auto& v : *it)
        if (!v.is_number()) throw Bad(key, "[x, y] or [x, y, z]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f};
}
// A path below the owner ("Fill", "Bar/Fill"); "" or "." is the owner itself.
// Layouts set components before building the node's children, so widgets keep
// the path and resolve it in Awake; an unknown path is logged and gives null.
Transform* Resolve(Transform* owner, const std::string& path, std::string_view field);
}  // namespace WidgetFields
