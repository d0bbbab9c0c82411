/*
 * Gathers the timings of one launch and turns them into report text. Marks fill a table of stage
 * times that starts at -1, and each frame updates the running totals, the longest frame and the
 * loading page's span. Failure, Line and FramesLine only read that state. SinceProcessStart
 * supplies the time scale by adding a steady clock to the process age, which is read once.
 */
#include "app/StartupReport.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
// The process's age now, from the kernel's record of its start (clock ticks
// since boot, field 22 of /proc/self/stat) and the boot-time clock it is kept
// on. 0 where that cannot be read: the figures then count from main.
double ProcessAgeNow() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in field 2 may hold spaces and parentheses: count from its end.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping two characters passes the parenthesis and the space after it, so the first word
    // read is field 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Consumes fields 3 to 21, which leaves the stream at field 22 for the read below.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    const double age = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 -
                       static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    // An age outside 0 to 60 seconds is treated as unreadable.
    return age > 0 && age < 60 ? age : 0;
}

long Milliseconds(double seconds) {
    // Negative input means not reached and stays exactly -1; 0.0304 s becomes 30.
    return seconds < 0 ? -1 : std::lround(seconds * 1000);
}
}  // namespace

double StartupReport::SinceProcessStart() {
    using Clock = std::chrono::steady_clock;
    // Both statics are set on the first call only, so later calls add steady time to one fixed
    // age.
    static const Clock::time_point base = Clock::now();
    static const double ageAtBase = ProcessAgeNow();
    return ageAtBase + std::chrono::duration<double>(Clock::now() - base).count();
}

const char* StartupReport::Key(Stage stage) {
    // Indexed by the enum's value, so the order must match Stage; a stage added without a key
    // would leave a null entry.
    static constexpr const char* kKeys[kStages] = {"main",  "session",      "video",        "window",
                                                   "content", "first_frame", "modules_ready", "modules_built",
                                                   "page_done", "interactive"};
    return kKeys[Index(stage)];
}

void StartupReport::Mark(Stage stage, double secondsSinceStart) {
    if (!Reached(stage)) at_[Index(stage)] = secondsSinceStart;
}

void StartupReport::Frame(double workSeconds, double beganAt, double endedAt, bool loadingPageShown) {
    ++frames_;
    work_.push_back(workSeconds);
    if (workSeconds > kSlowFrameSeconds) ++slowFrames_;
    // The strict comparison keeps the earliest of equally long frames, and the index counts from 1
    // because frames_ has already been raised.
    if (workSeconds > longest_) {
        longest_ = workSeconds;
        longestIndex_ = frames_;
    }
    if (!loadingPageShown) return;
    // Only the first page frame sets the beginning, while each one moves the end.
    if (pageFrames_++ == 0) pageBegan_ = beganAt;
    pageEnded_ = endedAt;
}

double StartupReport::pageFramesPerSecond() const {
    const double span = pageEnded_ - pageBegan_;
    // For example, 61 page frames over 2.0 s give 30.5.
    return pageFrames_ >= 2 && span > 0 ? pageFrames_ / span : 0;
}

std::string StartupReport::Failure() const {
    for (int i = 0; i < kStages; ++i) {
        const auto stage = static_cast<Stage>(i);
        // A missing stage outranks logged errors: with both, only the stage is named.
        if (!Reached(stage)) return std::string("the start-up never reached ") + Key(stage);
    }
    if (errors_ > 0) return std::to_string(errors_) + (errors_ == 1 ? " error" : " errors") + " logged";
    return {};
}

std::string StartupReport::Line() const {
    std::string line = "startup";
    for (int i = 0; i < kStages; ++i) {
        const auto stage = static_cast<Stage>(i);
        line += std::string(" ") + Key(stage) + "=" + std::to_string(Milliseconds(At(stage)));
    }
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.1f", pageFramesPerSecond());
    line += " frames=" + std::to_string(frames_) + " page_frames=" + std::to_string(pageFrames_) +
            " page_fps=" + fps + " longest_frame=" + std::to_string(Milliseconds(longest_)) +
            " longest_at=" + std::to_string(longestIndex_) + " slow_frames=" + std::to_string(slowFrames_) +
            " errors=" + std::to_string(errors_);
    return line;
}

std::string StartupReport::FramesLine() const {
    std::string line = "startup frames (ms):";
    for (double w : work_) line += " " + std::to_string(Milliseconds(w));
    return line;
}
