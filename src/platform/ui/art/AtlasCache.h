#pragma once
// Rasterised atlas pages kept on disk between runs (in the data folder, never
// among the resources): one file named by a key over every source byte, the
// UI scale and the packing settings, so any change to the art misses the cache.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/art/SpriteFrame.h"

struct AtlasCachePage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows bottom-up, as textures keep them; empty: not read
};

// Everything about a frame but its page pointer.
struct AtlasCacheFrame {
    std::string family, name;
    std::string group;  // the page group; "" for the common pages
    bool copy = false;  // a copy of a frame that lives on another group's pages
    int page = 0;
    Vector2 uvMin, uvMax, size;
    SpriteBorder border;
    Vector2 pivot;
    int pixelWidth = 0, pixelHeight = 0;
};

struct AtlasCacheContents {
    std::vector<AtlasCachePage> pages;
    std::vector<AtlasCacheFrame> frames;
};

class AtlasCache {
public:
    // FNV-1a, 64 bits; feed it every input that changes the pages.
    class Key {
    public:
        void Add(std::string_view bytes);
        void Add(uint64_t value);
        uint64_t value() const { return hash_; }
        std::string Hex() const;

    private:
        uint64_t hash_ = 1469598103934665603ull;
    };

    // The cached atlas for `key` in `folder`, or nothing (absent, torn or another key).
    // Without `pixels` the pages come with their sizes only (ReadPage fetches one).
    static std::optional<AtlasCacheContents> Read(const std::string& folder, const Key& key, bool pixels = true);
    // Page `index` alone of the cached atlas for `key`, or nothing.
    static std::optional<AtlasCachePage> ReadPage(const std::string& folder, const Key& key, int index);
    // Page `index` of the cached atlas handed to `put` in bands of at most
    // `bandRows` rows, bottom-up, through one band-sized buffer; false (perhaps
    // after some bands) when the file is absent, torn or of another key.
    static bool ReadPageBands(const std::string& folder, const Key& key, int index, int bandRows,
                              const std::function<void(int firstRow, int rows, const uint8_t* data)>& put);
    // Writes atomically and removes older atlas files of the folder.
    static bool Write(const std::string& folder, const Key& key, const AtlasCacheContents& contents,
                      std::string* error);
};
