// The engine's own shaders, kept in code so that every build and test has them.
#include <memory>

#include "platform/render/Shader.h"

namespace {
// Attributes 4 to 8 are per instance and must match InstanceData: four matrix columns, then the
// colour. The normal is divided by each column's squared length before the matrix is applied. With
// scale (2, 1, 1), normal (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0), the
// inverse-transpose result. This needs perpendicular columns, so a sheared matrix would tilt
// normals. The 1e-8 floor keeps an axis scaled to zero from dividing by zero. v_Normal does not
// leave here at unit length.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 i_Model0;
layout(location = 5) in vec4 i_Model1;
layout(location = 6) in vec4 i_Model2;
layout(location = 7) in vec4 i_Model3;
layout(location = 8) in vec4 i_Color;
uniform mat4 u_ViewProj;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    mat4 model = mat4(i_Model0, i_Model1, i_Model2, i_Model3);
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    // Inverse-transpose of a rotation-and-scale matrix without inverting it.
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    v_Normal = m * (a_Normal / max(s2, vec3(1e-8)));
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * i_Color;
    gl_Position = u_ViewProj * world;
}
)";

// u_FogParams holds the mode in x, the density in y, and the linear start and end in z and w. Mode
// 0 is no fog, 1 linear, 2 exponential, 3 squared exponential; the half-way thresholds tolerate
// inexact floats. f is the share of the surface colour kept: with start 10, end 50 and distance 20
// it is 30 / 40 = 0.75. The 1e-4 floor covers an end equal to the start.
const char* kFog = R"(
uniform vec3 u_CameraPos;
uniform vec4 u_FogColor;
uniform vec4 u_FogParams;
vec3 ApplyFog(vec3 c, vec3 worldPos) {
    float mode = u_FogParams.x;
    if (mode < 0.5) return c;
    float d = length(worldPos - u_CameraPos);
    float f;
    if (mode < 1.5) f = (u_FogParams.w - d) / max(u_FogParams.w - u_FogParams.z, 1e-4);
    else if (mode < 2.5) f = exp(-u_FogParams.y * d);
    else { float k = u_FogParams.y * d; f = exp(-k * k); }
    return mix(u_FogColor.rgb, c, clamp(f, 0.0, 1.0));
}
)";

// Calls ApplyFog without declaring it, so it compiles only behind kFog. The normal is normalised
// here because both the vertex stage and interpolation change its length. u_LightDir points
// towards the light: surfaces facing away get a dot product clamped to 0 and keep only the ambient
// term. Alpha skips lighting and fog.
const char* kLitFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
layout(location = 0) out vec4 o_Color;
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * v_Color;
    vec3 n = normalize(v_Normal);
    float ndl = max(dot(n, u_LightDir), 0.0);
    vec3 lit = albedo.rgb * (u_Ambient + u_LightColor * ndl);
    o_Color = vec4(ApplyFog(lit, v_WorldPos), albedo.a);
}
)";

// Also needs kFog in front. Fog changes only the rgb, so a transparent surface keeps its coverage
// at any distance.
const char* kUnlitFragment = R"(
in vec3 v_WorldPos;
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 o_Color;
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color;
    o_Color = vec4(ApplyFog(c.rgb, v_WorldPos), c.a);
}
)";

// Applies no fog, so it stands alone without kFog and particles keep their full colour at a
// distance.
const char* kParticleFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color; }
)";

const char* kLinesFragment = R"(
in vec4 v_Color;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

// Positions are already in clip space, so a quad from -1 to 1 fills the viewport without any
// matrix. Locations 0 and 2 agree with kMeshVertex's position and UV.
const char* kBlitVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
out vec2 v_UV;
void main() {
    v_UV = a_UV;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

const char* kCopyFragment = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV); }
)";

// Pass 0: blur the small copy along the line to the centre.
const char* kRadialBlurFragment = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _SampleDist;
uniform float _CenterX;
uniform float _CenterY;
layout(location = 0) out vec4 o_Color;
void main() {
    vec2 dir = vec2(_CenterX, _CenterY) - v_UV;
    float len = length(dir);
    dir = len > 1e-5 ? dir / len : vec2(0.0);
    vec4 sum = texture(_MainTex, v_UV);
    const float offsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
    for (int i = 0; i < 10; ++i) sum += texture(_MainTex, v_UV + dir * offsets[i] * _SampleDist);
    o_Color = sum / 11.0;
}
)";

// How much of the blur shows at a point: none at the centre, all towards the edges.
const char* kRadialEdge = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _SampleStrength;
uniform float _CenterX;
uniform float _CenterY;
layout(location = 0) out vec4 o_Color;
float EdgeWeight() {
    return clamp(length(vec2(_CenterX, _CenterY) - v_UV) * _SampleStrength, 0.0, 1.0);
}
)";

// Pass 1: sharp at the centre, blurred towards the edges.
const char* kRadialCombineFragment = R"(
uniform sampler2D _BlurTex;
void main() { o_Color = mix(texture(_MainTex, v_UV), texture(_BlurTex, v_UV), EdgeWeight()); }
)";

// Pass 2: the blurred copy laid over the finished frame, opaque towards the
// edges (what pass 1 gives, without a full-size copy of the frame).
const char* kRadialOverFragment = R"(
void main() { o_Color = vec4(texture(_MainTex, v_UV).rgb, EdgeWeight()); }
)";

// The first operand becomes a std::string because two C strings cannot be added. Order matters:
// GLSL needs declarations before their use, so the shared part goes first.
std::string Join(const char* a, const char* b) {
    return std::string(a) + b;
}

// Fill in every field before Register, since s gives up the shader there.
void Add(const char* name, ShaderKind kind, int queue, std::vector<ShaderPass> passes) {
    auto s = std::make_unique<Shader>();
    s->name = name;
    s->kind = kind;
    s->renderQueue = queue;
    s->passes = std::move(passes);
    Shader::Register(std::move(s));
}
}  // namespace

void RegisterBuiltinShaders() {
    const std::string lit = Join(kFog, kLitFragment);
    const std::string unlit = Join(kFog, kUnlitFragment);
    // Both bodies take their inputs, output and EdgeWeight from kRadialEdge. With strength 2, a
    // point 0.25 from the centre gets weight 0.5, and from 0.5 outwards the weight stays at 1.
    const std::string combine = Join(kRadialEdge, kRadialCombineFragment);
    const std::string over = Join(kRadialEdge, kRadialOverFragment);
    Add(ShaderNames::Lit, ShaderKind::Mesh, RenderQueue::Geometry, {{kMeshVertex, lit}});
    // Shares its sources with Lit, so an edit to the lighting reaches both; only the queue and the
    // pass state differ.
    Add(ShaderNames::LitTransparent, ShaderKind::Mesh, RenderQueue::Transparent,
        {{kMeshVertex, lit, ShaderBlend::Alpha, false, true, true}});
    Add(ShaderNames::Unlit, ShaderKind::Mesh, RenderQueue::Geometry, {{kMeshVertex, unlit}});
    Add(ShaderNames::UnlitLightmap, ShaderKind::Mesh, RenderQueue::Geometry, {{kMeshVertex, unlit}});
    Add(ShaderNames::UnlitTransparent, ShaderKind::Mesh, RenderQueue::Transparent,
        {{kMeshVertex, unlit, ShaderBlend::Alpha, false, true, true}});
    Add(ShaderNames::ParticlesAlpha, ShaderKind::Mesh, RenderQueue::Transparent,
        {{kMeshVertex, kParticleFragment, ShaderBlend::Alpha, false, true, false}});
    Add(ShaderNames::ParticlesAdditive, ShaderKind::Mesh, RenderQueue::Transparent,
        {{kMeshVertex, kParticleFragment, ShaderBlend::Additive, false, true, false}});
    Add(ShaderNames::Lines, ShaderKind::Mesh, RenderQueue::Overlay, {{kMeshVertex, kLinesFragment}});
    Add(ShaderNames::BlitCopy, ShaderKind::Blit, RenderQueue::Overlay,
        {{kBlitVertex, kCopyFragment, ShaderBlend::Off, false, false, false}});
    Add(ShaderNames::GUIText, ShaderKind::Blit, RenderQueue::Overlay,
        {{kBlitVertex, kCopyFragment, ShaderBlend::Alpha, false, false, false}});
    // The order here fixes the pass numbers. Pass 2 puts the edge weight in alpha, so blending
    // over the frame does the mix that pass 1 does in the shader.
    Add(ShaderNames::RadialBlur, ShaderKind::Blit, RenderQueue::Overlay,
        {{kBlitVertex, kRadialBlurFragment, ShaderBlend::Off, false, false, false},
         {kBlitVertex, combine, ShaderBlend::Off, false, false, false},
         {kBlitVertex, over, ShaderBlend::Alpha, false, false, false}});
}
