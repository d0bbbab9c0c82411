/*
 * Turns folders of SVG and PNG pictures into atlas textures and finds sprite frames on them by
 * name. Load scans the art into jobs and a key, takes the atlas from the cache or builds it, and
 * hands it to Apply, which fills the textures and lookup tables. Each texture keeps a way to get
 * its pixels back, so CPU copies can be dropped. The generation counter rises when a load or a
 * scene change may alter what a lookup returns. Frame objects stay at their addresses across
 * reloads, so pointers to them hold while their contents change.
 */
#include "platform/ui/art/SpriteAtlasLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/art/AtlasCache.h"
#include "platform/ui/art/AtlasPacker.h"
#include "platform/ui/art/AtlasPageGroups.h"
#include "platform/ui/art/SpriteFamilyMetadata.h"
#include "platform/ui/art/SvgRasterizer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "UIArt";
// The screen height at which one design unit is one pixel.
constexpr float kDesignHeight = 720.0f;

// One picture on its way to a page. Scan fills in the names, settings and SVG text; Rasterise adds
// the design size and the image, or an error. For a PNG `source` stays empty, and the picture is
// decoded from `path`.
struct FrameJob {
    std::string family, name, path;
    std::string group;                // home page group; empty: the common pages
    std::vector<std::string> copies;  // other groups that get a copy
    bool svg = true;
    SpriteFrameSettings settings;
    std::string source;  // SVG text
    Vector2 designSize;
    RasterImage image;
    std::string error;
};

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pages are cut to the rows in use (GL ES 3 samples any size), in steps of 32.
int PageHeight(int used, int pageSize) {
    // Rounds up to the next step: 100 used rows give 128 and 33 give 64. At least 32 rows come
    // out, unless the page itself is smaller.
    return std::min(pageSize, std::max(32, (used + 31) / 32 * 32));
}

// Largest pixel scale at which a w x h design fits a page with its padding.
float FitScale(Vector2 design, float wanted, int pageSize, int padding) {
    // Padding sits on both sides. With 2048-pixel pages and padding 2 the room is 2044, so a 1280
    // by 720 design wanted at scale 2 gets 2044 / 1280, about 1.6.
    const float room = static_cast<float>(pageSize - 2 * padding);
    return std::min({wanted, room / std::max(design.x, 1.0f), room / std::max(design.y, 1.0f)});
}

// Runs on several threads at once, so it touches only its own job. Failures go into job.error,
// because the library's error list has no lock; BuildAtlas reports them after the threads have
// finished.
void Rasterise(FrameJob& job, float uiScale, int pageSize, int padding) {
    const float wanted = uiScale * job.settings.resolution;
    if (job.svg) {
        auto size = SvgRasterizer::DocumentSize(job.source);
        if (!size) {
            job.error = "the <svg> element has no usable width/height or viewBox";
            return;
        }
        // Kept in design units whatever scale is drawn, so a sprite's layout size does not change
        // with the screen.
        job.designSize = {size->first, size->second};
        auto image = SvgRasterizer::Rasterize(job.source, FitScale(job.designSize, wanted, pageSize, padding),
                                              &job.error);
        if (image) job.image = std::move(*image);
        return;
    }
    auto image = SvgRasterizer::LoadImage(job.path, &job.error);
    if (!image) return;
    // A PNG has no design size of its own, so pixels are converted by pixelsPerUnit. A picture 200
    // pixels wide at 2 pixels per unit is 100 units wide, and at scale 1.5 it is resampled to 150
    // pixels.
    job.designSize = {image->width / job.settings.pixelsPerUnit, image->height / job.settings.pixelsPerUnit};
    const float s = FitScale(job.designSize, wanted, pageSize, padding);
    // At least one pixel each way, so that a very thin picture does not round away to nothing.
    const int w = std::max(1, static_cast<int>(std::lround(job.designSize.x * s)));
    const int h = std::max(1, static_cast<int>(std::lround(job.designSize.y * s)));
    job.image = SvgRasterizer::Resample(*image, w, h);
}

// Copies the image to (x, y) (from the page's top-left) of a page buffer whose
// rows run bottom-up, and repeats its edge pixels `pad` times outwards, so
// bilinear sampling at the frame's edge never reads a neighbour.
void Blit(std::vector<uint8_t>& page, int pageWidth, int pageHeight, const RasterImage& img, int x, int y,
          int pad) {
    for (int row = -pad; row < img.height + pad; ++row) {
        // Rows above or below the picture take its first or last row, which also fills the corners
        // of the border.
        const int sy = std::clamp(row, 0, img.height - 1);
        // Flips top-down rows into the bottom-up buffer. On a page 64 rows high, y = 2 and row =
        // -2 give buffer row 63, the top of the page. The caller must leave `pad` free pixels
        // around (x, y), or this index leaves the page.
        const size_t pageRow = static_cast<size_t>(pageHeight - 1 - (y + row));
        uint8_t* dst = &page[(pageRow * pageWidth + x - pad) * 4];
        const uint8_t* src = &img.rgba[static_cast<size_t>(sy) * img.width * 4];
        for (int i = 0; i < pad; ++i) std::copy_n(src, 4, dst + i * 4);
        std::copy_n(src, static_cast<size_t>(img.width) * 4, dst + pad * 4);
        for (int i = 0; i < pad; ++i)
            std::copy_n(src + (img.width - 1) * 4, 4, dst + (pad + img.width + i) * 4);
    }
}

// Declared ahead because PageRestorer calls it before its definition.
AtlasCacheContents BuildAtlas(std::vector<FrameJob>& jobs, float uiScale, const SpriteAtlasSettings& settings,
                              int pageSize, int pad, const std::function<void(std::string)>& error);

void CheckFramePatterns(const AtlasPageGroups& groups, const std::vector<FrameJob>& jobs,
                        const std::string& groupsPath, const std::function<void(std::string)>& error);

// What one scan yields. The jobs are in sorted order and the key covers the bytes they were read
// from, so equal keys mean the same input for BuildAtlas.
struct ScannedArt {
    std::vector<FrameJob> jobs;
    AtlasCache::Key key;
    AtlasPageGroups groups;
};

// Every family's metadata and pictures, read once; their bytes key the cache.
ScannedArt Scan(const std::string& root, float uiScale, int pageSize, int pad,
                const std::function<void(std::string)>& error) {
    ScannedArt out;
    AtlasCache::Key& key = out.key;
    // The art's bytes do not show a change in how pages are drawn or packed, so such a change
    // needs another string here, or old cache files would still match. The thread count stays out
    // of the key, as it does not alter the pages.
    key.Add(std::string_view("sprite-atlas-4"));
    key.Add(static_cast<uint64_t>(pageSize));
    key.Add(static_cast<uint64_t>(pad));
    uint32_t scaleBits = 0;
    // The scale's exact bits are hashed, so even a tiny difference in scale makes another atlas.
    std::memcpy(&scaleBits, &uiScale, sizeof scaleBits);
    key.Add(static_cast<uint64_t>(scaleBits));

    std::vector<FrameJob>& jobs = out.jobs;
    std::error_code ec;
    std::vector<fs::path> familyDirs;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory()) familyDirs.push_back(entry.path());
    if (ec) error("sprite folder " + root + " cannot be read: " + ec.message());
    // Directory order is unspecified. Sorting keeps both the key and the packing order the same
    // from run to run.
    std::sort(familyDirs.begin(), familyDirs.end());

    AtlasPageGroups& groups = out.groups;
    const fs::path groupsPath = fs::path(root) / "pages.json";
    if (fs::exists(groupsPath)) {
        std::string problem;
        auto text = ReadFile(groupsPath);
        if (text) {
            // Added before parsing, so a file with mistakes still changes the key.
            key.Add(std::string_view("pages.json"));
            key.Add(std::string_view(*text));
        }
        auto parsed = text ? AtlasPageGroups::Parse(*text, groupsPath.string(), &problem) : std::nullopt;
        if (!text) problem = groupsPath.string() + ": cannot be read";
        if (parsed)
            groups = std::move(*parsed);
        else
            error(problem + " (every family goes on the common pages)");
        // A family name without a folder is reported but does not stop the scan; its entry simply
        // covers no frame.
        for (const auto* entries : {&groups.homes, &groups.copies})
            for (const AtlasPageGroups::Entry& e : *entries)
                if (std::none_of(familyDirs.begin(), familyDirs.end(),
                                 [&](const fs::path& d) { return d.filename() == e.family; }))
                    error(groupsPath.string() + ": " + e.field + ": no sprite family " + e.family + " under " +
                          root);
    }

    for (const fs::path& dir : familyDirs) {
        const std::string family = dir.filename().string();
        key.Add(std::string_view(family));
        SpriteFamilyMetadata meta;
        const fs::path metaPath = dir / "family.json";
        if (fs::exists(metaPath)) {
            std::string problem;
            auto text = ReadFile(metaPath);
            if (text) key.Add(std::string_view(*text));
            // On failure `meta` keeps its defaults, and the family's pictures still load.
            auto parsed = text ? SpriteFamilyMetadata::Parse(*text, metaPath.string(), &problem) : std::nullopt;
            if (!text) problem = metaPath.string() + ": cannot be read";
            if (parsed)
                meta = std::move(*parsed);
            else
                error(problem + " (family " + family + " loads with default settings)");
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const std::string ext = entry.path().extension().string();
            // The extension is compared exactly, so only lower-case .svg and .png files count as
            // pictures.
            if (entry.is_regular_file() && (ext == ".svg" || ext == ".png")) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            FrameJob job;
            job.family = family;
            job.name = file.stem().string();
            job.path = file.string();
            job.svg = file.extension() == ".svg";
            job.settings = meta.For(job.name);
            job.group = groups.HomeOf(family, job.name);
            job.copies = groups.CopiesOf(family, job.name);
            auto text = ReadFile(file);
            if (!text) {
                error(job.path + ": cannot be read");
                // The frame is left out. The reported error also keeps Load away from the cache,
                // for reading and for writing.
                continue;
            }
            key.Add(std::string_view(file.filename().string()));
            // A PNG is read here only for its bytes in the key; Rasterise opens the file again to
            // decode it.
            key.Add(std::string_view(*text));
            if (job.svg) job.source = std::move(*text);
            jobs.push_back(std::move(job));
        }
        // Settings for a picture that does not exist are probably a misspelt name, so they are
        // reported.
        for (const auto& entry : meta.frames) {
            const std::string& name = entry.first;
            const bool found =
                std::any_of(files.begin(), files.end(), [&](const fs::path& f) { return f.stem() == name; });
            if (!found)
                error(metaPath.string() + ": frames." + name + ": family " + family + " has no picture " +
                      name + ".svg or " + name + ".png");
        }
    }
    // Comes last because a pattern can only be judged against the frames of every family.
    CheckFramePatterns(groups, jobs, groupsPath.string(), error);
    return out;
}

// A frame entry that matches nothing is a typo; a frame that two groups'
// frame entries claim has no one home.
void CheckFramePatterns(const AtlasPageGroups& groups, const std::vector<FrameJob>& jobs,
                        const std::string& groupsPath, const std::function<void(std::string)>& error) {
    for (const auto* entries : {&groups.homes, &groups.copies})
        for (const AtlasPageGroups::Entry& e : *entries) {
            // Entries for whole families were already checked against the folders in Scan.
            if (e.pattern.empty()) continue;
            const bool any = std::any_of(jobs.begin(), jobs.end(), [&](const FrameJob& j) {
                return j.family == e.family && AtlasPageGroups::Matches(e.pattern, j.name);
            });
            if (!any) error(groupsPath + ": " + e.field + ": no frame of family " + e.family + " matches " + e.pattern);
        }
    for (const FrameJob& j : jobs) {
        const AtlasPageGroups::Entry* first = nullptr;
        for (const AtlasPageGroups::Entry& e : groups.homes) {
            if (e.pattern.empty() || e.family != j.family || !AtlasPageGroups::Matches(e.pattern, j.name)) continue;
            // HomeOf also takes the first matching frame entry, so the home named in the message
            // is the real one. Two entries of the same group do not conflict and pass in silence.
            if (first && first->group != e.group)
                error(groupsPath + ": " + first->field + " and " + e.field + " both claim " + j.family + "/" +
                      j.name + " (it lives on " + first->group + "'s pages)");
            if (!first) first = &e;
        }
    }
}

// Makes a page's pixels again once its CPU copy was dropped: from the cache
// file while it still holds this atlas, else by rasterising the art again
// (the same sources pack the same way).
struct PageRestorer {
    // Copies of the load's inputs, not a pointer to the library, so a texture that outlives the
    // library or a later load can still restore its own version.
    std::string root, cacheFolder;
    float uiScale = 1;
    SpriteAtlasSettings settings;
    int pageSize = 0, pad = 0;
    AtlasCache::Key key;

    bool Restore(int page, std::vector<uint8_t>& rgba) const {
        if (!cacheFolder.empty())
            if (auto cached = AtlasCache::ReadPage(cacheFolder, key, page)) {
                rgba = std::move(cached->rgba);
                return true;
            }
        auto quiet = [](std::string) {};  // the first load reported them
        ScannedArt art = Scan(root, uiScale, pageSize, pad, quiet);
        // With another key the pages could be packed differently, and the frames' UVs would point
        // at the wrong pixels. Failing is better than showing wrong art.
        if (art.key.value() != key.value()) {
            Log::Error(kTag, "atlas page " + std::to_string(page) + " cannot be made again: the art under " +
                                 root + " changed since it was loaded");
            return false;
        }
        // Packing depends on every picture, so the full atlas is built even for one page.
        AtlasCacheContents atlas = BuildAtlas(art.jobs, uiScale, settings, pageSize, pad, quiet);
        if (page < 0 || page >= static_cast<int>(atlas.pages.size())) return false;
        rgba = std::move(atlas.pages[static_cast<size_t>(page)].rgba);
        return true;
    }
};

}  // namespace

SpriteAtlasLibrary::SpriteAtlasLibrary(SpriteAtlasSettings settings) : settings_(settings) {}

SpriteAtlasLibrary::~SpriteAtlasLibrary() {
    // Another library may have become the active one, and its registration must stay.
    if (active_ == this) active_ = nullptr;
}

float SpriteAtlasLibrary::UIScaleForScreenHeight(int screenHeightPixels) {
    // A screen 1080 pixels high gives 1.5 and one of 1440 gives 2. The floor of 1 keeps the scale
    // above zero for a window without height.
    return std::max(screenHeightPixels, 1) / kDesignHeight;
}

std::string SpriteAtlasLibrary::DefaultCacheFolder() {
    return (fs::path(Application::PersistentDataPath()) / "Cache" / "UIAtlas").string();
}

// Besides the log, the message goes on the list that decides Load's result and whether the cache
// is used. It is logged first, because the push moves it away.
void SpriteAtlasLibrary::Error(std::string message) {
    Log::Error(kTag, message);
    errors_.push_back(std::move(message));
}

bool SpriteAtlasLibrary::LoadShipped(float uiScale) {
    return Load((fs::path(Application::ResourcesPath()) / "UI" / "Sprites").string(), uiScale);
}

bool SpriteAtlasLibrary::SetUIScale(float uiScale) {
    // With the scale unchanged, the last load's outcome is returned without touching the disk.
    if (uiScale == uiScale_ && !root_.empty()) return errors_.empty();
    return Load(root_, uiScale);
}

bool SpriteAtlasLibrary::Load(const std::string& spritesRoot, float uiScale) {
    const auto started = std::chrono::steady_clock::now();
    errors_.clear();
    // Clearing these lets a frame that is still missing after a reload be warned about again.
    warned_.clear();
    root_ = spritesRoot;
    uiScale_ = uiScale > 0 ? uiScale : 1.0f;
    // The limits used here also go into the key and the restorer, so all three work from the same
    // page size and padding.
    const int pageSize = std::max(settings_.pageSize, 16);
    const int pad = std::max(settings_.padding, 0);

    ScannedArt scanned = Scan(root_, uiScale_, pageSize, pad, [this](std::string e) { Error(std::move(e)); });
    std::vector<FrameJob>& jobs = scanned.jobs;
    const AtlasCache::Key& key = scanned.key;

    std::optional<AtlasCacheContents> atlas;
    lastFromCache_ = false;
    bool written = false;
    // A scan with errors skips the cache, and the atlas is built from what could be read.
    if (!settings_.cacheFolder.empty() && errors_.empty()) {
        // Page pixels stay in the file until a page is first drawn.
        atlas = AtlasCache::Read(settings_.cacheFolder, key, false);
        lastFromCache_ = atlas.has_value();
    }
    if (!atlas) {
        // Reached on a cache miss, with no cache folder or after scan errors. Pictures that fail
        // are left out, so an atlas comes back even then.
        atlas = BuildAtlas(jobs, uiScale_, settings_, pageSize, pad,
                           [this](std::string e) { Error(std::move(e)); });
        // An atlas that lacks a failed picture must not be stored: the next run would take it from
        // the cache and not report the picture. A failed write is only a warning, as the atlas in
        // memory is complete.
        if (!settings_.cacheFolder.empty() && errors_.empty()) {
            std::string error;
            if (AtlasCache::Write(settings_.cacheFolder, key, *atlas, &error))
                written = true;
            else
                Log::Warning(kTag, "atlas cache not written: " + error);
        }
    }
    // Only the groups are moved out of `scanned`; `key` refers into it and is still needed below.
    groups_ = std::move(scanned.groups);
    // The scene may have been set before this load, so its preferences are looked up again in the
    // new groups.
    preferred_ = groups_.PreferredBy(scene_);
    Apply(*atlas);
    // The GPU copy is the one that counts; each page drops its CPU copy once uploaded.
    auto restorer = std::make_shared<PageRestorer>();
    // The page callbacks share this object, so it lives as long as any of them does.
    restorer->root = root_;
    restorer->cacheFolder = settings_.cacheFolder;
    restorer->uiScale = uiScale_;
    restorer->settings = settings_;
    restorer->pageSize = pageSize;
    restorer->pad = pad;
    restorer->key = key;
    for (size_t p = 0; p < pages_.size(); ++p) {
        // The page number is captured by value; it is the index in the cache file and in a rebuilt
        // atlas alike.
        pages_[p]->SetPixelSource([restorer, p](std::vector<uint8_t>& rgba) {
            return restorer->Restore(static_cast<int>(p), rgba);
        });
        // Uploads read the cached page a band at a time: no whole-page CPU copy.
        if (!settings_.cacheFolder.empty())
            pages_[p]->SetBandSource([restorer, p](int bandRows, const Texture::BandSink& put) {
                return AtlasCache::ReadPageBands(restorer->cacheFolder, restorer->key, static_cast<int>(p),
                                                 bandRows, put);
            });
        // With the pages on disk, a page no scene draws costs no memory at all.
        if (written) pages_[p]->ReleasePixels();
    }
    ++generation_;
    lastLoadMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info(kTag, std::to_string(byName_.size()) + " sprite frames on " + std::to_string(pages_.size()) +
                        " atlas pages at UI scale " + std::to_string(uiScale_) + " in " +
                        std::to_string(static_cast<int>(lastLoadMs_)) + " ms" +
                        (lastFromCache_ ? " (cached)" : ""));
    // Includes the errors that Apply found. False does not mean an empty library: the frames that
    // worked can be found.
    return errors_.empty();
}

namespace {

// Rasterises and packs the scanned frames; pictures that fail are reported
// through `error` and left out.
AtlasCacheContents BuildAtlas(std::vector<FrameJob>& jobs, float uiScale, const SpriteAtlasSettings& settings,
                              int pageSize, int pad, const std::function<void(std::string)>& error) {
    // Rasterising dominates; frames are independent, so workers share them,
    // largest first so that a big backdrop does not start last.
    std::vector<size_t> order(jobs.size());
    // A PNG keeps area 0 and so sorts last, since its size is not known before it is decoded.
    std::vector<float> area(jobs.size(), 0.0f);
    for (size_t i = 0; i < jobs.size(); ++i) {
        order[i] = i;
        if (jobs[i].svg)
            if (auto size = SvgRasterizer::DocumentSize(jobs[i].source))
                area[i] =
                    size->first * size->second * jobs[i].settings.resolution * jobs[i].settings.resolution;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area[a] > area[b]; });
    // hardware_concurrency may return 0 when it cannot tell, so the lower limit of 1 matters.
    int workers = settings.threads > 0
                      ? settings.threads
                      : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // More workers than pictures would find nothing to do. The inner max keeps the range valid
    // when there are no jobs.
    workers = std::clamp(workers, 1, std::max(1, static_cast<int>(jobs.size())));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each fetch of the counter hands out an index once, so no two workers get the same job.
        // Results land in `jobs` at their own place, so timing does not change the packing.
        for (size_t i = next++; i < order.size(); i = next++)
            Rasterise(jobs[order[i]], uiScale, pageSize, pad);
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is a worker too.
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    // After the joins the images and errors can be read without a lock.
    for (auto& t : threads) t.join();

    // One placement per frame and group it goes on: its home, then its copies.
    struct Placement {
        // The pointers reach into `jobs`, which must not be resized or have its copies changed
        // until the frames are written.
        FrameJob* job;
        const std::string* group;
        bool copy;
    };
    // Runs parallel to `packed`: index i in both is the same placement.
    std::vector<PackedRect> rects;
    std::vector<Placement> packed;
    for (FrameJob& job : jobs) {
        if (!job.error.empty() || job.image.rgba.empty()) {
            // Reported here rather than in the workers, so the callback runs on one thread and in
            // the sorted order of the jobs.
            error(job.path + ": " + (job.error.empty() ? "empty picture" : job.error));
            continue;
        }
        // The packer knows nothing of padding, so it is added on both sides here and taken off
        // again when blitting.
        rects.push_back({job.image.width + 2 * pad, job.image.height + 2 * pad});
        packed.push_back({&job, &job.group, false});
        for (const std::string& group : job.copies) {
            rects.push_back({job.image.width + 2 * pad, job.image.height + 2 * pad});
            packed.push_back({&job, &group, true});
        }
    }
    // Each page group is packed onto pages of its own, the common pages first.
    std::map<std::string, std::vector<size_t>> byGroup;
    for (size_t i = 0; i < packed.size(); ++i) byGroup[*packed[i].group].push_back(i);
    std::vector<int> heights;
    for (const auto& [group, members] : byGroup) {
        std::vector<PackedRect> groupRects;
        for (size_t m : members) groupRects.push_back(rects[m]);
        AtlasPacker packer(pageSize, pageSize);
        // Pages made by earlier groups come first, so this group's numbers are shifted by their
        // count: with three pages already made, its page 0 becomes page 3.
        const int first = static_cast<int>(heights.size());
        const int count = packer.Pack(groupRects);
        for (size_t k = 0; k < members.size(); ++k) {
            rects[members[k]] = groupRects[k];
            if (groupRects[k].page >= 0) rects[members[k]].page += first;
        }
        for (int p = 0; p < count; ++p) heights.push_back(PageHeight(packer.usedHeights()[p], pageSize));
    }
    const int pageCount = static_cast<int>(heights.size());

    AtlasCacheContents atlas;
    for (int p = 0; p < pageCount; ++p) {
        AtlasCachePage page;
        page.width = pageSize;
        page.height = heights[p];
        // Zero bytes make the space between pictures fully transparent.
        page.rgba.assign(static_cast<size_t>(pageSize) * heights[p] * 4, 0);
        atlas.pages.push_back(std::move(page));
    }
    // Page rows are stored bottom-up like every texture; the packer works top-down.
    for (size_t i = 0; i < packed.size(); ++i)
        Blit(atlas.pages[rects[i].page].rgba, pageSize, heights[rects[i].page], packed[i].job->image,
             rects[i].x + pad, rects[i].y + pad, pad);
    for (size_t i = 0; i < packed.size(); ++i) {
        const FrameJob& job = *packed[i].job;
        AtlasCacheFrame f;
        f.family = job.family;
        f.name = job.name;
        f.group = *packed[i].group;
        f.copy = packed[i].copy;
        f.page = rects[i].page;
        // Divides by the cut height, not by pageSize, because the texture is only that high.
        const float w = static_cast<float>(pageSize), h = static_cast<float>(heights[f.page]);
        const float x = static_cast<float>(rects[i].x + pad), y = static_cast<float>(rects[i].y + pad);
        // The padding stays outside the UVs, and v counts down from the page's top. On a page 128
        // rows high, a picture of 64 rows whose content starts at row 32 gets v from 0.25 to 0.75.
        f.uvMin = {x / w, y / h};
        f.uvMax = {(x + job.image.width) / w, (y + job.image.height) / h};
        // The design size, not the pixel count, which is kept apart below.
        f.size = job.designSize;
        f.border = job.settings.border;
        f.pivot = job.settings.pivot;
        f.pixelWidth = job.image.width;
        f.pixelHeight = job.image.height;
        atlas.frames.push_back(std::move(f));
    }
    return atlas;
}

}  // namespace

// Takes the pixels out of `atlas`, so the caller must have written the cache file before this.
void SpriteAtlasLibrary::Apply(AtlasCacheContents& atlas) {
    pages_.clear();
    for (size_t p = 0; p < atlas.pages.size(); ++p) {
        AtlasCachePage& src = atlas.pages[p];
        // A page without pixels came from the cache by size alone; its content is fetched later
        // through the sources that Load sets.
        auto page = src.rgba.empty() ? std::make_shared<Texture>(src.width, src.height)
                                     : Texture::FromPixels(src.width, src.height, std::move(src.rgba));
        page->name = "UIAtlas" + std::to_string(p);
        page->wrapMode = TextureWrapMode::Clamp;
        page->filterMode = FilterMode::Bilinear;
        pages_.push_back(std::move(page));
    }
    // Frames that vanished stay allocated (widgets may point at them) but can
    // no longer be found.
    byName_.clear();
    for (auto& [k, frame] : frames_) {
        // Each known frame is first marked as gone; those in the new atlas get a page again below.
        // A null page is what the lookups test for, and it also drops the pointer to a texture
        // just released.
        frame->page = nullptr;
        frame->pixelWidth = frame->pixelHeight = 0;
    }
    for (const AtlasCacheFrame& src : atlas.frames) {
        // The home frame's key is "Race/coin" and a copy's is "Race/coin@RaceHud", so both can
        // exist side by side. An existing slot is refilled in place, which keeps widgets' pointers
        // good.
        auto& slot = frames_[src.family + "/" + src.name + (src.copy ? "@" + src.group : std::string())];
        if (!slot) slot = std::make_unique<SpriteFrame>();
        SpriteFrame& f = *slot;
        f.name = src.name;
        f.family = src.family;
        f.group = src.group;
        f.copy = src.copy;
        // A plain pointer: pages_ owns the texture, and the next Apply resets it.
        f.page = pages_[src.page].get();
        f.uvMin = src.uvMin;
        f.uvMax = src.uvMax;
        f.size = src.size;
        f.border = src.border;
        f.pivot = src.pivot;
        f.pixelWidth = src.pixelWidth;
        f.pixelHeight = src.pixelHeight;
        // Borders that together exceed the picture leave no middle to stretch. The frame stays
        // usable and only the error is recorded. A cached atlas is checked here as well.
        if (f.border.left + f.border.right > f.size.x || f.border.bottom + f.border.top > f.size.y)
            Error(root_ + "/" + f.family + "/family.json: frames." + f.name +
                  ".border: the borders are wider than the " + std::to_string(static_cast<int>(f.size.x)) +
                  "x" + std::to_string(static_cast<int>(f.size.y)) + " picture");
    }
    // Rebuilt only once every slot is filled, because a copy can be met before its home frame's
    // page is known.
    copies_.clear();
    for (auto& [k, frame] : frames_) {
        if (!frame->page) continue;
        if (frame->copy) {
            // Keyed by the home frame's object, so that Find looks it up without making a name.
            auto home = frames_.find(std::string_view(k).substr(0, k.rfind('@')));
            if (home != frames_.end() && home->second->page) copies_[home->second.get()].push_back(frame.get());
            continue;
        }
        // emplace keeps the first frame of a name and leaves the table alone for later ones. Those
        // can still be found through their family.
        auto [it, inserted] = byName_.emplace(frame->name, frame.get());
        if (!inserted)
            Error("sprite frame " + frame->name + " exists in families " + it->second->family + " and " +
                  frame->family + "; the name finds " + it->second->family + "/" + frame->name);
    }
}

// A name with a slash is looked up in that family only, which is how a name shared by two families
// is told apart. A bare name goes through byName_, which holds home frames only.
const SpriteFrame* SpriteAtlasLibrary::Find(std::string_view frameName) const {
    if (const size_t slash = frameName.find('/'); slash != std::string_view::npos)
        return Find(frameName.substr(0, slash), frameName.substr(slash + 1));
    auto it = byName_.find(frameName);
    return it == byName_.end() ? nullptr : Preferred(it->second);
}

const SpriteFrame* SpriteAtlasLibrary::Find(std::string_view family, std::string_view frameName) const {
    std::string key;
    key.reserve(family.size() + frameName.size() + 1);
    key.append(family).append("/").append(frameName);
    auto it = frames_.find(key);
    // Refuses frames that have vanished, and also copies, so a name with "@" cannot bypass the
    // scene's preferences.
    return it == frames_.end() || !it->second->page || it->second->copy ? nullptr : Preferred(it->second.get());
}

// Picks the copy whose group stands earliest in the scene's list. With RaceHud before RaceEnd, a
// common frame copied to both is drawn from RaceHud.
const SpriteFrame* SpriteAtlasLibrary::Preferred(const SpriteFrame* home) const {
    if (preferred_.empty()) return home;
    auto rank = [this](const std::string& group) {
        // A group the scene does not list ranks behind the listed ones, at the list's length.
        return std::find(preferred_.begin(), preferred_.end(), group) - preferred_.begin();
    };
    auto it = copies_.find(home);
    if (it == copies_.end()) return home;
    const SpriteFrame* best = home;
    // The home frame competes too, and only a strictly better rank replaces it, so a tie keeps the
    // home.
    auto bestRank = rank(home->group);
    for (const SpriteFrame* c : it->second)
        if (rank(c->group) < bestRank) {
            best = c;
            bestRank = rank(c->group);
        }
    return best;
}

// May run before the first Load: the name is kept, and Load looks up its preferences.
void SpriteAtlasLibrary::SetScene(std::string_view scene) {
    if (scene == scene_) return;
    scene_ = std::string(scene);
    const std::vector<std::string>& preferred = groups_.PreferredBy(scene_);
    // Scenes with equal preferences get the same frames, so the generation stays and widgets need
    // not look again.
    if (preferred == preferred_) return;
    preferred_ = preferred;
    // Widgets find their frames again: the new scene's copies take over.
    ++generation_;
}

const SpriteFrame* SpriteAtlasLibrary::FindOrWarn(std::string_view frameName) const {
    const SpriteFrame* frame = Find(frameName);
    // emplace reports true only for a name's first miss, so a widget asking in each frame logs one
    // line until the next Load clears the list.
    if (!frame && warned_.emplace(std::string(frameName), true).second)
        Log::Warning(kTag, DescribeMissing(frameName));
    return frame;
}

std::string SpriteAtlasLibrary::DescribeMissing(std::string_view frameName) const {
    if (const size_t slash = frameName.find('/'); slash != std::string_view::npos) {
        const std::string family(frameName.substr(0, slash));
        const std::string frame(frameName.substr(slash + 1));
        // Lists only families with a frame on a page, so a folder whose pictures all failed is
        // described as no family.
        const auto names = FamilyNames();
        if (std::find(names.begin(), names.end(), family) == names.end())
            return "no sprite family '" + family + "' under " + root_ + " (asked for frame '" + frame + "')";
        return "sprite family '" + family + "' has no frame '" + frame + "' (add " + root_ + "/" + family +
               "/" + frame + ".svg)";
    }
    return "no sprite frame '" + std::string(frameName) + "' in any family under " + root_ + " (" +
           std::to_string(FamilyNames().size()) + " families loaded)";
}

// Compares only with the last name added, so it relies on frames_ yielding the frames of one
// family in a row.
std::vector<std::string> SpriteAtlasLibrary::FamilyNames() const {
    std::vector<std::string> names;
    for (const auto& [key, frame] : frames_)
        if (frame->page && !frame->copy && (names.empty() || names.back() != frame->family))
            names.push_back(frame->family);
    return names;
}

// An empty family means all of them. Copies are left out, so a picture appears once however many
// groups hold it.
std::vector<const SpriteFrame*> SpriteAtlasLibrary::Frames(std::string_view family) const {
    std::vector<const SpriteFrame*> out;
    for (const auto& [key, frame] : frames_)
        if (frame->page && !frame->copy && (family.empty() || frame->family == family)) out.push_back(frame.get());
    return out;
}
