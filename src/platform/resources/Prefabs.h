#pragma once
// Templates of object trees, instantiated by path ("Road/Road01", "UIScene/LoadingPage").
// A template is either built by code (registered by the subsystem that owns the
// look, e.g. the road mesh builder) or described by a JSON file
// "<path>.prefab.json" under the resources root:
//   {"name": "Coin", "active": true, "tag": "Item", "layer": 0,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Spinner", "speed": 90}], "children": [ ... ]}
// Component types used in JSON templates register a factory by name.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

class Component;
class GameObject;
class Transform;

class Prefabs {
public:
    // Builds the object tree under `parent` (null: the active scene's root) and
    // returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;
    using ComponentFactory = std::function<Component*(GameObject* owner, const nlohmann::ordered_json& properties)>;

    static void Register(std::string path, Builder builder);
    static void Unregister(std::string_view path);
    static bool Exists(std::string_view path);
    // Null (and a log line) when no template has this path.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    static void RegisterComponentType(std::string typeName, ComponentFactory factory);
    // A component type that layouts name without properties: added as it is.
    // (The owner's type is a parameter so that this header needs no GameObject.)
    template <class T, class Owner = GameObject>
    static void RegisterPlainComponentType(std::string typeName) {
        RegisterComponentType(std::move(typeName), [](Owner* owner, const nlohmann::ordered_json&) -> Component* {
            return owner->template AddComponent<T>();
        });
    }
    // The factory registered under `typeName`, or null.
    static const ComponentFactory* FindComponentType(std::string_view typeName);
    // Builds a tree from a parsed template; throws std::runtime_error naming the
    // problem when the description is malformed (a field of the wrong type, a
    // number out of range, nesting deeper than 64). All or nothing: on an error
    // no object of the template is left.
    static GameObject* BuildFromJson(const nlohmann::ordered_json& description, Transform* parent,
                                     std::string_view source);
    // The text of a template file parsed and built; null (and a log line naming
    // `source`) when it is not valid JSON or not a valid template.
    static GameObject* InstantiateFromText(std::string_view text, Transform* parent, std::string_view source);
};
