// Prefab templates (*.prefab.json): any document builds a tree or is refused
// with an exception, and a refused template leaves no object behind.
#include <cstdlib>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/resources/Prefabs.h"

namespace {
// A template component with a property, as the game's registered types have.
class Probe : public Component {
public:
    std::string label;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init();
    Prefabs::RegisterComponentType("Probe", [](GameObject* o, const nlohmann::ordered_json& p) {
        auto* probe = o->AddComponent<Probe>();
        probe->label = p.value("label", "");
        return probe;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto description = nlohmann::ordered_json::parse(fuzz::Text(data, size), nullptr, false);
    if (description.is_discarded()) return 0;
    Scene* scene = SceneManager::GetActiveScene();
    const int before = scene->rootCount();
    GameObject* root = nullptr;
    try {
        root = Prefabs::BuildFromJson(description, nullptr, "Fuzz.prefab.json");
    } catch (const std::exception&) {
        if (scene->rootCount() != before) std::abort();  // a half-built tree was left behind
        return 0;
    }
    if (root) GameObject::DestroyImmediate(root);
    if (scene->rootCount() != before) std::abort();
    return 0;
}
