/*
 * Turns the argument list into an AppOptions, or into one error text for the terminal. Options()
 * holds a table that maps each option name to its help text and a function that parses the value
 * and stores it. ParseCommandLine() looks names up there and UsageText() prints the same table, so
 * a new entry is parsed and documented at once. Parsers report failure by returning a message, and
 * an empty string means success. The first failure ends parsing, and rules about combinations run
 * only after every argument has been applied.
 */
#include "app/CommandLine.h"

#include <SDL_keyboard.h>

#include <charconv>
#include <functional>
#include <map>

#include "foundation/EnumNames.h"
#include "foundation/UISceneModuleType.h"

namespace {
// Far beyond any real use, small enough that frame and level arithmetic cannot
// overflow an int.
constexpr int kMaxFrames = 1'000'000'000;
// Only a ceiling for parsing. GameApp::LevelExists() compares the number with the real level count
// once the tables can be read.
constexpr int kMaxLevel = 9999;
constexpr int kMaxRaces = 1000;

// Accepts the text only if the number uses up all of it: "12" passes, while "12x", " 12", "+12"
// and an empty string fail. A value too large for T fails too instead of wrapping. `out` may
// already hold the 12 of "12x" on failure, so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// std::stof reports bad or out-of-range text by throwing, which becomes false here. It also
// accepts leading spaces, "nan" and "inf", so a caller has to check the range itself.
bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Stores the press only after every check has passed, so a rejected value leaves o.presses as it
// was.
std::string ParsePress(const std::string& v, AppOptions& o) {
    const std::string error = "--press needs KEY@FRAME or KEY@FROM-TO, not '" + v + "'";
    // The last '@' separates key and frames, so the '@' key itself can be named: "@@5" is key "@"
    // at frame 5. A position of 0 means that the key name is empty.
    const auto at = v.rfind('@');
    if (at == std::string::npos || at == 0) return error;
    AppOptions::KeyPress press;
    press.key = v.substr(0, at);
    const std::string frames = v.substr(at + 1);
    // For "Space@10-20" the dash splits "10" from "20". Without a dash, substr() up to npos takes
    // the whole text and the press lasts one frame. A leading minus, as in "-5", leaves nothing
    // before the dash and fails.
    const auto dash = frames.find('-');
    if (!ParseNumber(frames.substr(0, dash), press.from) || press.from < 1) return error;
    press.to = press.from;
    if (dash != std::string::npos &&
        (!ParseNumber(frames.substr(dash + 1), press.to) || press.to < press.from))
        return error;
    // Checking `to` covers `from` as well, since from <= to holds by now. GameApp::FeedPresses()
    // releases the key at to + 1, which must still fit in an int.
    if (press.to > kMaxFrames)
        return "--press: frames go up to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
    // FeedPresses() looks the name up again for each event and doesn't test the result, so an
    // unknown name has to be stopped here.
    if (SDL_GetKeyFromName(press.key.c_str()) == SDLK_UNKNOWN)
        return "--press: unknown key '" + press.key + "'";
    o.presses.push_back(press);
    return {};
}

std::string ParseShot(const std::string& v, AppOptions& o) {
    const std::string error = "--shot needs FRAME:FILE, not '" + v + "'";
    // The first colon ends the frame number, so the file name may contain more of them:
    // "120:a:b.png" writes frame 120 to "a:b.png". An empty file name is an error.
    const auto colon = v.find(':');
    if (colon == std::string::npos || colon + 1 >= v.size()) return error;
    AppOptions::Shot shot;
    if (!ParseNumber(v.substr(0, colon), shot.frame) || shot.frame < 1) return error;
    if (shot.frame > kMaxFrames)
        return "--shot: frames go up to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
    shot.file = v.substr(colon + 1);
    o.shots.push_back(shot);
    return {};
}

std::string ParseClick(const std::string& v, AppOptions& o) {
    const std::string error = "--click needs X,Y@FRAME (window pixels from the top left), not '" + v + "'";
    const auto comma = v.find(',');
    const auto at = v.rfind('@');
    // With the '@' behind the comma, the length at - comma - 1 below cannot wrap around. In
    // "640,360@10" the comma is at 3 and the '@' at 7, so y is the 3 characters "360".
    if (comma == std::string::npos || at == std::string::npos || at < comma) return error;
    AppOptions::Click click;
    if (!ParseNumber(v.substr(0, comma), click.x) ||
        !ParseNumber(v.substr(comma + 1, at - comma - 1), click.y) ||
        !ParseNumber(v.substr(at + 1), click.frame) || click.x < 0 || click.y < 0 || click.frame < 1)
        return error;
    // One frame less than the other limits, because the button goes up on the frame after the
    // click and that frame must stay within kMaxFrames too.
    if (click.frame >= kMaxFrames)
        return "--click: frames go up to " + std::to_string(kMaxFrames - 1) + ", not '" + v + "'";
    o.clicks.push_back(click);
    return {};
}

// One row of the option table. When takesValue is false, valueName is empty and `apply` gets an
// empty string that it ignores.
struct Option {
    bool takesValue;
    const char* valueName;
    const char* help;
    std::function<std::string(AppOptions&, const std::string&)> apply;  // returns an error
};

// Built on the first call and shared by all later ones. The map sorts by name, so the help lists
// the options alphabetically, whatever their order here.
const std::map<std::string, Option>& Options() {
    static const std::map<std::string, Option> options = {
        {"--headless",
         {false, "", "no window and no sound; the loop runs as fast as it can",
          [](AppOptions& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--frames",
         {true, "N", "stop after N frames",
          [](AppOptions& o, const std::string& v) {
              // -1 is the default for "no limit" and cannot be typed, since negative counts are
              // refused. 0 is valid: a windowed run then leaves its loop before the first frame.
              if (!ParseNumber(v, o.frames) || o.frames < 0) return "--frames needs a count, not '" + v + "'";
              if (o.frames > kMaxFrames)
                  return "--frames: at most " + std::to_string(kMaxFrames) + ", not '" + v + "'";
              return std::string();
          }}},
        {"--frame-time",
         {true, "SECONDS",
          "fixed frame length (headless runs: default 1/60; windowed: real time unless given or "
          "--screenshot)",
          [](AppOptions& o, const std::string& v) {
              // Recorded apart from the value, because a windowed run switches to fixed frames
              // when the option is given, even if the length equals the default.
              o.frameTimeGiven = true;
              // The comparisons also turn away what ParseFloat() lets through: "nan" fails `> 0`
              // and "inf" fails `<= 1`.
              return ParseFloat(v, o.frameTime) && o.frameTime > 0 && o.frameTime <= 1
                         ? ""
                         : "--frame-time needs seconds in (0, 1], not '" + v + "'";
          }}},
        {"--seed",
         {true, "S", "seed of the random numbers (same seed, same race)",
          [](AppOptions& o, const std::string& v) {
              // Parsed as unsigned, so "-1" is an error and not a huge seed. The optional stays
              // empty unless the option is given, and GameApp then takes a seed from the clock.
              uint64_t s = 0;
              if (!ParseNumber(v, s)) return "--seed needs a whole number, not '" + v + "'";
              o.seed = s;
              return std::string();
          }}},
        {"--data-dir",
         {true, "DIR", "folder for the profile and settings",
          [](AppOptions& o, const std::string& v) {
              // An empty value, as in "--data-dir=", acts as if the option were absent: GameApp
              // falls back to the default folder.
              o.dataDir = v;
              return std::string();
          }}},
        {"--resources",
         {true, "DIR", "folder of the game's resources",
          [](AppOptions& o, const std::string& v) {
              o.resourcesDir = v;
              return std::string();
          }}},
        {"--window",
         {true, "WxH", "window size in pixels (default 1280x720)",
          [](AppOptions& o, const std::string& v) {
              // "1280x720" splits at index 4 into 1280 and 720. A second 'x' stays in the height
              // text and makes it fail. Both numbers go to locals first, so the options change
              // only when the pair is valid.
              auto x = v.find('x');
              int w = 0, h = 0;
              if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                  !ParseNumber(v.substr(x + 1), h))
                  return "--window needs WIDTHxHEIGHT such as 1280x720, not '" + v + "'";
              if (w < 160 || h < 120 || w > 16384 || h > 16384)
                  return "--window " + v + " is out of range: width 160 to 16384, height 120 to 16384";
              o.windowWidth = w;
              o.windowHeight = h;
              return std::string();
          }}},
        {"--fullscreen",
         {false, "", "fill the screen",
          [](AppOptions& o, const std::string&) {
              o.fullscreen = true;
              return std::string();
          }}},
        {"--press",
         {true, "KEY@F[-G]", "window: hold KEY (an SDL key name) from frame F to G (default F); repeatable",
          [](AppOptions& o, const std::string& v) { return ParsePress(v, o); }}},
        {"--screenshot",
         {true, "FILE", "write the last frame to a PNG file",
          [](AppOptions& o, const std::string& v) {
              o.screenshot = v;
              return std::string();
          }}},
        {"--shot",
         {true, "F:FILE", "window: write frame F to a PNG file; repeatable",
          [](AppOptions& o, const std::string& v) { return ParseShot(v, o); }}},
        {"--click",
         {true, "X,Y@F", "window: left click at window pixel X,Y (from the top left) on frame F; repeatable",
          [](AppOptions& o, const std::string& v) { return ParseClick(v, o); }}},
        {"--close-at",
         {true, "F", "window: close the window at frame F, as its close button does",
          [](AppOptions& o, const std::string& v) {
              // Frames start at 1, which leaves 0 free to mean "never".
              if (!ParseNumber(v, o.closeAt) || o.closeAt < 1)
                  return "--close-at needs a frame number, not '" + v + "'";
              if (o.closeAt > kMaxFrames)
                  return "--close-at: frames go up to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
              return std::string();
          }}},
        {"--show-fps",
         {false, "", "show the frame rate in the top-left corner (F3 toggles it in development builds)",
          [](AppOptions& o, const std::string&) {
              o.showFps = true;
              return std::string();
          }}},
        {"--preview-module",
         {true, "NAME", "window: open the scene holding the UI module NAME (e.g. LevelInfo) and show it",
          [](AppOptions& o, const std::string& v) {
              // GameApp::StartModulePreview() parses the same name again and calls value() on the
              // result without a test, so it relies on this check.
              if (!EnumParse<UISceneModuleType>(v, false))
                  return "--preview-module: no UI module named '" + v + "'";
              o.previewModule = v;
              return std::string();
          }}},
        {"--bench",
         {true, "startup",
          "window: launch on the main menu, print the start-up figures (ms since the process "
          "started) once it takes input, and exit; status 1 if the start-up failed",
          [](AppOptions& o, const std::string& v) {
              if (v != "startup") return "--bench: the one benchmark is 'startup', not '" + v + "'";
              o.benchStartup = true;
              return std::string();
          }}},
        {"--autoplay",
         {false, "", "a driver steers the player's car",
          [](AppOptions& o, const std::string&) {
              o.autoplay = true;
              return std::string();
          }}},
        {"--level",
         {true, "N",
          "race level N (default 1; without --level, --endless or --autoplay the game opens on the menus)",
          [](AppOptions& o, const std::string& v) {
              if (!ParseNumber(v, o.level) || o.level < 1)
                  return "--level needs a level number, not '" + v + "'";
              if (o.level > kMaxLevel)
                  return "--level: levels go up to " + std::to_string(kMaxLevel) + ", not '" + v + "'";
              // Tells "--level 1" from the default level 1: the first starts a race, the second
              // lets the game open on the menus.
              o.levelGiven = true;
              return std::string();
          }}},
        {"--endless",
         {false, "", "race the endless mode",
          [](AppOptions& o, const std::string&) {
              o.endless = true;
              return std::string();
          }}},
        {"--hero",
         {true, "ID",
          "race with hero ID (type x 100 + level 1-5, e.g. 105), given to the profile of the data folder",
          [](AppOptions& o, const std::string& v) {
              int id = 0;
              // The last two digits are the level: 105 is type 1 at level 5, while 200 (level 0)
              // and 206 (level 6) are refused. Whether the hero exists is checked by
              // GameApp::GiveHero(), which has the character table.
              if (!ParseNumber(v, id) || id < 101 || id % 100 < 1 || id % 100 > 5)
                  return "--hero needs a hero id (type x 100 + level 1-5, e.g. 105), not '" + v + "'";
              o.hero = id;
              return std::string();
          }}},
        {"--races",
         {true, "N", "headless: races in a row, each on the next level (default 1)",
          [](AppOptions& o, const std::string& v) {
              if (!ParseNumber(v, o.races) || o.races < 1) return "--races needs a count, not '" + v + "'";
              if (o.races > kMaxRaces)
                  return "--races: at most " + std::to_string(kMaxRaces) + " in a row, not '" + v + "'";
              return std::string();
          }}},
        {"--stay",
         {false, "", "stay on the last race's result until asked to quit (window closed, SIGTERM, SIGINT)",
          [](AppOptions& o, const std::string&) {
              o.stay = true;
              return std::string();
          }}},
        {"--mute",
         {false, "", "play without sound output",
          [](AppOptions& o, const std::string&) {
              o.mute = true;
              return std::string();
          }}},
        {"--content-report",
         {false, "", "print a summary of the levels and characters, then exit",
          [](AppOptions& o, const std::string&) {
              o.contentReport = true;
              return std::string();
          }}},
        {"--ui-gallery",
         {false, "", "window: show every UI widget, sprite family and font",
          [](AppOptions& o, const std::string&) {
              o.uiGallery = true;
              return std::string();
          }}},
        {"--version",
         {false, "", "print the version and exit",
          [](AppOptions& o, const std::string&) {
              o.version = true;
              return std::string();
          }}},
        {"--help",
         {false, "", "show this help",
          [](AppOptions& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
    };
    return options;
}
}  // namespace

// `args` must not include the program name, which would be reported as an unknown option. On an
// error the returned options may be half filled, so callers must look at `error` first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    const auto& options = Options();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (name == "-h") name = "--help";
        // "--window=800x600" becomes name and value here. Only the first '=' splits, so
        // "--data-dir=/a=b" keeps "/a=b". inlineValue is needed because an empty value after '='
        // still counts as given.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = options.find(name);
        if (it == options.end()) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        if (it->second.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value (" + it->second.valueName + ")";
                return result;
            }
            // The next argument is taken as it stands, even if it begins with dashes, and the
            // increment keeps the loop from reading it as an option.
            value = args[++i];
        } else if (!it->second.takesValue && inlineValue) {
            result.error = name + " takes no value";
            return result;
        }
        // Options apply from left to right. A repeated one overwrites the earlier value, except
        // --press, --shot and --click, which add to their lists.
        if (std::string e = it->second.apply(result.options, value); !e.empty()) {
            result.error = e;
            return result;
        }
    }
    // These checks wait until here so that the order of the arguments doesn't matter. The chain
    // reports just the first conflict it finds.
    if (result.options.endless && result.options.level != 1) {
        result.error = "--endless and --level cannot be combined";
    } else if (result.options.headless && !result.options.screenshot.empty()) {
        result.error =
            "--screenshot needs a window; for a screenshot without a display use SDL_VIDEODRIVER=offscreen";
    } else if (result.options.headless && result.options.uiGallery) {
        result.error = "--ui-gallery needs a window; without a display use SDL_VIDEODRIVER=offscreen";
    } else if (result.options.headless && !result.options.presses.empty()) {
        result.error = "--press needs a window (the headless demo is driven by the autoplay driver)";
    } else if (result.options.headless && !result.options.shots.empty()) {
        result.error =
            "--shot needs a window; for a screenshot without a display use SDL_VIDEODRIVER=offscreen";
    } else if (result.options.headless && !result.options.clicks.empty()) {
        result.error = "--click needs a window (the headless demo is driven by the autoplay driver)";
    } else if (result.options.headless && result.options.closeAt > 0) {
        result.error = "--close-at needs a window (a headless run ends with --frames)";
    } else if (result.options.headless && result.options.benchStartup) {
        result.error = "--bench startup needs a window; without a display use SDL_VIDEODRIVER=offscreen";
    } else if (result.options.benchStartup &&
               (result.options.levelGiven || result.options.endless || result.options.autoplay ||
                result.options.uiGallery || !result.options.previewModule.empty())) {
        result.error = "--bench startup measures the launch to the main menu: it takes no race, gallery or preview";
    } else if (result.options.headless && !result.options.previewModule.empty()) {
        result.error = "--preview-module needs a window; without a display use SDL_VIDEODRIVER=offscreen";
    }
    return result;
}

std::string UsageText() {
    std::string text = "Usage: mechakart [options]\n\nOptions:\n";
    for (const auto& [name, option] : Options()) {
        std::string left = "  " + name + (option.takesValue ? std::string(" ") + option.valueName : "");
        // Pads short entries to a common column: "  --seed S" has 10 characters and gets 16
        // spaces. The test matters because resize() would cut a longer entry.
        if (left.size() < 26) left.resize(26, ' ');
        text += left + " " + option.help + "\n";
    }
    return text;
}

std::string VersionText() {
    return std::string("MechaKart ") + MK_VERSION;
}
