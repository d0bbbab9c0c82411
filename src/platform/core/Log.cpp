/*
 * Filters log messages, then sends each to the installed sink or, without one, to stderr as a
 * formatted line. A sink receives the raw record with its colour tags still in place; tags are
 * rewritten only for console text or by StripColourTags. The switch, minimum level, sink and
 * assert handler are process-wide state shared by the static calls.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
#ifdef MK_RELEASE
bool g_enabled = false;
#else
bool g_enabled = true;
#endif
LogLevel g_minimum = LogLevel::Info;
Log::Sink g_sink;
AssertHandler g_assert;

const char* AnsiFor(std::string_view colour) {
    if (colour == "red") return "\033[31m";
    if (colour == "green") return "\033[32m";
    if (colour == "yellow") return "\033[33m";
    if (colour == "blue") return "\033[34m";
    if (colour == "magenta") return "\033[35m";
    if (colour == "cyan") return "\033[36m";
    // Unknown names fall back to white, so an unfamiliar tag still disappears from the output.
    return "\033[37m";
}

// Rewrites "<color=X>" and "</color>" tags; everything else is kept verbatim.
std::string RewriteTags(std::string_view message, bool colour) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            // For "<color=red>" at i = 0, close is 10 and the name is the 3 characters from index
            // 7. With no '>' left, the tag is copied as plain text.
            size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                if (colour) out += AnsiFor(message.substr(i + 7, close - i - 7));
                i = close + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            if (colour) out += "\033[0m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
    if (!g_enabled || level < g_minimum) return;
    LogRecord record{level, std::string(tag), std::string(message)};
    if (g_sink) {
        g_sink(record);
        return;
    }
    // Checked once, on the first console write; redirecting stderr later does not change it.
    static const bool colour = isatty(fileno(stderr)) != 0;
    std::string line = Format(record, colour);
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool Log::Enabled() { return g_enabled; }
void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

std::string Log::Format(const LogRecord& record, bool colour) {
    // Indexed by the LogLevel value, so the order must match the enum.
    static constexpr const char* kLevel[] = {"I", "W", "E"};
    std::string line = "[";
    line += kLevel[static_cast<int>(record.level)];
    line += "] ";
    line += record.tag;
    line += ": ";
    line += RewriteTags(record.message, colour);
    return line;
}

std::string Log::StripColourTags(std::string_view message) { return RewriteTags(message, false); }

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler old = std::move(g_assert);
    g_assert = std::move(handler);
    return old;
}

void AssertFailed(const char* expression, const char* file, int line, std::string_view message) {
    // A handler that returns does not stop the abort; only leaving by other means, such as
    // throwing, avoids it.
    if (g_assert) g_assert(expression, file, line, message);
    std::fprintf(stderr, "assertion failed: %s (%s:%d) %.*s\n", expression, file, line,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}
