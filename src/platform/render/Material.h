#pragma once
// A shader plus the values it draws with: "_Color", the main texture with its
// offset and scale, and named floats, vectors and textures. Renderers share a
// material until one asks for its own copy (Renderer::material()).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

// A runtime material made by code is never written out with a scene.
enum class HideFlags { None = 0, HideAndDontSave = 61 };

class Material {
public:
    explicit Material(Shader* shader);
    // A copy with the same shader and values (what Renderer::material() hands out).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // Null shader names fall back to the lit shader, with a warning.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Create(Shader* shader);
    // A lit material of one colour, the generators' everyday case.
    static std::shared_ptr<Material> Lit(Color color, std::shared_ptr<Texture> texture = nullptr);

    std::string name;
    HideFlags hideFlags = HideFlags::None;

    Shader* shader() const { return shader_; }
    void SetShader(Shader* shader);
    int passCount() const { return shader_ ? shader_->passCount() : 0; }

    // "_Color".
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // "_MainTex" and its "_MainTex_ST".
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    Vector2 mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vector2 offset);
    Vector2 mainTextureScale() const { return scale_; }
    void SetMainTextureScale(Vector2 scale);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    // "_Color" goes to color(); other names are vectors.
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    // "_MainTex" goes to mainTexture(). Non-owning textures (temporaries) are
    // held by address for the frame they are drawn in.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, Texture* texture);
    Texture* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, Texture*, std::less<>>& textures() const { return textures_; }

    // -1: the shader's queue.
    int renderQueue() const {
        return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue : 2000);
    }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Destroys at once: renderers holding it draw nothing from now on.
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

    // Draws of this material may join those of `batchRoot()`: an instance copy
    // that differs from its source only in "_Color" batches with the source (the
    // colour travels per instance).
    const Material* batchRoot() const;
    uint64_t version() const { return version_; }

private:
    void Changed() { ++version_; }
    Shader* shader_;
    Color color_ = Color::white();
    std::shared_ptr<Texture> mainTexture_;
    Vector2 offset_{0, 0};
    Vector2 scale_{1, 1};
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Texture*, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> ownedTextures_;
    int renderQueue_ = -1;
    bool destroyed_ = false;
    uint64_t version_ = 1;  // bumps on every change but "_Color"
    const Material* source_ = nullptr;
    std::shared_ptr<const Material> sourceKeepAlive_;
    uint64_t sourceVersion_ = 0;
    uint64_t versionAtCopy_ = 0;
    friend class Renderer;
};
