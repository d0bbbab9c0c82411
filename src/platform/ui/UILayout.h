#pragma once
// Screens as data: a JSON object tree under resources/UI/Layouts/ built into
// GameObjects with UI widgets. A node:
//   {"name": "Play", "active": true, "layer": 5, "tag": "Untagged",
//    "position": [x, y], "rotation": degrees, "scale": [x, y],
//    "anchor": "BottomRight" | "anchorMin"/"anchorMax": [x, y], "pivot": [x, y],
//    "size": [w, h], "ignoreSafeArea": false,
//    "template": "UI/Templates/RoundButton",   (a prefab: built first, then this node applies)
//    "sprite": {...}, "rawImage": {...}, "label": {...}, "button": {...}, "panel": {...}, "slider": {...},
//    "input": {...}, "scrollArea": {...}, "scrollBar": {...}, "camera": {...}, "root": {...},
//    "components": [{"type": "AnyRegisteredType", ...}],   (particle slots, tweens, game parts)
//    "children": [ ... ]}
// With an anchor the node gets a RectTransform and "position" is the offset from
// the anchor. Children take their parent's layer unless they name one. A
// problem names the file and the node path below the root and skips only the
// field, block or template at fault; the rest of the screen still builds:
//   "UI/Layouts/Gallery node Buttons/Play: sprite 'x' not found"
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameObject;
class Transform;

class UILayout {
public:
    struct Result {
        GameObject* root = nullptr;  // null only when the file is missing or not JSON
        std::vector<std::string> errors;
    };
    // Builds the layout at resource path `path` ("UI/Layouts/Gallery") under `parent`.
    static Result Build(std::string_view path, Transform* parent = nullptr);
    static Result BuildFromJson(const nlohmann::ordered_json& layout, Transform* parent, std::string_view source);
    // Makes Prefabs::Instantiate(path) build the layout (problems are logged).
    static void Register(std::string path);
    // Registers the widget component types with the prefab registry and a
    // prefab builder for every layout file under resources/UI/Layouts.
    static void RegisterAll();
};
