#pragma once
// Shaders by name. Each has one or more passes of GLSL ES 300 source (written
// without the #version line, which the backend adds for its context) and the
// fixed-function state of each pass.
//
// What the renderer binds (the contract every shader here follows):
//   mesh attributes  0 a_Position, 1 a_Normal, 2 a_UV, 3 a_Color,
//                    4..7 i_Model (per-instance model matrix columns), 8 i_Color
//                    (per-instance colour: the renderer's material "_Color")
//   blit attributes  0 a_Position (clip-space xy), 2 a_UV
//   frame uniforms   u_ViewProj, u_CameraPos, u_LightDir (towards the light),
//                    u_LightColor, u_Ambient, u_FogColor,
//                    u_FogParams (mode 0 off/1 linear/2 exp/3 exp2, density, start, end)
//   material         _MainTex + _MainTex_ST (scale xy, offset zw), _MainTex_TexelSize,
//                    then every named float, vector and texture of the material.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ShaderBlend { Off, Alpha, Additive };
enum class ShaderKind { Mesh, Blit };

struct ShaderPass {
    std::string vertex;
    std::string fragment;
    ShaderBlend blend = ShaderBlend::Off;
    bool zWrite = true;
    bool zTest = true;
    bool cullBack = true;
};

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
// Queues above this are drawn back to front, after the opaque ones.
inline constexpr int FirstTransparent = 2501;
}  // namespace RenderQueue

class Shader {
public:
    std::string name;
    ShaderKind kind = ShaderKind::Mesh;
    int renderQueue = RenderQueue::Geometry;
    std::vector<ShaderPass> passes;

    // A registered shader, or null (with a warning) when none has that name.
    static Shader* Find(std::string_view name);
    // Adds or replaces a shader; returns the registered one.
    static Shader* Register(std::unique_ptr<Shader> shader);
    static std::vector<std::string> Names();

    // The current backend can build every pass (false on the null backend).
    bool isSupported() const;
    int passCount() const { return static_cast<int>(passes.size()); }
};

// The names of the shaders the engine ships.
namespace ShaderNames {
inline constexpr const char* Lit = "Mobile/Diffuse";  // texture x vertex colour x _Color, sun + ambient + fog
// The lit look with alpha blending, for parts that fade (a blinking, untouchable car).
inline constexpr const char* LitTransparent = "Legacy Shaders/Transparent/Diffuse";
inline constexpr const char* Unlit = "Unlit/Texture";
inline constexpr const char* UnlitTransparent = "Unlit/Transparent";
inline constexpr const char* UnlitLightmap = "Mobile/Unlit (Supports Lightmap)";
inline constexpr const char* ParticlesAlpha = "Particles/Alpha Blended";
inline constexpr const char* ParticlesAdditive = "Particles/Additive";
inline constexpr const char* RadialBlur = "Quillo/ImageEffect/Unlit/RadialBlur";
inline constexpr const char* BlitCopy = "Hidden/BlitCopy";
inline constexpr const char* Lines = "Hidden/Lines";
inline constexpr const char* GUIText = "Hidden/GUIText";  // alpha-blended copy for labels
}  // namespace ShaderNames

// Registers the shaders above (called once by the registry).
void RegisterBuiltinShaders();
