// mechakart: the game's entry point.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/StartupReport.h"

int main(int argc, char** argv) {
    // The start-up figures count from the process's start; this fixes their base.
    const double mainEnteredAt = StartupReport::SinceProcessStart();
    // Nothing may escape as a crash: whatever was not handled on the way ends the
    // run with one line saying what it was.
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        ParseResult parsed = ParseCommandLine(args);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "mechakart: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
            return 2;
        }
        if (parsed.options.help) {
            std::printf("%s", UsageText().c_str());
            return 0;
        }
        if (parsed.options.version) {
            std::printf("%s\n", VersionText().c_str());
            return 0;
        }
        GameApp app(parsed.options, mainEnteredAt);
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mechakart: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "mechakart: stopped by an unexpected error\n");
    }
    return 1;
}
