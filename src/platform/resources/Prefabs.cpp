#include "platform/resources/Prefabs.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {
struct Registry {
    std::map<std::string, Prefabs::Builder, std::less<>> builders;
    std::map<std::string, Prefabs::ComponentFactory, std::less<>> factories;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Vector3 ReadVector(const nlohmann::ordered_json& node, const char* key, Vector3 fallback, std::string_view source) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
        throw std::runtime_error(std::string(source) + ": '" + key + "' must be an array of three numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
}  // namespace

void Prefabs::Register(std::string path, Builder builder) { TheRegistry().builders[std::move(path)] = std::move(builder); }

void Prefabs::Unregister(std::string_view path) {
    auto& b = TheRegistry().builders;
    if (auto it = b.find(path); it != b.end()) b.erase(it);
}

bool Prefabs::Exists(std::string_view path) {
    if (TheRegistry().builders.count(path)) return true;
    return Resources::Resolve(std::string(path) + ".prefab.json", {}).has_value();
}

void Prefabs::RegisterComponentType(std::string typeName, ComponentFactory factory) {
    TheRegistry().factories[std::move(typeName)] = std::move(factory);
}

const Prefabs::ComponentFactory* Prefabs::FindComponentType(std::string_view typeName) {
    auto& f = TheRegistry().factories;
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : &it->second;
}

GameObject* Prefabs::BuildFromJson(const nlohmann::ordered_json& node, Transform* parent, std::string_view source) {
    if (!node.is_object()) throw std::runtime_error(std::string(source) + ": a template node must be an object");
    std::string name = node.value("name", std::string("GameObject"));
    GameObject* object = GameObject::Create(name, parent);
    // Inactive while assembling, so that Awake sees the whole subtree.
    bool active = node.value("active", true);
    object->SetActive(false);
    object->SetTag(node.value("tag", std::string("Untagged")));
    object->SetLayer(node.value("layer", 0));
    Transform* t = object->transform();
    try {
    t->SetLocalPosition(ReadVector(node, "position", Vector3::zero(), source));
    t->SetLocalEulerAngles(ReadVector(node, "rotation", Vector3::zero(), source));
    t->SetLocalScale(ReadVector(node, "scale", Vector3::one(), source));
    if (auto comps = node.find("components"); comps != node.end()) {
        for (const auto& c : *comps) {
            std::string type = c.value("type", std::string());
            auto& factories = TheRegistry().factories;
            auto f = factories.find(type);
            if (f == factories.end())
                throw std::runtime_error(std::string(source) + ": unknown component type '" + type + "' on '" + name +
                                         "'");
            f->second(object, c);
        }
    }
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) BuildFromJson(child, t, source);
    } catch (...) {
        GameObject::DestroyImmediate(object);  // no half-built tree is left behind
        throw;
    }
    object->SetActive(active);
    return object;
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent) {
    auto& builders = TheRegistry().builders;
    if (auto it = builders.find(path); it != builders.end()) return it->second(parent);
    std::string file = std::string(path) + ".prefab";
    auto text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Prefabs", "no template named '" + std::string(path) + "'");
        return nullptr;
    }
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Prefabs", "template '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    try {
        return BuildFromJson(json, parent, path);
    } catch (const std::exception& e) {
        Log::Error("Prefabs", e.what());
        return nullptr;
    }
}
