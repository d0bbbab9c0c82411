#pragma once
// An RGBA8 image the renderer samples: built from pixels in code or read from a
// PNG. Edit the pixels, then Apply() so that the GPU copy is redone.
//
// A texture given a pixel source keeps no CPU copy once the GPU has one (with a
// software GL the "GPU" copy is in main memory too, so a second copy costs its
// full size again); whenever the pixels are needed again (a new GL context, a
// reader) the source makes them anew.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderTypes.h"

enum class FilterMode { Point, Bilinear };
// RGBA8: four bytes a pixel. Alpha8: one byte of coverage a pixel, sampled as
// white with that alpha (glyph pages: a quarter of the memory).
enum class TextureFormat { RGBA8, Alpha8 };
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
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
    virtual bool isRenderTexture() const { return false; }

    // Fills `rgba` with width * height * bytesPerPixel() bytes (rows bottom-up); false when it cannot.
    using PixelSource = std::function<bool(std::vector<uint8_t>& rgba)>;
    // From now on the CPU copy is dropped after every upload (ReleasePixels).
    void SetPixelSource(PixelSource source) { source_ = std::move(source); }
    bool hasPixelSource() const { return static_cast<bool>(source_); }
    // Drops the CPU copy when a source can make it again; true when dropped.
    bool ReleasePixels();
    // Makes sure the CPU copy is there (from the source when dropped); false when
    // there are no pixels and the source fails or is missing.
    bool EnsurePixels() const;
    bool hasPixels() const { return !pixels_.empty(); }

    // The pixels handed over in bands of rows, bottom-up: `put(firstRow, rows,
    // data)` for each band of at most `bandRows` rows, in order. With one, an
    // upload of a texture whose CPU copy was dropped needs only a band's worth of
    // memory instead of the whole image. False when the bands cannot be had
    // (the upload then falls back to the pixel source).
    using BandSink = std::function<void(int firstRow, int rows, const uint8_t* data)>;
    using BandSource = std::function<bool(int bandRows, const BandSink& put)>;
    void SetBandSource(BandSource source) { bands_ = std::move(source); }
    bool hasBandSource() const { return static_cast<bool>(bands_); }
    bool ReadBands(int bandRows, const BandSink& put) const {
        return bands_ && bandRows > 0 && bands_(bandRows, put);
    }
    // Bytes of the CPU copy held now.
    size_t cpuBytes() const { return pixels_.capacity(); }

    void SetPixel(int x, int y, Color color);
    // Reads through the source when the CPU copy was dropped.
    Color GetPixel(int x, int y) const;
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Marks the pixels changed; the next draw uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    mutable std::unique_ptr<GpuResource> gpu;

protected:
    int width_, height_;
    TextureFormat format_ = TextureFormat::RGBA8;
    // Mutable: a dropped copy is made again on a const read.
    mutable std::vector<uint8_t> pixels_;
    PixelSource source_;
    BandSource bands_;
    uint64_t version_ = 1;
};
