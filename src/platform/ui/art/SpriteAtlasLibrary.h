#pragma once
// Every sprite family under UI/Sprites/<Family>/ (SVG and PNG frames plus an
// optional family.json), rasterised at the window's UI scale (screen height /
// 720) and packed onto atlas pages at start-up. Frames are found by name.
//
// Frame objects live as long as the library: a reload at another UI scale
// re-rasterises them in place, so widgets may keep `const SpriteFrame*` and
// rebuild their quads when generation() changes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/art/AtlasPageGroups.h"
#include "platform/ui/art/SpriteFrame.h"

class Texture;
struct AtlasCacheContents;

struct SpriteAtlasSettings {
    int pageSize = 2048;  // pixels, square pages
    int padding = 2;      // pixels around each frame, filled by extruding its edge
    int threads = 0;      // rasterising workers; 0: one per core, at most 8
    // Where rasterised pages are kept between runs (a folder in the data
    // folder); empty: rasterise on every load.
    std::string cacheFolder;
};

class SpriteAtlasLibrary {
public:
    explicit SpriteAtlasLibrary(SpriteAtlasSettings settings = {});
    ~SpriteAtlasLibrary();
    SpriteAtlasLibrary(const SpriteAtlasLibrary&) = delete;
    SpriteAtlasLibrary& operator=(const SpriteAtlasLibrary&) = delete;

    // The library widgets use; null until a session owner sets one. A library
    // clears it when destroyed while active.
    static SpriteAtlasLibrary* Active() { return active_; }
    static void SetActive(SpriteAtlasLibrary* library) { active_ = library; }

    static float UIScaleForScreenHeight(int screenHeightPixels);
    // Application::PersistentDataPath()/Cache/UIAtlas: where the game keeps its
    // rasterised pages (pass it as SpriteAtlasSettings::cacheFolder).
    static std::string DefaultCacheFolder();

    // Loads every family folder under `spritesRoot` at `uiScale`, replacing what
    // was loaded. Problems (a bad metadata file, an unreadable picture, a
    // duplicate frame name) are logged and kept in errors(); everything else
    // still loads. True when there was no problem.
    bool Load(const std::string& spritesRoot, float uiScale);
    // Application::ResourcesPath()/UI/Sprites.
    bool LoadShipped(float uiScale);
    // Re-rasterises everything when the scale differs from the loaded one.
    bool SetUIScale(float uiScale);

    // The scene whose page groups Find prefers (UI/Sprites/pages.json "scenes"):
    // a frame with a copy on one of them is found as that copy, so the scene
    // draws from its own pages. Bumps generation() when the preference changes.
    void SetScene(std::string_view scene);
    const std::string& scene() const { return scene_; }

    // "coin_icon" or "Icons/coin_icon"; null when missing (see DescribeMissing).
    const SpriteFrame* Find(std::string_view frameName) const;
    const SpriteFrame* Find(std::string_view family, std::string_view frameName) const;
    // Like Find, but logs DescribeMissing once per name when the frame is missing.
    const SpriteFrame* FindOrWarn(std::string_view frameName) const;
    // What to tell a designer about a name that Find does not know.
    std::string DescribeMissing(std::string_view frameName) const;

    float uiScale() const { return uiScale_; }
    const std::string& root() const { return root_; }
    uint64_t generation() const { return generation_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    std::vector<std::string> FamilyNames() const;
    // Frames of one family (or of all when `family` is empty), sorted by name;
    // each once, at its home (scenes' copies are found through Find).
    std::vector<const SpriteFrame*> Frames(std::string_view family = {}) const;
    // Time the last Load or SetUIScale took, in milliseconds, and whether its
    // pages came from the cache folder.
    double lastLoadMilliseconds() const { return lastLoadMs_; }
    bool lastLoadFromCache() const { return lastFromCache_; }

private:
    void Error(std::string message);
    void Apply(AtlasCacheContents& atlas);
    const SpriteFrame* Preferred(const SpriteFrame* home) const;

    SpriteAtlasSettings settings_;
    std::string root_;
    float uiScale_ = 0;
    uint64_t generation_ = 0;
    double lastLoadMs_ = 0;
    bool lastFromCache_ = false;
    std::vector<std::string> errors_;
    std::vector<std::shared_ptr<Texture>> pages_;
    // Keyed by "Family/frame"; nodes are stable so frame pointers survive reloads.
    std::map<std::string, std::unique_ptr<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, SpriteFrame*, std::less<>> byName_;
    // A home frame -> its copies on scenes' pages (also kept in frames_, keyed "Family/frame@Group").
    std::map<const SpriteFrame*, std::vector<const SpriteFrame*>> copies_;
    AtlasPageGroups groups_;
    std::string scene_;
    std::vector<std::string> preferred_;
    mutable std::map<std::string, bool, std::less<>> warned_;

    static inline SpriteAtlasLibrary* active_ = nullptr;
};
