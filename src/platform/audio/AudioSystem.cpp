/*
 * Plays named sounds and one music track through an interchangeable backend, and keeps a table of
 * which item each backend voice is playing. A container load fills the categories and items; a
 * play call then looks the item up by id, decodes or opens its file on first use, works out a gain
 * and records the voice. Volume changes, pauses, stops and counts work from that table, which
 * refers to items by index, so playback stops before the items are replaced. Ended voices are
 * noticed by polling the backend, once per frame and before the calls that depend on the table
 * being current. A scene unload releases idle audio and marks what is still playing to be released
 * when it ends.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"

namespace {
constexpr const char* kTag = "Audio";

// One entry of the loaded container with its playback state. The clip and the stream are separate
// handles, so an item can be played both as a voice and as the track.
struct Item {
    AudioItemConfig config;
    std::string path;
    // Index into State::categories, or -1 when the container has no category of that name; Gain
    // then applies no category factor.
    int category = -1;
    int clip = -1;                    // decoded on first play
    int stream = -1;                  // opened on first play as music
    bool freeWhenIdle = false;        // the clip goes when its last playing copy ends
    bool streamFreeWhenIdle = false;  // the stream closes when it stops being the track
    // Once set, the file is not tried again until a container is loaded anew, which builds fresh
    // items.
    bool clipFailed = false;
    bool streamFailed = false;
};

struct Category {
    std::string name;
    float volume = 1;
};

// What one backend voice is playing; item -1: free.
struct Voice {
    int item = -1;
    // The volume the caller asked for, before the item, category and mute factors, so that the
    // gain can be worked out again later.
    float volume = 1;
};

// Declared ahead because AudioFrameSystem calls it, while its body needs State, which in turn
// holds an AudioFrameSystem.
void ListenForSceneChanges();

// Lets the loop release ended voices each frame and stop everything on a world reset.
class AudioFrameSystem : public EngineSystem {
public:
    void Update() override { AudioSystem::Update(Time::unscaledDeltaTime()); }
    void OnEngineReset() override {
        AudioSystem::StopAll();
        // A world reset drops the scene listeners.
        ListenForSceneChanges();
    }
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    bool muted = false;
    std::vector<Category> categories;
    std::vector<Item> items;
    // Item id to its index in items. If an id occurs twice, the later item is the one found.
    std::unordered_map<std::string, int> byId;
    // Indexed by the backend's voice number and sized from its VoiceCount when it is opened.
    std::vector<Voice> voices;
    // Index of the current track in items; -1 when there is none.
    int musicItem = -1;
    float musicVolume = 1;
    bool musicPaused = false;
    AudioFrameSystem frameSystem;
    bool systemAdded = false;
    // The scene listener registered last; earlier ones (from before a reopen) do nothing.
    int sceneListener = 0;
};

State& S() {
    static State state;
    return state;
}

void ListenForSceneChanges() {
    // The listener captures its own number and acts only while that is the newest. After a close
    // and reopen the counter goes from 1 to 2, so the listener holding 1 returns without doing
    // anything and the release runs once per unload.
    const int listener = ++S().sceneListener;
    SceneManager::AddSceneUnloadedListener([listener](const std::string&) {
        if (S().backend && S().sceneListener == listener) AudioSystem::ReleaseIdleAudio();
    });
}

void FreeClip(Item& item) {
    S().backend->FreeClip(item.clip);
    item.clip = -1;
    item.freeWhenIdle = false;
}

// Answers from the table, not the backend: a paused voice counts, and so does an ended one until
// Reap has cleared it.
bool ItemPlaying(int item) {
    const auto& voices = S().voices;
    return std::any_of(voices.begin(), voices.end(), [item](const Voice& v) { return v.item == item; });
}

int FindItem(std::string_view id) {
    auto it = S().byId.find(std::string(id));
    return it == S().byId.end() ? -1 : it->second;
}

int FindCategory(std::string_view name) {
    auto& cats = S().categories;
    for (size_t i = 0; i < cats.size(); ++i)
        if (cats[i].name == name) return static_cast<int>(i);
    return -1;
}

// The volume handed to the backend: the requested volume, held to 0 to 1, times the item's gain
// times the category's volume. A request of 0.5 for an item at 0.9 in a category at 0.8 gives
// 0.36; a request of 1.5 counts as 1.
float Gain(int item, float volume) {
    const State& s = S();
    if (s.muted) return 0;
    const Item& it = s.items[static_cast<size_t>(item)];
    float category = it.category >= 0 ? s.categories[static_cast<size_t>(it.category)].volume : 1;
    return std::clamp(volume, 0.0f, 1.0f) * it.config.volume * category;
}

// Empties a voice's table entry; a clip kept only for its playing copies goes
// with the last of them.
void ClearVoice(int voice) {
    State& s = S();
    const int item = s.voices[static_cast<size_t>(voice)].item;
    // The entry must be emptied before ItemPlaying is asked below; otherwise this voice would
    // count as a playing copy and the clip would never be freed.
    s.voices[static_cast<size_t>(voice)] = Voice{};
    if (item < 0) return;
    Item& ended = s.items[static_cast<size_t>(item)];
    if (ended.freeWhenIdle && !ItemPlaying(item)) FreeClip(ended);
}

// No track from now on; one kept only while it played closes.
void EndTrack() {
    State& s = S();
    if (s.musicItem >= 0) {
        Item& track = s.items[static_cast<size_t>(s.musicItem)];
        // The backend closes only a stream that is not playing, so callers get here after stopping
        // it or after finding it inactive.
        if (track.streamFreeWhenIdle) {
            s.backend->FreeStream(track.stream);
            track.stream = -1;
            track.streamFreeWhenIdle = false;
        }
    }
    s.musicItem = -1;
    s.musicPaused = false;
}

// Drops table entries whose voice ended on its own.
void Reap() {
    State& s = S();
    for (size_t v = 0; v < s.voices.size(); ++v)
        if (s.voices[v].item >= 0 && !s.backend->VoiceActive(static_cast<int>(v)))
            ClearVoice(static_cast<int>(v));
    // A paused track is kept whatever the backend reports about its activity; only an unpaused one
    // that has gone inactive has ended.
    if (s.musicItem >= 0 && !s.musicPaused && !s.backend->StreamActive()) EndTrack();
}

// Recomputes from the requested volumes, not from the current ones, so unmuting or raising a
// category from 0 brings back the right levels.
void ApplyGains() {
    State& s = S();
    for (size_t v = 0; v < s.voices.size(); ++v)
        if (s.voices[v].item >= 0)
            s.backend->SetVoiceVolume(static_cast<int>(v), Gain(s.voices[v].item, s.voices[v].volume));
    if (s.musicItem >= 0) s.backend->SetStreamVolume(Gain(s.musicItem, s.musicVolume));
}

// Calls fn with each occupied voice of the category; a negative category means all of them. fn may
// clear the voice it is given, since the table keeps its size and the entry has already been read.
template <class F>
void ForVoicesOf(int category, F&& fn) {
    State& s = S();
    for (size_t v = 0; v < s.voices.size(); ++v) {
        int item = s.voices[v].item;
        if (item < 0) continue;
        if (category >= 0 && s.items[static_cast<size_t>(item)].category != category) continue;
        fn(static_cast<int>(v));
    }
}

bool MusicIn(int category) {
    const State& s = S();
    return s.musicItem >= 0 &&
           (category < 0 || s.items[static_cast<size_t>(s.musicItem)].category == category);
}

// Opens with default options when nobody has opened the toolkit yet.
void EnsureOpen() {
    if (!S().backend) AudioSystem::Open();
}
}  // namespace

void AudioSystem::Open(const AudioOpenOptions& options) {
    if (S().backend) {
        SetMuted(options.mute);
        return;
    }
    // Tested before headless, so with both set the loop's clock wins and SDL is not opened.
    if (options.loopClock) {
        OpenWith(std::make_unique<NullAudioBackend>(options.voices), options.mute);
        return;
    }
    std::unique_ptr<AudioBackend> backend =
        SdlAudioBackend::Open(options.headless ? "dummy" : options.driver, options.frequency, options.voices);
    if (!backend) {
        Log::Warning(kTag, "playing on the null backend: no sound, state only");
        backend = std::make_unique<NullAudioBackend>(options.voices);
    }
    OpenWith(std::move(backend), options.mute);
}

void AudioSystem::OpenWith(std::unique_ptr<AudioBackend> backend, bool mute) {
    // Also drops any loaded container, so one has to be loaded again after switching backends.
    Close();
    State& s = S();
    s.backend = std::move(backend);
    s.muted = mute;
    // One entry per backend voice, so the number PlayClip returns can serve directly as the index.
    s.voices.assign(static_cast<size_t>(s.backend->VoiceCount()), Voice{});
    if (!s.systemAdded) {
        Engine::Get().AddSystem(&s.frameSystem, 100);
        s.systemAdded = true;
        ListenForSceneChanges();
    }
}

// Frees the backend's clips and streams before the backend itself, then forgets the items together
// with the indexes that point at them. The scene listener stays registered but does nothing
// without a backend.
void AudioSystem::Close() {
    State& s = S();
    if (s.systemAdded) {
        Engine::Get().RemoveSystem(&s.frameSystem);
        s.systemAdded = false;
    }
    if (s.backend) s.backend->FreeAll();
    s.backend.reset();
    s.categories.clear();
    s.items.clear();
    s.byId.clear();
    s.voices.clear();
    s.musicItem = -1;
    s.musicPaused = false;
}

bool AudioSystem::IsOpen() {
    return S().backend != nullptr;
}
std::string AudioSystem::DriverName() {
    return S().backend ? S().backend->DriverName() : std::string();
}
AudioBackend* AudioSystem::Backend() {
    return S().backend.get();
}

// While closed this changes only the flag, and the next opening replaces it with its own mute
// option.
void AudioSystem::SetMuted(bool muted) {
    S().muted = muted;
    if (S().backend) ApplyGains();
}

bool AudioSystem::Muted() {
    return S().muted;
}

bool AudioSystem::LoadContainer(std::string_view resourcePath) {
    // Resolved separately from the reading below because the file's own path is needed for its
    // folder, and so that a missing file and an unreadable one are logged differently.
    auto file = Resources::Resolve(resourcePath, {".json"});
    if (!file) {
        Log::Error(kTag, "audio container \"" + std::string(resourcePath) + "\" not found under " +
                             Application::ResourcesPath());
        return false;
    }
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Error(kTag, "audio container " + *file + " could not be read");
        return false;
    }
    return LoadContainerText(*text, *file, std::filesystem::path(*file).parent_path().string());
}

bool AudioSystem::LoadContainerText(std::string_view text, std::string_view source,
                                    const std::string& folder) {
    std::string error;
    // Parsed before anything is touched, so a bad description leaves the current container loaded
    // and playing.
    auto config = AudioContainerConfig::Parse(text, source, error);
    if (!config) {
        Log::Error(kTag, error);
        return false;
    }
    EnsureOpen();
    State& s = S();
    // Must come before the items are cleared: voices and the track hold indexes into them, and
    // ending a voice looks its item up.
    StopAll();
    s.backend->FreeAll();
    s.items.clear();
    s.byId.clear();
    s.categories.clear();
    // Categories go in before the items, whose category names are resolved to indexes in the loop
    // below.
    for (auto& c : config->categories) s.categories.push_back({c.name, c.volume});
    int missing = 0;
    for (auto& itemConfig : config->items) {
        Item item;
        item.path = (std::filesystem::path(folder) / itemConfig.file).string();
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(item.path, ec)) {
            Log::Error(kTag, std::string(source) + ": item \"" + itemConfig.id + "\": file " + item.path +
                                 " is missing");
            ++missing;
            continue;
        }
        // Looked up before the configuration is moved from on the next line.
        item.category = FindCategory(itemConfig.category);
        item.config = std::move(itemConfig);
        // The size before the push is the new item's index. Files that are missing take no index:
        // of three items with the second missing, the others get 0 and 1.
        s.byId[item.config.id] = static_cast<int>(s.items.size());
        s.items.push_back(std::move(item));
    }
    Log::Info(kTag, "container " + std::string(source) + ": " + std::to_string(s.items.size()) + " items" +
                        (missing ? ", " + std::to_string(missing) + " missing" : std::string()));
    return true;
}

bool AudioSystem::HasItem(std::string_view id) {
    return FindItem(id) >= 0;
}

std::optional<std::string> AudioSystem::ItemCategory(std::string_view id) {
    int item = FindItem(id);
    if (item < 0) return std::nullopt;
    return S().items[static_cast<size_t>(item)].config.category;
}

std::string AudioSystem::ItemFile(std::string_view id) {
    int item = FindItem(id);
    return item < 0 ? std::string() : S().items[static_cast<size_t>(item)].path;
}

std::vector<std::string> AudioSystem::ItemIds() {
    std::vector<std::string> ids;
    for (auto& item : S().items) ids.push_back(item.config.id);
    return ids;
}

std::vector<std::string> AudioSystem::Categories() {
    std::vector<std::string> names;
    for (auto& c : S().categories) names.push_back(c.name);
    return names;
}

namespace {
// Decodes the item's file once; a file that does not decode is logged once.
bool LoadItemClip(Item& item) {
    item.freeWhenIdle = false;  // wanted again
    if (item.clip < 0 && !item.clipFailed) {
        std::string error;
        item.clip = S().backend->LoadClip(item.path, error);
        if (item.clip < 0) {
            item.clipFailed = true;
            Log::Error(kTag,
                       "audio item \"" + item.config.id + "\": " + item.path + " does not decode: " + error);
        }
    }
    return item.clip >= 0;
}
}  // namespace

// Also cancels a pending release: a clip still playing from the old scene stays decoded after its
// last copy ends.
bool AudioSystem::Preload(std::string_view id) {
    EnsureOpen();
    int index = FindItem(id);
    return index >= 0 && LoadItemClip(S().items[static_cast<size_t>(index)]);
}

bool AudioSystem::Play(std::string_view id, float volume) {
    EnsureOpen();
    State& s = S();
    int index = FindItem(id);
    if (index < 0) {
        // The message is made only for a log that is on: a busy race asks for
        // sounds every step.
        if (Log::Enabled()) Log::Warning(kTag, "no audio item \"" + std::string(id) + "\"");
        return false;
    }
    Item& item = s.items[static_cast<size_t>(index)];
    // Comes before Reap because it clears freeWhenIdle. The other way round, a clip whose last
    // copy had just ended would be freed and then decoded again at once.
    if (!LoadItemClip(item)) return false;
    // Clears ended voices before the backend can hand their numbers out again. The entry is
    // overwritten below without ClearVoice, so a clip waiting for its last copy to end would
    // otherwise miss its release.
    Reap();
    int voice = s.backend->PlayClip(item.clip, Gain(index, volume), item.config.loop);
    if (voice < 0 || voice >= static_cast<int>(s.voices.size())) {
        if (Log::Enabled()) Log::Warning(kTag, "no free voice for \"" + item.config.id + "\"");
        return false;
    }
    s.voices[static_cast<size_t>(voice)] = Voice{index, volume};
    return true;
}

void AudioSystem::ReleaseIdleAudio() {
    if (!S().backend) return;
    State& s = S();
    // Voices that ended since the last frame are cleared first, so their clips count as idle
    // below.
    Reap();
    for (size_t i = 0; i < s.items.size(); ++i) {
        Item& item = s.items[i];
        if (item.stream >= 0 && s.musicItem == static_cast<int>(i)) {
            // The current track cannot be closed while it plays; EndTrack closes it when it stops
            // or is replaced.
            item.streamFreeWhenIdle = true;
        } else if (item.stream >= 0) {
            s.backend->FreeStream(item.stream);
            item.stream = -1;
        }
        if (item.clip < 0) continue;
        // With two copies playing, the clip is only marked here; the first to end leaves it alone
        // because the other still uses it, and the second frees it.
        if (ItemPlaying(static_cast<int>(i)))
            item.freeWhenIdle = true;
        else
            FreeClip(item);
    }
}

int AudioSystem::DecodedClipCount() {
    const auto& items = S().items;
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const Item& i) { return i.clip >= 0; }));
}

int AudioSystem::PlayingCount(std::string_view id) {
    if (!S().backend) return 0;
    int index = FindItem(id);
    if (index < 0) return 0;
    // Without this, copies that ended since the last frame would still be counted.
    Reap();
    return static_cast<int>(
        std::count_if(S().voices.begin(), S().voices.end(), [&](const Voice& v) { return v.item == index; }));
}

// Stops the item's voices only; if it is also the music track, the track plays on.
void AudioSystem::Stop(std::string_view id) {
    if (!S().backend) return;
    int index = FindItem(id);
    if (index < 0) return;
    State& s = S();
    for (size_t v = 0; v < s.voices.size(); ++v)
        if (s.voices[v].item == index) {
            // The voice is stopped first because clearing its entry may free the clip it plays.
            s.backend->StopVoice(static_cast<int>(v));
            ClearVoice(static_cast<int>(v));
        }
}

bool AudioSystem::PlayMusic(std::string_view id, float volume) {
    EnsureOpen();
    State& s = S();
    int index = FindItem(id);
    if (index < 0) {
        Log::Warning(kTag, "no music item \"" + std::string(id) + "\"");
        return false;
    }
    Item& item = s.items[static_cast<size_t>(index)];
    // Also matters when the item is already the current track: left set, StopMusic below would
    // close the very stream about to be played.
    item.streamFreeWhenIdle = false;  // wanted again
    if (item.stream < 0 && !item.streamFailed) {
        std::string error;
        item.stream = s.backend->LoadStream(item.path, error);
        if (item.stream < 0) {
            item.streamFailed = true;
            Log::Error(kTag,
                       "music item \"" + item.config.id + "\": " + item.path + " does not open: " + error);
        }
    }
    if (item.stream < 0) return false;
    // Done only once the new stream is open, so an unknown item or a file that does not open
    // leaves the old track playing. If starting the new one then fails, there is no track.
    StopMusic();
    if (!s.backend->PlayStream(item.stream, Gain(index, volume), item.config.loop)) return false;
    s.musicItem = index;
    s.musicVolume = volume;
    s.musicPaused = false;
    return true;
}

void AudioSystem::StopMusic() {
    if (!S().backend) return;
    // Stopped before EndTrack, which may close the stream.
    S().backend->StopStream();
    EndTrack();
}

void AudioSystem::PauseMusic() {
    if (!S().backend || S().musicItem < 0) return;
    S().backend->PauseStream();
    // Keeps Reap from taking the silent track for one that has ended.
    S().musicPaused = true;
}

void AudioSystem::ResumeMusic() {
    if (!S().backend || S().musicItem < 0) return;
    S().backend->ResumeStream();
    S().musicPaused = false;
}

std::string AudioSystem::CurrentMusic() {
    if (!S().backend) return {};
    // A track that ended since the last frame is dropped first, so its id is not reported.
    Reap();
    return S().musicItem < 0 ? std::string() : S().items[static_cast<size_t>(S().musicItem)].config.id;
}

bool AudioSystem::MusicPaused() {
    return S().musicItem >= 0 && S().musicPaused;
}

void AudioSystem::SetCategoryVolume(std::string_view category, float volume) {
    int c = FindCategory(category);
    if (c < 0) {
        Log::Warning(kTag, "no audio category \"" + std::string(category) + "\"");
        return;
    }
    // Stored within 0 to 1, then applied to what is playing by recomputing the gains.
    S().categories[static_cast<size_t>(c)].volume = std::clamp(volume, 0.0f, 1.0f);
    if (S().backend) ApplyGains();
}

// An unknown category gives 0, the same as a silent one.
float AudioSystem::CategoryVolume(std::string_view category) {
    int c = FindCategory(category);
    return c < 0 ? 0.0f : S().categories[static_cast<size_t>(c)].volume;
}

// Affects the voices playing now; an item of the category played afterwards starts unpaused.
void AudioSystem::PauseCategory(std::string_view category) {
    int c = FindCategory(category);
    if (c < 0 || !S().backend) return;
    ForVoicesOf(c, [](int v) { S().backend->PauseVoice(v); });
    if (MusicIn(c)) PauseMusic();
}

void AudioSystem::ResumeCategory(std::string_view category) {
    int c = FindCategory(category);
    if (c < 0 || !S().backend) return;
    ForVoicesOf(c, [](int v) { S().backend->ResumeVoice(v); });
    if (MusicIn(c)) ResumeMusic();
}

void AudioSystem::StopCategory(std::string_view category) {
    int c = FindCategory(category);
    if (c < 0 || !S().backend) return;
    ForVoicesOf(c, [](int v) {
        S().backend->StopVoice(v);
        ClearVoice(v);
    });
    if (MusicIn(c)) StopMusic();
}

void AudioSystem::StopAll() {
    if (!S().backend) return;
    ForVoicesOf(-1, [](int v) {
        S().backend->StopVoice(v);
        ClearVoice(v);
    });
    StopMusic();
}

void AudioSystem::PauseAll() {
    if (!S().backend) return;
    ForVoicesOf(-1, [](int v) { S().backend->PauseVoice(v); });
    PauseMusic();
}

// Nothing records how a voice came to be paused, so those paused through their category resume as
// well.
void AudioSystem::ResumeAll() {
    if (!S().backend) return;
    ForVoicesOf(-1, [](int v) { S().backend->ResumeVoice(v); });
    ResumeMusic();
}

void AudioSystem::Update(double realSeconds) {
    if (!S().backend) return;
    // The clock moves before the reaping, so voices that end within this step are released in the
    // same frame.
    S().backend->Advance(realSeconds);
    Reap();
}
