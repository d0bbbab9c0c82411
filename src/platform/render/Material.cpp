/*
 * Stores a shader with its draw values and counts changes, so that an untouched copy can share a
 * batch with its source. SetColor and SetTexture send "_Color" and "_MainTex" to fields of their
 * own and other names to the maps. Setting the shader, a texture, a vector, or the main texture's
 * offset or scale raises version_; setting the colour does not, and batchRoot() relies on that
 * difference.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

// A null shader is replaced here, so the Create functions can pass on a failed Find() as it is.
Material::Material(Shader* shader) : shader_(shader ? shader : Shader::Find(ShaderNames::Lit)) {}

// The batching fields are left at their defaults: version_ starts at 1 and source_ is null, so a
// plain copy is its own batchRoot() until those fields are filled in.
Material::Material(const Material& other)
    : name(other.name + " (Instance)"),
      hideFlags(other.hideFlags),
      shader_(other.shader_),
      color_(other.color_),
      mainTexture_(other.mainTexture_),
      offset_(other.offset_),
      scale_(other.scale_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      ownedTextures_(other.ownedTextures_),
      renderQueue_(other.renderQueue_),
      destroyed_(other.destroyed_) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    Shader* s = Shader::Find(shaderName);
    if (!s) Log::Warning("Render", "material falls back to " + std::string(ShaderNames::Lit));
    auto m = std::make_shared<Material>(s);
    // The requested name is kept even when the lit shader stands in for it.
    m->name = std::string(shaderName);
    return m;
}

std::shared_ptr<Material> Material::Create(Shader* shader) {
    auto m = std::make_shared<Material>(shader);
    if (m->shader_) m->name = m->shader_->name;
    return m;
}

std::shared_ptr<Material> Material::Lit(Color color, std::shared_ptr<Texture> texture) {
    auto m = Create(Shader::Find(ShaderNames::Lit));
    m->SetColor(color);
    if (texture) m->SetMainTexture(std::move(texture));
    return m;
}

void Material::SetShader(Shader* shader) {
    if (!shader) return;
    shader_ = shader;
    Changed();
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    mainTexture_ = std::move(texture);
    Changed();
}

void Material::SetMainTextureOffset(Vector2 offset) {
    offset_ = offset;
    Changed();
}

void Material::SetMainTextureScale(Vector2 scale) {
    scale_ = scale;
    Changed();
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end()) {
        // An equal value leaves version_ alone, so setting the same float each frame does not
        // break batching.
        if (it->second == value) return;
        it->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
    Changed();
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    vectors_.insert_or_assign(std::string(name), value);
    Changed();
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it != vectors_.end() ? it->second : Vector4{};
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == "_Color") {
        // No Changed() here: the colour travels per instance, so a recoloured copy can still batch
        // with its source.
        color_ = value;
        return;
    }
    SetVector(name, {value.r, value.g, value.b, value.a});
}

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color_;
    Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (name == "_MainTex") {
        SetMainTexture(std::move(texture));
        return;
    }
    // The address must be read before the next line moves `texture` away; ownedTextures_ then
    // keeps it alive for as long as the entry stays.
    textures_.insert_or_assign(std::string(name), texture.get());
    ownedTextures_.insert_or_assign(std::string(name), std::move(texture));
    Changed();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    if (name == "_MainTex") {
        Log::Warning("Render", "set the main texture of '" + this->name + "' with a shared texture");
        return;
    }
    textures_.insert_or_assign(std::string(name), texture);
    // Drops the shared texture set earlier under this name, if there was one. From here on the
    // caller must keep the new one alive.
    ownedTextures_.erase(std::string(name));
    Changed();
}

Texture* Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex") return mainTexture_.get();
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_MainTex" || floats_.count(name) || vectors_.count(name) ||
           textures_.count(name);
}

// Climbs from copy to source while neither side has changed since the copy and neither is
// destroyed. A copy with version_ 1 and versionAtCopy_ 1 passes the first test; one SetVector
// makes version_ 2, and it becomes its own root. A copy of a copy can climb several levels.
const Material* Material::batchRoot() const {
    if (source_ && version_ == versionAtCopy_ && source_->version_ == sourceVersion_ && !destroyed_ &&
        !source_->destroyed_)
        return source_->batchRoot();
    return this;
}
