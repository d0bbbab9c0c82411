/*
 * Draws meshes, dynamic geometry, full-target passes and 2D quads through OpenGL, making GPU
 * copies of meshes and textures when a draw first needs them and again when their version moves
 * on. A material draw finds its program in GetProgram, sets pass state and uniforms, then goes
 * through Drawn, which paces how much work is queued. BeginFrame advances the frame counter that
 * texture release is measured by, and SetTarget records the target that Blit, CopyTarget and
 * ReadPixels go back to. Each GPU copy shares the backend's alive flag, which says whether its GL
 * names may still be deleted.
 */
#include "platform/render/GlRenderBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/GlWindow.h"
#include "platform/render/MeshPacking.h"

namespace {
// A mat4 attribute takes four consecutive locations, so a model matrix at 4 fills 4 to 7 and the
// colour lands on 8. Shaders must declare their inputs at the same numbers.
constexpr GLuint kInstanceAttrib = 4;  // 4..7 model columns, 8 colour
// Rows a banded upload hands over at a time (an atlas page's band: 512 KB).
constexpr int kUploadBandRows = 64;

// The GPU side of a Mesh, owned through mesh.gpu. The shared flag is both an identity and a
// lifetime: comparing the pointer with a backend's alive_ tells whether that backend made the
// copy, and the value tells whether its GL names may still be deleted.
struct GlMesh : GpuResource {
    std::shared_ptr<bool> alive;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei vertexCount = 0, indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    size_t bytes = 0;  // vertex plus index storage
    void Account(size_t newBytes);
    ~GlMesh() override {
        // The books are put right before the early return, so the totals fall even when no GL call
        // can be made any more.
        Account(0);
        if (!alive || !*alive || !SDL_GL_GetCurrentContext()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
};

// Running totals for all backends together; GlMesh::Account keeps the mesh count and the bytes,
// UploadMesh the number of uploads.
GlRenderBackend::MeshMemory gMeshMemory;

// Replaces this mesh's share of the total instead of adding to it, so a repeated upload is not
// counted twice: with 5000 bytes in all, a mesh going from 1000 to 1500 leaves 5500. The mesh
// count moves only when the share goes from zero to something or back, so a mesh with empty
// buffers is not counted.
void GlMesh::Account(size_t newBytes) {
    if (bytes == 0 && newBytes != 0) ++gMeshMemory.meshes;
    if (bytes != 0 && newBytes == 0) --gMeshMemory.meshes;
    gMeshMemory.bytes = gMeshMemory.bytes - bytes + newBytes;
    bytes = newBytes;
}

// What the GPU copies of textures hold now, across backends (the memory report
// and the texture log read it).
GlRenderBackend::TextureMemory gTextureMemory;

// The environment is read once, at the first call, and the answer kept; changing the variable
// later has no effect. Unset, empty or starting with '0' means off.
bool TextureLogOn() {
    // MK_TEXTURE_LOG=1 logs every texture upload with its size and the running total.
    static const bool on = [] {
        const char* v = std::getenv("MK_TEXTURE_LOG");
        return v && *v && *v != '0';
    }();
    return on;
}

// Works as TextureLogOn does: one read at the first call, with unset, empty or a leading '0' as
// off.
bool MeshLogOn() {
    // MK_MESH_LOG=1 logs every mesh upload with its size and the running total.
    static const bool on = [] {
        const char* v = std::getenv("MK_MESH_LOG");
        return v && *v && *v != '0';
    }();
    return on;
}

// Counts a megabyte as 1024 * 1024 bytes, so 1572864 bytes give "1.50 MB".
std::string Megabytes(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

struct GlTexture;
// Every GPU texture copy, so that idle ones can be found and dropped.
// Never destroyed: textures held by other statics (material caches) are freed
// at exit after this list would be, and they take themselves off it.
std::vector<GlTexture*>& LiveTextures() {
    static auto* live = new std::vector<GlTexture*>();
    return *live;
}

// The GPU side of a Texture, with the framebuffer and depth buffer when it is drawn into. Keeping
// them together means that dropping the copy drops the framebuffer too, and TargetFramebuffer
// makes a new one for the new texture. The constructor and destructor keep the live list and the
// texture count in step.
struct GlTexture : GpuResource {
    std::shared_ptr<bool> alive;
    Texture* owner = nullptr;  // the texture whose `gpu` holds this
    uint64_t lastUsed = 0;     // backend frame of the last bind
    uint64_t made = 0;         // backend frame it was made in
    GLuint texture = 0, framebuffer = 0, depth = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    size_t bytes = 0;           // colour plus depth storage
    int width = 0, height = 0;  // of the storage made last
    // Swaps the old share for the new one in the shared total. An unsigned total cannot run below
    // zero here, because the bytes taken off were added by an earlier call.
    void Account(size_t newBytes) {
        gTextureMemory.bytes = gTextureMemory.bytes - bytes + newBytes;
        bytes = newBytes;
    }
    GlTexture() {
        ++gTextureMemory.textures;
        LiveTextures().push_back(this);
    }
    ~GlTexture() override {
        --gTextureMemory.textures;
        Account(0);
        auto& live = LiveTextures();
        // Removal by swapping in the last entry: no shifting, but the order of the list changes.
        // Code that walks LiveTextures must therefore not destroy a texture copy on the way;
        // ReleaseTextures gathers first for this reason.
        if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) {
            *it = live.back();
            live.pop_back();
        }
        // With the backend gone or no context current, the names mean nothing to GL and are just
        // forgotten. The list and the totals above are already settled by then.
        if (!alive || !*alive || !SDL_GL_GetCurrentContext()) return;
        glDeleteTextures(1, &texture);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
};

// Records the per-instance attributes in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound by the caller. The matrix columns are read at byte
// offsets 0, 16, 32 and 48, which requires InstanceData to begin with 16 packed floats.
void SetInstanceAttribPointers() {
    const GLsizei stride = sizeof(InstanceData);
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kInstanceAttrib + i);
        glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(float) * 4 * i));
        // A divisor of 1 moves to the next record once per instance; with the default 0 it would
        // move with every vertex.
        glVertexAttribDivisor(kInstanceAttrib + i, 1);
    }
    glEnableVertexAttribArray(kInstanceAttrib + 4);
    glVertexAttribPointer(kInstanceAttrib + 4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(InstanceData, color)));
    glVertexAttribDivisor(kInstanceAttrib + 4, 1);
}

// Returns 0 after logging the compiler's message, with the failed shader object already deleted,
// so the caller has only nonzero results to clean up. Messages longer than the buffer are cut
// short.
GLuint Compile(GLenum type, const std::string& source, const std::string& what) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Log::Error("Render", "shader " + what + " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlRenderBackend::TextureMemory GlRenderBackend::textureMemory() {
    return gTextureMemory;
}

GlRenderBackend::MeshMemory GlRenderBackend::meshMemory() {
    return gMeshMemory;
}

// Needs the window's GL context to be current, because it makes buffers and vertex arrays straight
// away. That context is remembered so that the destructor can tell whether the buffers it would
// read back belong to the current one.
GlRenderBackend::GlRenderBackend(GlWindow* window)
    : window_(window), alive_(std::make_shared<bool>(true)), context_(SDL_GL_GetCurrentContext()) {
    // Put in front of every shader source by LinkProgram, since #version has to come first. Shader
    // texts are therefore written without a version line and must suit both dialects.
    header_ = window->isEs() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    // Made before any mesh, since each mesh's vertex array points at this one buffer. Its contents
    // are replaced per draw, but the name must stay the same for as long as those vertex arrays
    // are used.
    glGenBuffers(1, &instanceVbo_);

    glGenVertexArrays(1, &dynamicVao_);
    glBindVertexArray(dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glGenBuffers(1, &dynamicIbo_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // The index buffer binding is part of the vertex array's state, so it has to be made while
    // dynamicVao_ is bound. DrawDynamic relies on it: it binds the vertex array and uploads
    // indices without naming the buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
    const GLsizei dstride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, dstride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, dstride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    // Locations 1 and 4 to 8 stay disabled in this vertex array. A disabled attribute takes the
    // current constant value, which is how DrawDynamic supplies a normal, an identity matrix and a
    // colour without storing them per vertex.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, dstride,
                          reinterpret_cast<void*>(offsetof(DynamicVertex, color)));

    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // Covers clip space from -1 to 1 with uv from 0 to 1, so the viewport alone decides where Blit
    // draws. The first vertex sits at the lower left with uv (0, 0), matching GL's bottom-up
    // texture rows.
    const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};  // x, y, u, v as a strip
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);

    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which std::string must not be built from.
    const std::string name = renderer ? renderer : "";
    // These are Mesa's software rasterisers, where drawing costs CPU time. Work is handed over
    // every 16 draws, and only one earlier batch may still be pending when Flush returns, unless
    // its wait times out.
    if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos) {
        drawsPerFlush = 16;
        flushesInFlight = 1;
    }
    // Core in ES 2.0 and desktop 4.1; older desktop contexts have it by extension or not at all.
    canReleaseCompiler_ = !epoxy_is_desktop_gl() || epoxy_gl_version() >= 41 ||
                          epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
    // Stands in for a missing texture in BindTexture, so a shader that multiplies by its main
    // texture shows its plain colour.
    white_ = Texture::Solid(Color::white(), 2, 2);
    // The software rasteriser compiles a shader variant per sampler shape: wrap
    // mode, filter, format and whether each side is a power of two. Plain UI
    // quads sample a white of the atlas pages' shape (clamped, power-of-two
    // width, other height) so that they share the pages' variant.
    uiWhite_ = Texture::Solid(Color::white(), 2, 3);
    uiWhite_->wrapMode = TextureWrapMode::Clamp;
    glFrontFace(GL_CW);  // our fronts wind clockwise
    glCullFace(GL_BACK);
    // Less-or-equal lets a later pass draw the same surface again at the same depth; with the
    // default GL_LESS its fragments would fail against the first pass.
    glDepthFunc(GL_LEQUAL);
}

// The order matters: released meshes are read back while their buffers exist, the white textures
// go while the flag still allows GL deletes, and only then is the flag cleared for the copies that
// outlive the backend.
GlRenderBackend::~GlRenderBackend() {
    // Without a current context (the window went first) there is nothing left to free.
    const bool context = SDL_GL_GetCurrentContext() != nullptr;
    if (!context) *alive_ = false;
    // Any current context is not enough: buffer names belong to the context that made them, so the
    // read-back is tried only in the one the constructor saw.
    ReadBackReleasedMeshes(context && SDL_GL_GetCurrentContext() == context_);
    white_.reset();
    uiWhite_.reset();
    // GPU copies still held by meshes and textures are dropped from now on without GL calls.
    *alive_ = false;
    if (!context) return;
    // Fences still waiting in the queue are deleted without waiting for them.
    for (void* fence : inFlight_) glDeleteSync(static_cast<GLsync>(fence));
    inFlight_.clear();
    for (auto& [sources, p] : linked_)
        if (p->id) glDeleteProgram(p->id);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteBuffers(1, &dynamicIbo_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteVertexArrays(1, &quadVao_);
    // The UI objects are made by PrepareQuads2D at first use, so a backend that never drew a quad
    // has none of them.
    if (uiProgram_) glDeleteProgram(uiProgram_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiIbo_) glDeleteBuffers(1, &uiIbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
}

// Starts on the window's framebuffer and moves the frame counter on before any release check, so
// ages are counted against the new frame. The size parameters are not used.
void GlRenderBackend::BeginFrame(int, int) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = nullptr;
    ++frame_;
    // Copies made before the last scene change go once idle for the settling
    // frames: what only the old scene drew, and what the new one drew only at its
    // start (the loading page fading out over it).
    if (sceneChanged_) ReleaseTextures(sceneSettleFrames, "after the scene change", sceneChangeFrame_);
    // The idle check walks every live texture, so it runs on one frame in 30. Zero or a negative
    // idleFramesBeforeRelease turns it off.
    if (idleFramesBeforeRelease > 0 && frame_ % 30 == 0) ReleaseIdleTextures();
}

int GlRenderBackend::ReleaseIdleTextures() {
    return ReleaseTextures(idleFramesBeforeRelease, "when idle");
}

// Only notes the frame; the releasing is done by BeginFrame in later frames. Textures made in this
// same frame still count as the old scene's, since ReleaseTextures compares with less-or-equal.
void GlRenderBackend::SceneChanged() {
    sceneChangeFrame_ = frame_;
    sceneChanged_ = true;
}

// Drops the GPU copies of this backend that were made no later than madeBy and have gone unbound
// for more than idleFrames frames, and returns how many. With idleFrames 30, a texture last bound
// in frame 100 survives frame 130 and goes in frame 131. The next BindTexture makes the copy anew.
int GlRenderBackend::ReleaseTextures(int64_t idleFrames, const char* why, uint64_t madeBy) {
    // Only what can be had again: a texture whose pixel source makes it anew, and
    // render targets, which their cameras fill before anything samples them.
    std::vector<Texture*> idle;
    for (GlTexture* gt : LiveTextures())
        if (gt->alive == alive_ && gt->owner && gt->made <= madeBy &&
            static_cast<int64_t>(frame_ - gt->lastUsed) > idleFrames &&
            (gt->owner->hasPixelSource() || gt->owner->isRenderTexture()))
            idle.push_back(gt->owner);
    // A second pass, because resetting gpu runs ~GlTexture, which reorders and shortens the list
    // the first loop walks.
    for (Texture* t : idle) {
        if (TextureLogOn())
            Log::Info("Render", std::string("texture released ") + why + " (" + std::to_string(idleFrames) +
                                    " idle frames) '" + t->name + "' " + std::to_string(t->width()) + "x" +
                                    std::to_string(t->height()));
        t->gpu.reset();
    }
    return static_cast<int>(idle.size());
}

void GlRenderBackend::EndFrame() {
    // Mesa keeps the GLSL built-in functions (some megabytes) while the compiler
    // is held: let go at the end of any frame that built a program. A later
    // build makes them anew (a few milliseconds).
    if (compilerInUse_ && canReleaseCompiler_) {
        glReleaseShaderCompiler();
        compilerInUse_ = false;
    }
    // SetTarget and Blit leave the scissor test on; if it stayed on, the last viewport would clip
    // clears and blits made outside them.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {
// What a program is linked from: passes with the same key share one.
std::string SourceKey(const ShaderPass& sp) {
    // The zero byte keeps the two sources apart: without it, "ab" with "c" and "a" with "bc" would
    // give the same key and share a program.
    std::string key;
    key.reserve(sp.vertex.size() + 1 + sp.fragment.size());
    key.append(sp.vertex).push_back('\0');
    key.append(sp.fragment);
    return key;
}

std::string PassName(const Shader& shader, int pass) {
    return "'" + shader.name + "' pass " + std::to_string(pass);
}
}  // namespace

// Returns a program name, or 0 after logging what failed. It looks nothing up and stores nothing
// but the compiler flag that EndFrame acts on; GetProgram and IsShaderSupported remember the
// outcome so that broken sources are not built every frame.
unsigned GlRenderBackend::LinkProgram(const ShaderPass& sp, const std::string& what) {
    compilerInUse_ = true;
    // Both stages are compiled before either result is tested, so one run reports the errors of
    // both.
    GLuint vs = Compile(GL_VERTEX_SHADER, header_ + sp.vertex, what + " (vertex)");
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header_ + sp.fragment, what + " (fragment)");
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // A deleted shader stays alive while attached to a program, so these calls leave the program
    // whole and let the shaders go with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        Log::Error("Render", "shader " + what + " does not link: " + log);
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

// Looks up in two steps: programs_ maps a shader's address and pass to an entry, and linked_ owns
// the entries by source text, so two shaders with equal sources share one program. Returns null
// for a pass out of range or one that does not build. The source text is read at the first request
// only; later edits to the pass go unnoticed.
GlRenderBackend::Program* GlRenderBackend::GetProgram(const Shader& shader, int pass) {
    if (pass < 0 || pass >= shader.passCount()) return nullptr;
    const auto key = std::make_pair(&shader, pass);
    if (auto it = programs_.find(key); it != programs_.end()) return it->second->ok ? it->second : nullptr;
    const ShaderPass& sp = shader.passes[static_cast<size_t>(pass)];
    const std::string sources = SourceKey(sp);
    // The entry is made even when linking fails and then stays with ok false, so a broken pass is
    // built and logged once rather than at each draw. Since linked_ holds pointers, the plain
    // pointers kept in programs_ stay valid as the map grows.
    std::unique_ptr<Program>& slot = linked_[sources];
    if (!slot) {
        slot = std::make_unique<Program>();
        // Sources the support check found broken were reported then: not built again.
        auto checked = checked_.find(sources);
        if (checked == checked_.end() || checked->second) slot->id = LinkProgram(sp, PassName(shader, pass));
        slot->ok = slot->id != 0;
        if (slot->ok) FindUniforms(*slot);
    }
    programs_[key] = slot.get();
    return slot->ok ? slot.get() : nullptr;
}

// Collects the location of each active uniform by name, so that material values can be matched by
// name at draw time, and looks up the common ones ahead of time to save a map search per draw. A
// uniform the program lacks, or that the compiler removed as unused, gets -1.
void GlRenderBackend::FindUniforms(Program& p) {
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof(name), &len, &size, &type, name);
        std::string n(name, static_cast<size_t>(len));
        // GL reports an array as "name[0]"; the bracket is cut from the key so that materials can
        // use the plain name, while the location is asked for with the full one.
        if (auto bracket = n.find('['); bracket != std::string::npos) n.resize(bracket);
        p.uniforms[n] = glGetUniformLocation(p.id, name);
    }
    auto loc = [&](const char* n) {
        auto u = p.uniforms.find(n);
        return u != p.uniforms.end() ? u->second : -1;
    };
    p.viewProj = loc("u_ViewProj");
    p.cameraPos = loc("u_CameraPos");
    p.lightDir = loc("u_LightDir");
    p.lightColor = loc("u_LightColor");
    p.ambient = loc("u_Ambient");
    p.fogColor = loc("u_FogColor");
    p.fogParams = loc("u_FogParams");
    p.mainTex = loc("_MainTex");
    p.mainTexST = loc("_MainTex_ST");
    p.mainTexTexel = loc("_MainTex_TexelSize");
}

// True only when the shader has passes and every one of them builds. Earlier results are used
// first, from programs_, then linked_, then checked_, so a source is compiled here only if none of
// them knows it.
bool GlRenderBackend::IsShaderSupported(const Shader& shader) {
    if (shader.passCount() == 0) return false;
    for (int i = 0; i < shader.passCount(); ++i) {
        if (auto it = programs_.find({&shader, i}); it != programs_.end()) {
            if (!it->second->ok) return false;
            continue;
        }
        const ShaderPass& sp = shader.passes[static_cast<size_t>(i)];
        const std::string sources = SourceKey(sp);
        if (auto l = linked_.find(sources); l != linked_.end()) {
            if (!l->second->ok) return false;
            continue;
        }
        // Built to see that it builds, then let go: a pass nobody draws (the
        // effect's full-frame combine on the over-the-frame path) keeps no
        // program, and the others link again at their first draw.
        auto [checked, fresh] = checked_.try_emplace(sources, false);
        // The false put in by try_emplace is just a placeholder, replaced by the real result.
        // GetProgram reads it later: a false spares it a second failing build, a true means the
        // program is linked again for drawing.
        if (fresh) {
            const GLuint id = LinkProgram(sp, PassName(shader, i));
            checked->second = id != 0;
            if (id) glDeleteProgram(id);
        }
        if (!checked->second) return false;
    }
    return true;
}

int GlRenderBackend::linkedPrograms() const {
    int n = 0;
    // Failed builds stay in linked_ as entries, so the map's size would count too many; ok adds 1
    // or 0.
    for (const auto& [sources, p] : linked_) n += p->ok;
    return n;
}

namespace {
// Makes the storage once and fills it band by band from the texture's band
// source; false when the bands did not cover every row (nothing is left half-read:
// the caller uploads the whole image over it).
bool UploadBands(const Texture& texture, GlTexture& gt) {
    if (!texture.hasBandSource()) return false;
    const int w = texture.width(), h = texture.height();
    // Storage of the right size is reused; only a new or resized texture gets a fresh allocation,
    // made without data for the bands to fill.
    if (gt.width != w || gt.height != h) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gt.width = w;
        gt.height = h;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int next = 0;  // the bands must cover the rows in order
    const bool read = texture.ReadBands(kUploadBandRows, [&](int first, int rows, const uint8_t* data) {
        // A band that is out of order, empty or past the last row is skipped and next stays put,
        // which makes the final test fail unless the missing rows still arrive. For 150 rows,
        // bands of 64, 64 and 22 take next to 64, 128 and 150, and the upload counts as complete.
        if (first != next || rows <= 0 || first + rows > h) return;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, data);
        next = first + rows;
    });
    return read && next == h;
}
}  // namespace

// Leaves the texture bound on the given unit with its GPU copy up to date, and returns its GL
// name. The copy is made when there is none or when another backend made it, uploaded when the
// versions differ, and its sampling settings are touched only when they changed. A null texture
// binds white_. The unit stays active afterwards.
unsigned GlRenderBackend::BindTexture(Texture* texture, int unit) {
    if (!texture) texture = white_.get();
    auto* gt = dynamic_cast<GlTexture*>(texture->gpu.get());
    // The flag pointers are compared, not their values: a copy from another backend is unusable
    // here even while that backend lives.
    bool fresh = !gt || gt->alive != alive_;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (fresh) {
        auto created = std::make_unique<GlTexture>();
        created->alive = alive_;
        created->made = frame_;
        glGenTextures(1, &created->texture);
        created->version = 0;
        gt = created.get();
        texture->gpu = std::move(created);
    }
    gt->owner = texture;
    // Set at each bind, not just at uploads, since ReleaseTextures measures idleness from it.
    gt->lastUsed = frame_;
    glBindTexture(GL_TEXTURE_2D, gt->texture);
    if (fresh || gt->version != texture->version()) {
        const size_t colourBytes =
            static_cast<size_t>(texture->width()) * texture->height() * texture->bytesPerPixel();
        bool dropped = false, banded = false;
        if (texture->isRenderTexture()) {
            // A render target's storage is made once and without data, because drawing fills it.
            if (fresh)
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, nullptr);
            const int depthBits = static_cast<RenderTexture*>(texture)->depth();
            // A depth buffer is booked at the same size as the colour. At 4 bytes per pixel, a
            // 640x480 target takes 1228800 bytes, or 2457600 with depth. The depth buffer itself
            // is made later, by TargetFramebuffer.
            gt->Account(colourBytes * (depthBits > 0 ? 2 : 1));
        } else if (!texture->hasPixels() && texture->format() == TextureFormat::RGBA8 &&
                   UploadBands(*texture, *gt)) {
            gt->Account(colourBytes);
            banded = true;
        } else {
            // A copy dropped after an earlier upload (another context had it) is made again.
            texture->EnsurePixels();
            // GL expects rows to start at multiples of 4 bytes by default. Alpha8 rows have one
            // byte per pixel, so a 5-pixel row would be read as 8 bytes and each following row
            // would come out shifted.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            const bool alpha = texture->format() == TextureFormat::Alpha8;
            const GLenum format = alpha ? GL_RED : GL_RGBA;
            const void* data = texture->pixels().empty() ? nullptr : texture->pixels().data();
            if (!fresh && data && gt->width == texture->width() && gt->height == texture->height()) {
                // Same size (a glyph page gained glyphs): the storage is kept, not made again.
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), format,
                                GL_UNSIGNED_BYTE, data);
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->width(), texture->height(),
                             0, format, GL_UNSIGNED_BYTE, data);
                // Remembered so that the next version of the same size can go into the existing
                // storage.
                gt->width = texture->width();
                gt->height = texture->height();
                if (alpha) {
                    // Coverage samples as white with that alpha, as an RGBA page of white would.
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
                }
            }
            gt->Account(colourBytes);
            // Comes after the upload, since GL has copied the data by then and the CPU side is no
            // longer needed for it.
            dropped = texture->ReleasePixels();
        }
        ++gTextureMemory.uploads;
        if (TextureLogOn())
            Log::Info("Render", "texture upload '" + texture->name + "' " + std::to_string(texture->width()) +
                                    "x" + std::to_string(texture->height()) +
                                    (texture->isRenderTexture()                   ? " render target "
                                     : texture->format() == TextureFormat::Alpha8 ? " Alpha8 "
                                                                                  : " RGBA8 ") +
                                    Megabytes(gt->bytes) + (dropped ? ", CPU copy dropped" : "") +
                                    (banded ? ", in bands" : "") + "; " +
                                    std::to_string(gTextureMemory.textures) + " textures hold " +
                                    Megabytes(gTextureMemory.bytes));
        gt->version = texture->version();
        // Forces the sampling settings below to be set after any upload.
        fresh = true;
    }
    // A new GL texture defaults to a minifying filter that needs mipmaps. Only level 0 is filled
    // here, so without this first setting the texture would be incomplete and would not sample its
    // image.
    if (fresh || gt->filter != texture->filterMode || gt->wrap != texture->wrapMode) {
        GLint f = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint w = texture->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
        gt->filter = texture->filterMode;
        gt->wrap = texture->wrapMode;
    }
    return gt->texture;
}

// Returns the framebuffer that draws into the target, made on first request, or 0, the window's,
// for null. It has side effects the callers must order around: texture unit 0 is rebound, and
// making a framebuffer leaves it bound for both reading and drawing.
unsigned GlRenderBackend::TargetFramebuffer(RenderTexture* target) {
    if (!target) return 0;
    // Makes sure a GlTexture of this backend is in place, which the static_cast below depends on.
    // It also marks the target as used in this frame, so it does not count as idle.
    BindTexture(target, 0);
    auto* gt = static_cast<GlTexture*>(target->gpu.get());
    if (!gt->framebuffer) {
        glGenFramebuffers(1, &gt->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gt->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gt->texture, 0);
        if (target->depth() > 0) {
            glGenRenderbuffers(1, &gt->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, gt->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width(), target->height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gt->depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Render", "render texture " + std::to_string(target->width()) + "x" +
                                     std::to_string(target->height()) + " is not a complete framebuffer");
    }
    return gt->framebuffer;
}

// Hands the queued commands to the driver and, when flushesInFlight is positive, keeps the CPU
// from running too far ahead. Each flush leaves a fence at its end. With a limit of 1, the second
// flush finds two fences queued and waits for the first before going on.
void GlRenderBackend::Flush() {
    drawsSinceFlush_ = 0;
    if (flushesInFlight <= 0) {
        glFlush();
        return;
    }
    inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    while (static_cast<int>(inFlight_.size()) > flushesInFlight) {
        auto oldest = static_cast<GLsync>(inFlight_.front());
        // A second at most: a stuck driver must not hang the game.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000ull);
        glDeleteSync(oldest);
        // A handful at most: erasing the front moves a pointer or two and the
        // capacity stays, so flushing allocates nothing.
        inFlight_.erase(inFlight_.begin());
    }
}

// Called after each draw. A large one flushes at once; others are counted, so with drawsPerFlush
// 16 the sixteenth triggers the flush, and Flush resets the count. Zero or less turns pacing off.
void GlRenderBackend::Drawn(bool large) {
    if (drawsPerFlush <= 0) return;
    if (large || ++drawsSinceFlush_ >= drawsPerFlush) Flush();
}

// Makes target and viewport current for the following draws and remembers both, because Blit and
// CopyTarget change them and have to put them back. Work for the previous target is flushed first
// when pacing is on.
void GlRenderBackend::SetTarget(RenderTexture* target, RectInt viewport) {
    if (drawsPerFlush > 0) Flush();
    target_ = target;
    viewport_ = viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(target));
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The viewport only maps coordinates and does not limit glClear; the scissor box keeps a clear
    // inside the camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlRenderBackend::Clear(bool color, bool depth, Color c) {
    GLbitfield bits = 0;
    if (color) {
        // glClear obeys the write masks, and an earlier pass without depth writes leaves the depth
        // mask off. Both masks are opened here, or the clear would quietly do nothing.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

// Sets blending, depth and culling in full for each pass, so nothing carries over from the draw
// before, such as the depth test and culling that DrawQuads2D turns off.
void GlRenderBackend::ApplyPassState(const ShaderPass& pass) {
    switch (pass.blend) {
        case ShaderBlend::Off:
            glDisable(GL_BLEND);
            break;
        case ShaderBlend::Alpha:
            glEnable(GL_BLEND);
            // Colour is mixed by source alpha, while alpha uses a factor of one so that coverage
            // adds up properly. Source 1.0 at alpha 0.25 over an opaque 0.5 gives 0.25 + 0.375 =
            // 0.625, and the target's alpha stays 0.25 + 0.75 = 1.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case ShaderBlend::Additive:
            glEnable(GL_BLEND);
            // Adds the colour scaled by its alpha and leaves the target's own alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    glDepthMask(pass.zWrite ? GL_TRUE : GL_FALSE);
    if (pass.zTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (pass.cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

// Writes to the program in use, so glUseProgram must come first. Values the shader does not
// declare have location -1 and are skipped.
void GlRenderBackend::SetFrameUniforms(const Program& p, const FrameConstants& f) {
    if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &f.viewProjection[0][0]);
    if (p.cameraPos >= 0)
        glUniform3f(p.cameraPos, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
    if (p.lightDir >= 0) glUniform3f(p.lightDir, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
    if (p.lightColor >= 0) glUniform3f(p.lightColor, f.lightColor.r, f.lightColor.g, f.lightColor.b);
    if (p.ambient >= 0) glUniform3f(p.ambient, f.ambient.r, f.ambient.g, f.ambient.b);
    if (p.fogColor >= 0) glUniform4f(p.fogColor, f.fogColor.r, f.fogColor.g, f.fogColor.b, f.fogColor.a);
    if (p.fogParams >= 0)
        glUniform4f(p.fogParams, f.fogParams.x, f.fogParams.y, f.fogParams.z, f.fogParams.w);
}

// Binds the main texture on unit 0 and the material's other textures from unit 1 up, and sets
// every value the program has a uniform for; the rest is ignored. The program must already be in
// use. An override, which Blit passes as its source, replaces the main texture and resets scale
// and offset so that the whole image is sampled.
void GlRenderBackend::SetMaterialUniforms(const Program& p, const Material& m, Texture* mainOverride) {
    Texture* main = mainOverride ? mainOverride : m.mainTexture().get();
    BindTexture(main, 0);
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    if (p.mainTexST >= 0) {
        Vector2 s = mainOverride ? Vector2{1, 1} : m.mainTextureScale();
        Vector2 o = mainOverride ? Vector2{0, 0} : m.mainTextureOffset();
        glUniform4f(p.mainTexST, s.x, s.y, o.x, o.y);
    }
    if (p.mainTexTexel >= 0) {
        Texture* t = main ? main : white_.get();
        // One texel's size, then the full size: a 256x128 texture gives (0.00390625, 0.0078125,
        // 256, 128). Without a main texture, the figures are those of the white one that
        // BindTexture puts in its place.
        glUniform4f(p.mainTexTexel, 1.0f / t->width(), 1.0f / t->height(), static_cast<float>(t->width()),
                    static_cast<float>(t->height()));
    }
    for (auto& [name, value] : m.floats())
        if (auto u = p.uniforms.find(name); u != p.uniforms.end()) glUniform1f(u->second, value);
    for (auto& [name, v] : m.vectors())
        if (auto u = p.uniforms.find(name); u != p.uniforms.end()) glUniform4f(u->second, v.x, v.y, v.z, v.w);
    int unit = 1;
    for (auto& [name, tex] : m.textures()) {
        auto u = p.uniforms.find(name);
        // A texture the shader does not sample takes no unit, so the numbering stays without gaps,
        // and it is not uploaded for this draw either.
        if (u == p.uniforms.end()) continue;
        BindTexture(tex, unit);
        glUniform1i(u->second, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

// Brings the mesh's GPU copy up to its current version and returns whether there is something to
// draw. An up-to-date copy returns at once without binding its vertex array, so callers bind it
// themselves before drawing.
bool GlRenderBackend::UploadMesh(const Mesh& mesh) {
    auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get());
    const bool ours = gm && gm->alive == alive_;
    if (ours && gm->version == mesh.version()) return true;
    // Released arrays come back when their GPU copy goes; without them there is
    // nothing to upload (the backend holding them went without its context).
    MK_ASSERT(mesh.hasArrays(), "mesh '" + mesh.name + "' has neither arrays nor a GPU copy to draw from");
    if (!mesh.hasArrays()) return false;
    if (!ours) {
        auto created = std::make_unique<GlMesh>();
        created->alive = alive_;
        glGenVertexArrays(1, &created->vao);
        glGenBuffers(1, &created->vbo);
        glGenBuffers(1, &created->ibo);
        gm = created.get();
        mesh.gpu = std::move(created);
        glBindVertexArray(gm->vao);
        // glVertexAttribPointer stores the buffer bound at the time of the call. The mesh's own
        // buffer is bound for locations 0 to 3 and the shared instance buffer afterwards for 4 to
        // 8; swapping them would read one kind of data as the other.
        glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
        using V = MeshPacking::Vertex;
        const GLsizei stride = sizeof(V);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(V, position)));
        glEnableVertexAttribArray(1);
        // The normal is packed into one 32-bit word of signed 10-bit parts, which GL turns back
        // into values from -1 to 1.
        glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(V, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(V, color)));
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        SetInstanceAttribPointers();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ibo);
    } else {
        // Needed before the index upload below: GL_ELEMENT_ARRAY_BUFFER refers to whichever vertex
        // array is bound, and another mesh's indices would be overwritten otherwise.
        glBindVertexArray(gm->vao);
    }
    MeshPacking::Packed packed;
    MeshPacking::Pack(mesh, packed);
    const size_t vertexBytes = packed.vertices.size() * sizeof(MeshPacking::Vertex);
    const size_t indexBytes = packed.indices.size();
    glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), packed.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), packed.indices.data(),
                 GL_STATIC_DRAW);
    gm->vertexCount = static_cast<GLsizei>(packed.vertices.size());
    // The packed indices are raw bytes, so the count is their size divided by the index width: 600
    // bytes of 2-byte indices are 300 indices.
    gm->indexCount = static_cast<GLsizei>(packed.indices.size() / static_cast<size_t>(packed.indexSize));
    gm->indexType = packed.indexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    gm->Account(vertexBytes + indexBytes);
    gm->version = mesh.version();
    ++gMeshMemory.uploads;
    if (MeshLogOn())
        Log::Info("Render", "mesh uploaded '" + mesh.name + "' " + std::to_string(packed.vertices.size()) +
                                " vertices, " + Megabytes(vertexBytes + indexBytes) + ", all meshes " +
                                Megabytes(gMeshMemory.bytes));
    // Last, because packing and logging need the arrays. From here on the GPU buffers may hold the
    // only copy, which ReadBackReleasedMeshes rescues when the backend goes.
    if (mesh.releaseAfterUpload) mesh.ReleaseArrays();
    return true;
}

// Gives meshes their arrays back from this backend's buffers before those are lost. Without the
// right context nothing can be read, so the meshes are only counted for the error message.
void GlRenderBackend::ReadBackReleasedMeshes(bool contextCurrent) {
    // A copy: restoring a mesh takes it off the list.
    const std::vector<const Mesh*> released = Mesh::Released();
    int lost = 0;
    for (const Mesh* mesh : released) {
        auto* gm = dynamic_cast<GlMesh*>(mesh->gpu.get());
        // Meshes held by another backend are left alone, since their data is not going away.
        if (!gm || gm->alive != alive_) continue;
        if (!contextCurrent) {
            ++lost;
            continue;
        }
        // Both mapped at once: the vertices on one copy target, the indices on the
        // other. A zero-length map fails, so an empty buffer is not mapped at all.
        const int indexSize = gm->indexType == GL_UNSIGNED_SHORT ? 2 : 4;
        // The two copy targets are used because they are not part of any vertex array, so mapping
        // disturbs no mesh's bindings.
        auto map = [](GLenum target, GLuint buffer, size_t bytes) -> const void* {
            if (bytes == 0) return nullptr;
            glBindBuffer(target, buffer);
            return glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
        };
        const size_t vertexBytes = static_cast<size_t>(gm->vertexCount) * sizeof(MeshPacking::Vertex);
        const size_t indexBytes = static_cast<size_t>(gm->indexCount) * static_cast<size_t>(indexSize);
        const void* vertices = map(GL_COPY_READ_BUFFER, gm->vbo, vertexBytes);
        const void* indices = map(GL_COPY_WRITE_BUFFER, gm->ibo, indexBytes);
        // A null pointer is fine only where the buffer is empty; a null with bytes expected means
        // the map failed, and the mesh counts as lost rather than being restored in part.
        if ((vertices || vertexBytes == 0) && (indices || indexBytes == 0))
            MeshPacking::Unpack(static_cast<const MeshPacking::Vertex*>(vertices), gm->vertexCount, indices,
                                gm->indexCount, indexSize, *mesh);
        else
            ++lost;
        if (vertices) glUnmapBuffer(GL_COPY_READ_BUFFER);
        if (indices) glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    }
    if (contextCurrent) {
        glBindBuffer(GL_COPY_READ_BUFFER, 0);
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }
    if (lost)
        Log::Error("Render",
                   std::to_string(lost) +
                       " meshes lost their only copy: the render system went after its window's GL context");
}

// Uploads ahead of the first draw, so that the cost falls while a scene is being built instead of
// in the frame that first shows the mesh.
void GlRenderBackend::PrepareMesh(const Mesh& mesh) {
    UploadMesh(mesh);
    // Called between draws (while scenes are built): leave no mesh's state bound.
    glBindVertexArray(0);
}

// Draws count copies of the mesh in one call, taking each copy's matrix and colour from instances.
// Nothing is drawn for a count of zero or less, a material without a shader, a pass that does not
// build or a mesh that cannot be uploaded.
void GlRenderBackend::DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                                        const InstanceData* instances, int count,
                                        const FrameConstants& frame) {
    if (!material.shader() || count <= 0) return;
    Program* p = GetProgram(*material.shader(), pass);
    if (!p) return;
    if (!UploadMesh(mesh)) return;
    auto* gm = static_cast<GlMesh*>(mesh.gpu.get());
    glUseProgram(p->id);
    ApplyPassState(material.shader()->passes[static_cast<size_t>(pass)]);
    SetFrameUniforms(*p, frame);
    SetMaterialUniforms(*p, material, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Replacing the whole store lets the driver give out fresh memory while earlier draws still
    // read the old one. The mesh's vertex array refers to the buffer by name, so it sees the new
    // data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(InstanceData) * static_cast<size_t>(count)),
                 instances, GL_STREAM_DRAW);
    glBindVertexArray(gm->vao);
    glDrawElementsInstanced(GL_TRIANGLES, gm->indexCount, gm->indexType, nullptr, count);
    Drawn(false);
}

// Draws geometry that is uploaded again at each call, as triangles or lines. dynamicVao_ must be
// bound before the index upload, since it is what selects dynamicIbo_.
void GlRenderBackend::DrawDynamic(const DynamicGeometry& g, const Material& material, int pass,
                                  const FrameConstants& frame) {
    if (!material.shader() || g.indices.empty()) return;
    Program* p = GetProgram(*material.shader(), pass);
    if (!p) return;
    glUseProgram(p->id);
    ApplyPassState(material.shader()->passes[static_cast<size_t>(pass)]);
    SetFrameUniforms(*p, frame);
    SetMaterialUniforms(*p, material, nullptr);
    glBindVertexArray(dynamicVao_);
    // The vertices are already in world space: identity model, the material's colour.
    glVertexAttrib3f(1, 0, 1, 0);
    glVertexAttrib4f(kInstanceAttrib + 0, 1, 0, 0, 0);
    glVertexAttrib4f(kInstanceAttrib + 1, 0, 1, 0, 0);
    glVertexAttrib4f(kInstanceAttrib + 2, 0, 0, 1, 0);
    glVertexAttrib4f(kInstanceAttrib + 3, 0, 0, 0, 1);
    Color c = material.color();
    glVertexAttrib4f(kInstanceAttrib + 4, c.r, c.g, c.b, c.a);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(DynamicVertex)),
                 g.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                 g.indices.data(), GL_STREAM_DRAW);
    glDrawElements(g.lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
    Drawn(false);
}

// Draws a quad over the viewport of the destination, null meaning the window, with source as the
// main texture; a null source leaves the material's own. Source and destination must differ,
// because sampling a texture while drawing into it is undefined.
void GlRenderBackend::Blit(Texture* source, RenderTexture* destination, RectInt viewport,
                           const Material& material, int pass) {
    if (!material.shader() || source == destination) return;
    Program* p = GetProgram(*material.shader(), pass);
    if (!p) return;
    // Comes before SetMaterialUniforms because it binds the destination on texture unit 0; the
    // other way round, the pass would sample the destination instead of the source.
    GLuint fbo = TargetFramebuffer(destination);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glUseProgram(p->id);
    ApplyPassState(material.shader()->passes[static_cast<size_t>(pass)]);
    SetMaterialUniforms(*p, material, source);
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Drawn(false);
    // Later draws expect the camera's target back.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(target_));
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

// Copies the colour of a rectangle over the whole destination, scaling if the sizes differ. A null
// source reads from the window; a null destination is refused.
void GlRenderBackend::CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) {
    if (!destination || destination == source) return;
    // Both framebuffers are fetched before either is bound: making one binds it for reading and
    // drawing, which would undo a binding set earlier.
    const GLuint from = TargetFramebuffer(source);
    const GLuint to = TargetFramebuffer(destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The blit honours the scissor box: open it to the whole destination.
    glDisable(GL_SCISSOR_TEST);
    // At equal size each pixel maps to exactly one other, so nearest gives an exact copy; linear
    // is used only when the image is really scaled.
    const bool sameSize = rect.width == destination->width() && rect.height == destination->height();
    glBlitFramebuffer(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, 0, 0, destination->width(),
                      destination->height(), GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    // Binding GL_FRAMEBUFFER sets the read and draw sides together again. The viewport was not
    // changed, so only the scissor box is restored.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(target_));
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

namespace {
const char* kUIVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Projection;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    // UI uv count v from the top row; texture rows are stored bottom-up.
    v_UV = vec2(a_UV.x, 1.0 - a_UV.y);
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
}
)";
// Texture times vertex colour: with the white texture a quad shows just its vertex colour, and an
// Alpha8 page, which samples as white with coverage in alpha, shows glyphs tinted by it.
const char* kUIFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D u_Texture;
layout(location = 0) out vec4 o_Color;
void main() {
    o_Color = texture(u_Texture, v_UV) * v_Color;
}
)";
}  // namespace

// Builds the UI program, buffers and vertex array at the first quad. A failure is remembered, so
// it is logged once and later calls return false without compiling again.
bool GlRenderBackend::PrepareQuads2D() {
    if (uiProgram_) return true;
    if (uiFailed_) return false;
    const GLuint p = LinkProgram(ShaderPass{kUIVertex, kUIFragment}, "UI quads");
    if (!p) {
        uiFailed_ = true;
        return false;
    }
    uiProgram_ = p;
    uiProjection_ = glGetUniformLocation(p, "u_Projection");
    uiTexture_ = glGetUniformLocation(p, "u_Texture");
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    const GLsizei stride = sizeof(UIVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glBindVertexArray(0);
    return true;
}

// Draws count quads of four vertices each, over everything in order and without depth. The
// vertices must run around the quad's edge, since its two triangles share the diagonal from corner
// 0 to corner 2.
void GlRenderBackend::DrawQuads2D(const UIVertex* vertices, int count, Texture* texture,
                                  const glm::mat4& projection) {
    if (count <= 0 || !PrepareQuads2D()) return;
    glBindVertexArray(uiVao_);
    // The index pattern is the same for any quads, so one buffer serves all calls, and a smaller
    // count uses just its beginning. For 300 quads, n goes from 256 to 512 and 3072 indices are
    // written.
    if (count > uiIndexQuads_) {
        // Grown in powers of two so that a growing screen re-uploads rarely.
        int n = std::max(uiIndexQuads_, 256);
        while (n < count) n *= 2;
        std::vector<uint32_t> indices(static_cast<size_t>(n) * 6);
        for (int q = 0; q < n; ++q) {
            const uint32_t b = static_cast<uint32_t>(q) * 4;
            // Quad 1 starts at vertex 4 and gives the triangles 4, 5, 6 and 4, 6, 7.
            const uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(idx, idx + 6, indices.begin() + static_cast<std::ptrdiff_t>(q) * 6);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        uiIndexQuads_ = n;
    }
    // Two floats of position, two of uv and four of colour, with no padding between or after them.
    static_assert(sizeof(UIVertex) == 8 * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const GLsizeiptr vertexBytes = static_cast<GLsizeiptr>(count) * 4 * sizeof(UIVertex);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STREAM_DRAW);  // orphan the last frame's copy
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices);
    glUseProgram(uiProgram_);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // uiWhite_ rather than white_, so that plain quads keep the clamped shape described in the
    // constructor.
    BindTexture(texture ? texture : uiWhite_.get(), 0);
    glUniform1i(uiTexture_, 0);
    glUniformMatrix4fv(uiProjection_, 1, GL_FALSE, &projection[0][0]);
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, nullptr);
    // Counted as large, so with pacing on each batch of quads is flushed at once.
    Drawn(true);
    glBindVertexArray(0);
}

// Reads a rectangle as four bytes per pixel into rgba, resized to fit: 100x50 pixels give 20000
// bytes. Rows come bottom first, as GL stores them, and a null source reads the window. An empty
// rectangle returns false and leaves rgba untouched.
bool GlRenderBackend::ReadPixels(RenderTexture* source, RectInt rect, std::vector<uint8_t>& rgba) {
    if (rect.width <= 0 || rect.height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(source));
    rgba.resize(static_cast<size_t>(rect.width) * rect.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Puts the camera's target back for later draws; the viewport and scissor box were not
    // changed.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(target_));
    return glGetError() == GL_NO_ERROR;
}
