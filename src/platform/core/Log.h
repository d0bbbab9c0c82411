#pragma once
// The engine's one log sink: levels, a subsystem tag, a switch, and a replaceable
// output (tests capture it). Messages may carry rich-text colour tags such as
// "<color=yellow>…</color>"; the console output turns them into terminal colours.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogRecord {
    LogLevel level;
    std::string tag;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Info(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
    static void Warning(std::string_view tag, std::string_view message) { Write(LogLevel::Warning, tag, message); }
    static void Error(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }
    static void Write(LogLevel level, std::string_view tag, std::string_view message);

    // On in development builds, off in release builds; the game may switch it.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void SetMinimumLevel(LogLevel level);

    // Replaces the output; an empty sink restores the console. Returns the old sink.
    static Sink SetSink(Sink sink);
    // Console form of a record: "[W] tag: message" with colour tags turned into
    // terminal escapes (or stripped when colour is off).
    static std::string Format(const LogRecord& record, bool colour);
    static std::string StripColourTags(std::string_view message);
};

// Programmer mistakes go through one replaceable handler (default: log and abort).
using AssertHandler = std::function<void(const char* expression, const char* file, int line, std::string_view)>;
AssertHandler SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(const char* expression, const char* file, int line, std::string_view message);

#define MK_ASSERT(cond, msg) \
    do { \
        if (!(cond)) AssertFailed(#cond, __FILE__, __LINE__, (msg)); \
    } while (0)
