/*
 * Turns a template path into a tree of game objects. Instantiate first looks for a registered
 * builder, then for a JSON file, whose text goes through InstantiateFromText and BuildFromJson to
 * the recursive Build. For each node, Build first has ReadFields check the node's own fields, then
 * creates the object, runs the component factories and descends into the children. Errors travel
 * as exceptions inside the JSON path; InstantiateFromText turns them into a log line and null,
 * while direct callers of BuildFromJson receive them. Builders and component factories share one
 * registry, so a component type must be registered before a template that uses it is built.
 */
#include "platform/resources/Prefabs.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {
// The transparent comparator std::less<> lets both maps be searched with a string_view without
// making a string first.
struct Registry {
    std::map<std::string, Prefabs::Builder, std::less<>> builders;
    std::map<std::string, Prefabs::ComponentFactory, std::less<>> factories;
};

// The registry is constructed on first use, so registering from another file's static initializer
// works whatever the initialization order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

using Json = nlohmann::ordered_json;

// Deeper templates are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 64;
constexpr int kLayerCount = 32;

// Being noreturn, it lets callers use the checked value straight after the call without an else
// branch.
[[noreturn]] void Refuse(std::string_view source, std::string_view node, const std::string& problem) {
    throw std::runtime_error(std::string(source) + ": " + problem + " (node '" + std::string(node) + "')");
}

// Only a missing key yields the fallback; a key that is present but holds null is refused like any
// other non-text value.
std::string ReadText(const Json& node, const char* key, std::string fallback, std::string_view source,
                     std::string_view where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_string()) Refuse(source, where, std::string("'") + key + "' must be text, not " + it->dump());
    return it->get<std::string>();
}

float ReadFloat(const Json& value, const char* key, std::string_view source, std::string_view where) {
    // A non-number becomes NAN, so the single test below refuses wrong types together with values
    // such as 1e39 that are too large for a float.
    const double d = value.is_number() ? value.get<double>() : NAN;
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Refuse(source, where, std::string("'") + key + "' holds " + value.dump() + ", not a number a float can hold");
    return static_cast<float>(d);
}

Vector3 ReadVector(const Json& node, const char* key, Vector3 fallback, std::string_view source,
                   std::string_view where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 3)
        Refuse(source, where, std::string("'") + key + "' must be an array of three numbers");
    return {ReadFloat((*it)[0], key, source, where), ReadFloat((*it)[1], key, source, where),
            ReadFloat((*it)[2], key, source, where)};
}

// Everything a node says about itself, read and checked before any object exists,
// so that a bad field cannot leave a half-built object behind.
struct NodeFields {
    std::string name, tag;
    bool active = true;
    int layer = 0;
    Vector3 position, rotation, scale;
    // Both pointers refer into the JSON node passed to ReadFields, so that node must outlive this
    // struct. Null means the key was absent.
    const Json* components = nullptr;
    const Json* children = nullptr;
};

NodeFields ReadFields(const Json& node, std::string_view source) {
    if (!node.is_object()) throw std::runtime_error(std::string(source) + ": a template node must be an object");
    NodeFields f;
    // The node has no known name yet, so an error in the name itself is reported against "?".
    // Later checks can use f.name.
    f.name = ReadText(node, "name", "GameObject", source, "?");
    f.tag = ReadText(node, "tag", "Untagged", source, f.name);
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) Refuse(source, f.name, "'active' must be true or false, not " + it->dump());
        f.active = it->get<bool>();
    }
    if (auto it = node.find("layer"); it != node.end()) {
        const double d = it->is_number() ? it->get<double>() : NAN;
        // Written as a negated range so that NAN, which fails every comparison, is refused too.
        // 3.0 passes as layer 3, while 3.5, -1 and 32 do not.
        if (!(d >= 0 && d < kLayerCount) || d != std::floor(d))
            Refuse(source, f.name, "'layer' must be a whole number from 0 to 31, not " + it->dump());
        f.layer = static_cast<int>(d);
    }
    f.position = ReadVector(node, "position", Vector3::zero(), source, f.name);
    f.rotation = ReadVector(node, "rotation", Vector3::zero(), source, f.name);
    f.scale = ReadVector(node, "scale", Vector3::one(), source, f.name);
    // Both lists follow the same rule: absent leaves the pointer null, and anything but an array
    // is refused.
    for (auto [key, out] : {std::pair{"components", &f.components}, std::pair{"children", &f.children}}) {
        auto it = node.find(key);
        if (it == node.end()) continue;
        if (!it->is_array()) Refuse(source, f.name, std::string("'") + key + "' must be a list");
        *out = &*it;
    }
    // Checked for the whole list up front, so Build can read each type without testing it.
    // contains comes before the const operator[], which must not be given a missing key.
    if (f.components)
        for (const Json& c : *f.components)
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Refuse(source, f.name, "a component must be an object with a text 'type'");
    return f;
}

GameObject* Build(const Json& node, Transform* parent, std::string_view source, int depth) {
    if (depth > kMaxDepth)
        throw std::runtime_error(std::string(source) + ": templates nest deeper than " + std::to_string(kMaxDepth) +
                                 " levels");
    // Runs before Create, so a bad field in this node throws while there is nothing of it to
    // destroy.
    const NodeFields f = ReadFields(node, source);
    GameObject* object = GameObject::Create(f.name, parent);
    // Inactive while assembling, so that Awake sees the whole subtree.
    object->SetActive(false);
    try {
        object->SetTag(f.tag);
        object->SetLayer(f.layer);
        Transform* t = object->transform();
        t->SetLocalPosition(f.position);
        t->SetLocalEulerAngles(f.rotation);
        t->SetLocalScale(f.scale);
        if (f.components) {
            auto& factories = TheRegistry().factories;
            for (const Json& c : *f.components) {
                const std::string type = c.at("type").get<std::string>();
                auto factory = factories.find(type);
                if (factory == factories.end())
                    Refuse(source, f.name, "unknown component type '" + type + "' on '" + f.name + "'");
                // JSON errors from a factory, such as a property of the wrong type, are rethrown
                // with the component and node named. Other exceptions go on to the outer handler
                // unchanged.
                try {
                    factory->second(object, c);
                } catch (const Json::exception& e) {
                    Refuse(source, f.name, "component '" + type + "': " + e.what());
                }
            }
        }
        // A child that fails destroys its own subtree and rethrows; each ancestor then does the
        // same on the way up to the root.
        if (f.children)
            for (const Json& child : *f.children) Build(child, t, source, depth + 1);
    } catch (...) {
        GameObject::DestroyImmediate(object);  // all or nothing: no half-built tree is left behind
        throw;
    }
    // Applied last, after components and children are in place. For a child this still happens
    // while its parent is inactive, so the root's call comes at the very end.
    object->SetActive(f.active);
    return object;
}
}  // namespace

// Registering a path again replaces its earlier builder.
void Prefabs::Register(std::string path, Builder builder) { TheRegistry().builders[std::move(path)] = std::move(builder); }

void Prefabs::Unregister(std::string_view path) {
    auto& b = TheRegistry().builders;
    if (auto it = b.find(path); it != b.end()) b.erase(it);
}

bool Prefabs::Exists(std::string_view path) {
    // Builders are asked first, in the same order as Instantiate, and the file is only located,
    // not parsed. A true result therefore does not promise a valid template.
    if (TheRegistry().builders.count(path)) return true;
    return Resources::Resolve(std::string(path) + ".prefab.json", {}).has_value();
}

void Prefabs::RegisterComponentType(std::string typeName, ComponentFactory factory) {
    TheRegistry().factories[std::move(typeName)] = std::move(factory);
}

// The pointer leads into the map, whose entries do not move when others are added. Registering the
// same name again changes the factory it points to.
const Prefabs::ComponentFactory* Prefabs::FindComponentType(std::string_view typeName) {
    auto& f = TheRegistry().factories;
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : &it->second;
}

GameObject* Prefabs::BuildFromJson(const nlohmann::ordered_json& node, Transform* parent, std::string_view source) {
    return Build(node, parent, source, 0);
}

GameObject* Prefabs::InstantiateFromText(std::string_view text, Transform* parent, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value instead of being
    // thrown.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Prefabs", "template '" + std::string(source) + "' is not valid JSON");
        return nullptr;
    }
    try {
        return BuildFromJson(json, parent, source);
    } catch (const std::exception& e) {
        Log::Error("Prefabs", e.what());
        return nullptr;
    }
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent) {
    auto& builders = TheRegistry().builders;
    // A registered builder takes precedence over a file with the same path.
    if (auto it = builders.find(path); it != builders.end()) return it->second(parent);
    // LoadText tries its known extensions after this name, which is how "Road/Road01" reaches
    // "Road/Road01.prefab.json".
    std::string file = std::string(path) + ".prefab";
    auto text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Prefabs", "no template named '" + std::string(path) + "'");
        return nullptr;
    }
    return InstantiateFromText(*text, parent, path);
}
