/*
 * Keeps one pool of offscreen targets for short-lived use, reused by exact size and depth.
 * GetTemporary hands out a free match or adds one, and ReleaseTemporary marks it free without
 * destroying it. EndFrame takes back what is still out and frees what has sat idle, so a pointer
 * from GetTemporary must not be kept past the frame.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace {
struct PoolEntry {
    // Held by pointer so that handed-out textures keep their address when the vector grows or
    // EndFrame erases other entries.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
    int idleFrames = 0;
};
std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}
constexpr int kIdleFramesBeforeFree = 30;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(depthBits) {
    wrapMode = TextureWrapMode::Clamp;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Requests for 16 and 32 bits both become 24 and so match the same entries; zero or less means
    // no depth.
    depthBits = depthBits > 0 ? 24 : 0;
    for (PoolEntry& e : Pool()) {
        if (!e.inUse && e.texture->width() == width && e.texture->height() == height &&
            e.texture->depth() == depthBits) {
            e.inUse = true;
            e.idleFrames = 0;
            e.texture->filterMode = FilterMode::Bilinear;
            return e.texture.get();
        }
    }
    Pool().push_back({std::make_unique<RenderTexture>(width, height, depthBits), true, 0});
    Pool().back().texture->name = "TempBuffer";
    return Pool().back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (PoolEntry& e : Pool())
        if (e.texture.get() == texture) {
            e.inUse = false;
            return;
        }
    if (texture) Log::Warning("Render", "ReleaseTemporary of a texture that is not a temporary");
}

int RenderTexture::TemporariesInUse() {
    return static_cast<int>(
        std::count_if(Pool().begin(), Pool().end(), [](const PoolEntry& e) { return e.inUse; }));
}

int RenderTexture::TemporariesPooled() {
    return static_cast<int>(Pool().size());
}

void RenderTexture::EndFrame() {
    int leaked = 0;
    for (PoolEntry& e : Pool()) {
        if (e.inUse) {
            ++leaked;
            e.inUse = false;
        } else {
            // An entry released this frame goes from 0 to 1 here; the erase below takes it once
            // the count reaches 31.
            ++e.idleFrames;
        }
    }
    if (leaked)
        Log::Warning("Render",
                     std::to_string(leaked) + " temporary render texture(s) not released this frame");
    std::erase_if(Pool(), [](const PoolEntry& e) { return e.idleFrames > kIdleFramesBeforeFree; });
}

void RenderTexture::ClearPool() {
    Pool().clear();
}
