#pragma once
// An RGBA8 image the renderer samples: built from pixels in code or read from a
// PNG. Edit the pixels, then Apply() so that the GPU copy is redone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderTypes.h"

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // `rgba` holds width * height * 4 bytes, rows bottom-up; null and an error on a size mismatch.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               std::string* error = nullptr);
    static std::shared_ptr<Texture> Solid(Color color, int width = 1, int height = 1);
    // A PNG file; null and an error naming the file when it cannot be read.
    static std::shared_ptr<Texture> LoadPNG(const std::string& path, std::string* error = nullptr);
    // A shipped image by resource path without extension ("Textures/Road").
    static std::shared_ptr<Texture> Load(std::string_view resourcePath, std::string* error = nullptr);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    virtual bool isRenderTexture() const { return false; }

    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Marks the pixels changed; the next draw uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    mutable std::unique_ptr<GpuResource> gpu;

protected:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};
