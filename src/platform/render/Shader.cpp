/*
 * Owns the registered shaders in one map keyed by name, filled with the built-in set on the first
 * lookup, registration or listing. The pointers it returns stay owned by the map.
 */
#include "platform/render/Shader.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace {
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> registry;
    static bool seeded = false;
    if (!seeded) {
        // Set before the call, because registering a built-in shader comes back through this
        // function and would otherwise start the seeding again without end.
        seeded = true;
        RegisterBuiltinShaders();
    }
    return registry;
}
}  // namespace

Shader* Shader::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) {
        Log::Warning("Render", "no shader named '" + std::string(name) + "'");
        return nullptr;
    }
    return it->second.get();
}

Shader* Shader::Register(std::unique_ptr<Shader> shader) {
    auto& r = Registry();
    std::string key = shader->name;
    auto it = r.find(key);
    if (it != r.end()) {
        // Keep the object (materials point at it); take the new definition.
        *it->second = std::move(*shader);
        return it->second.get();
    }
    return r.emplace(key, std::move(shader)).first->second.get();
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> out;
    for (auto& [name, _] : Registry()) out.push_back(name);
    return out;
}

bool Shader::isSupported() const {
    RenderSystem* rs = RenderSystem::Get();
    // With no render system installed there is no backend to ask, so the answer is false.
    return rs && rs->backend().IsShaderSupported(*this);
}
