#pragma once
// The audio toolkit: named audio items grouped into categories, each category
// with its own volume; items played as voices (several copies at once) or as the
// one music track. The toolkit keeps its own voice-to-item table because the
// mixer has no notion of groups: category volumes, pauses and copy counts are
// worked out from that table.
//
// Use: AudioSystem::Open(options) once at start-up (the app does this; the first
// play opens it with defaults if nobody did), LoadContainer("Audio/AudioContainer"),
// then play by item id. Close() at shutdown. Main loop only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioContainerConfig.h"

class AudioBackend;

struct AudioOpenOptions {
    // No device: SDL's "dummy" driver, which plays silently in real time.
    bool headless = false;
    // No device and no decoding: voices end on the loop's clock. A headless race
    // runs far faster than real time, so real-time voices would never free.
    bool loopClock = false;
    // Everything plays at volume 0; state (counts, the track, pauses) is kept.
    bool mute = false;
    // SDL audio driver to ask for first; empty: SDL's choice (SDL_AUDIODRIVER applies).
    std::string driver;
    int frequency = 44100;
    int voices = 32;
};

class AudioSystem {
public:
    // Opens SDL audio on a device, else on the dummy driver, else on a null backend
    // that only keeps time. Opening when already open only applies `mute`.
    static void Open(const AudioOpenOptions& options = {});
    // Runs on `backend` (tests: a NullAudioBackend whose time they control).
    static void OpenWith(std::unique_ptr<AudioBackend> backend, bool mute = false);
    static void Close();
    static bool IsOpen();
    // "pulseaudio", "alsa", "dummy", "null"; empty when closed.
    static std::string DriverName();
    static AudioBackend* Backend();

    static void SetMuted(bool muted);
    static bool Muted();

    // Loads a container description (a resource path such as "Audio/AudioContainer",
    // with a .json file behind it); item files are relative to its folder. Replaces
    // the items of an earlier container. Opens the toolkit if needed. Returns false
    // (logging the file, the item and the field) when the description is bad; a
    // listed file that does not exist is logged and that item is left out.
    static bool LoadContainer(std::string_view resourcePath);
    // The same from a description in memory whose files live under `folder`.
    static bool LoadContainerText(std::string_view text, std::string_view source, const std::string& folder);
    static bool HasItem(std::string_view id);
    static std::optional<std::string> ItemCategory(std::string_view id);
    // Full path of an item's file; empty when unknown.
    static std::string ItemFile(std::string_view id);
    static std::vector<std::string> ItemIds();
    static std::vector<std::string> Categories();

    // Decodes the item's file now, so that its first play reads no file (a race
    // readies the sounds of its steps). False when unknown or it does not decode.
    static bool Preload(std::string_view id);
    // Plays a copy of the item at `volume` (0 to 1, under its category's volume).
    // False when the item is unknown, its file does not decode or no voice is free.
    static bool Play(std::string_view id, float volume = 1);
    // Lets go of every decoded clip: those not playing at once, a playing one when
    // its last copy ends unless it is preloaded or played again first; and closes
    // every opened track but the current one. A later play decodes or opens the
    // file again. Runs at each scene change, once the old scene is gone and before
    // the new one readies its own sounds.
    static void ReleaseIdleAudio();
    // Items whose clip is decoded now (tests and memory reports).
    static int DecodedClipCount();
    // Copies of the item playing now (paused copies count).
    static int PlayingCount(std::string_view id);
    static void Stop(std::string_view id);

    // The music track: playing an item replaces the current track.
    static bool PlayMusic(std::string_view id, float volume = 1);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    // Id of the track playing or paused; empty when none.
    static std::string CurrentMusic();
    static bool MusicPaused();

    // Category volumes apply to the playing items of the category at once.
    static void SetCategoryVolume(std::string_view category, float volume);
    static float CategoryVolume(std::string_view category);
    // Pause, resume and stop the voices of a category, and the track when its item
    // belongs to the category.
    static void PauseCategory(std::string_view category);
    static void ResumeCategory(std::string_view category);
    static void StopCategory(std::string_view category);
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();

    // Releases voices that ended and advances a device-less backend's clock.
    // Called every frame by the toolkit's engine system while open.
    static void Update(double realSeconds);
};
