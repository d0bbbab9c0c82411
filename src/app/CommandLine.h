#pragma once
// The game's command line. Parse() never exits: it reports what to do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool fullscreen = false;
    bool help = false;
    bool version = false;  // print the version line and exit
    bool mute = false;
    bool autoplay = false;  // a driver steers the player's car
    bool endless = false;   // race the endless mode instead of a level
    bool stay = false;      // after the last race, stay on its result until asked to quit
    int level = 1;          // the level raced
    bool levelGiven = false;  // --level was on the command line
    int races = 1;          // headless: races in a row
    // Race with this hero (type x 100 + level), given to the data folder's profile.
    std::optional<int> hero;
    bool contentReport = false;
    bool uiGallery = false;  // show every UI widget, sprite family and font instead of the game
    int frames = -1;              // stop after this many frames; -1: run until quit
    float frameTime = 1.0f / 60;  // fixed frame length of headless runs, seconds
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string resourcesDir;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshot;       // written after the last frame
    bool frameTimeGiven = false;  // --frame-time was given: windowed frames are fixed too
    // Scripted key presses of a windowed run (screenshots, demos): the key goes
    // down at frame `from` and up after frame `to`.
    struct KeyPress {
        std::string key;  // an SDL key name: "Space", "Left", "R"...
        int from = 0;
        int to = 0;
    };
    std::vector<KeyPress> presses;
    // Frames written to PNG files during a windowed run (frame 1 is the first).
    struct Shot {
        int frame = 0;
        std::string file;
    };
    std::vector<Shot> shots;
    // Scripted left clicks at window pixels (origin top left): down at `frame`,
    // up at the next one.
    struct Click {
        int x = 0;
        int y = 0;
        int frame = 0;
    };
    std::vector<Click> clicks;
    int closeAt = 0;            // window: the window's close button is pressed at this frame (0: never)
    bool showFps = false;       // the frame-rate counter in the top-left corner
    std::string previewModule;  // open the scene holding this module type and show it
    // --bench startup: launch on the main menu, print the start-up figures as
    // one line once it takes input, and exit (1 when the start-up failed).
    bool benchStartup = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // non-empty: print it with the usage, exit status 2
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// "MechaKart <version>": the project's version, as --version prints it.
std::string VersionText();
