#pragma once
// The figures of one launch: when each stage of the start-up was reached,
// counted from the process's start, and how long each frame took until the
// main menu first took input. `mechakart --bench startup` prints them as one
// line and exits; scripts/startup-bench.sh takes the median of several runs.
#include <array>
#include <string>
#include <vector>

class StartupReport {
public:
    // In the order a launch reaches them.
    enum class Stage {
        Main,          // main() entered (the executable and its libraries loaded)
        Session,       // paths, seed, audio, the component types registered
        Video,         // the video subsystem started
        Window,        // the window and its GL context
        Content,       // the sprite atlas and the fonts for the window's height
        FirstFrame,    // the first frame presented: the loading page on screen
        ModulesReady,  // the menu scene's first modules built (IsReady and IsUIReady)
        ModulesBuilt,  // the whole creation sequence ended
        PageDone,      // the loading page hidden
        Interactive,   // the first frame in which the main menu takes input
        Count
    };
    static constexpr int kStages = static_cast<int>(Stage::Count);
    // Frames longer than this are hitches a player sees.
    static constexpr double kSlowFrameSeconds = 0.050;

    // Seconds from the process's start to now. The first call fixes the base
    // (the kernel's start time of the process, to 10 ms); main calls it first.
    static double SinceProcessStart();
    // The key of a stage in the report line ("first_frame").
    static const char* Key(Stage stage);

    // The first time a stage is reached counts; later marks are ignored.
    void Mark(Stage stage, double secondsSinceStart);
    bool Reached(Stage stage) const { return at_[Index(stage)] >= 0; }
    double At(Stage stage) const { return at_[Index(stage)]; }
    // One frame until the menu took input: its work (input, update, draw and
    // present, not the wait for the frame-rate cap), where it began and ended,
    // and whether the loading page was up during it.
    void Frame(double workSeconds, double beganAt, double endedAt, bool loadingPageShown);
    void CountError() { ++errors_; }

    int frames() const { return frames_; }
    int slowFrames() const { return slowFrames_; }
    double longestFrame() const { return longest_; }
    int longestFrameIndex() const { return longestIndex_; }  // 1 = the first frame; 0: none
    int pageFrames() const { return pageFrames_; }
    // The loading page's frames per second, from its first frame's start to its
    // last frame's end; 0 with fewer than two page frames.
    double pageFramesPerSecond() const;
    int errors() const { return errors_; }

    // Empty when the launch reached the menu without an error logged; otherwise
    // what went wrong, naming the first stage that was not reached.
    std::string Failure() const;
    // "startup main=8 session=30 ... interactive=2270 frames=71 page_frames=61
    // page_fps=30.0 longest_frame=38 longest_at=1 slow_frames=0 errors=0":
    // stages in whole milliseconds since the process started (-1: not reached).
    std::string Line() const;
    // Each frame's work in whole milliseconds, in order: "startup frames (ms): 41 12 9 ...".
    std::string FramesLine() const;

private:
    static int Index(Stage stage) { return static_cast<int>(stage); }
    std::array<double, kStages> at_ = [] {
        std::array<double, kStages> a{};
        a.fill(-1);
        return a;
    }();
    int frames_ = 0;
    int slowFrames_ = 0;
    double longest_ = 0;
    int longestIndex_ = 0;
    int pageFrames_ = 0;
    double pageBegan_ = -1, pageEnded_ = -1;
    int errors_ = 0;
    std::vector<double> work_;
};
