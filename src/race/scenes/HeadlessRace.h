#pragma once
// A whole game session without a window: the menu scene first, then the race
// through the loading page with the autoplay driver at the wheel, the result
// committed, back to the menu, the profile saved. Prints a progress line now and
// then and, last, one JSON line per race. Runs inside a GameSession, which has
// installed the systems, tables and scenes and puts everything back afterwards.
#include <functional>
#include <string>
#include <vector>

#include "race/flow/RaceResult.h"

class HeadlessRace {
public:
    struct Options {
        int level = 1;
        bool endless = false;
        int races = 1;                 // races in a row (each level after the last, or endless again)
        float frameSeconds = 0.02f;    // one physics step per frame
        float progressEvery = 15;      // race seconds between progress lines; <= 0: none
        float maxRaceSeconds = 1800;   // a race still running after this is a failure
        bool printWallSeconds = true;  // the JSON line ends with the wall-clock time
        // After the last result stay on the result screen until `stop` says so
        // (nothing more is saved here: whoever stops the run saves).
        bool stayAfterLast = false;
        std::function<void(const std::string&)> print;  // unset: the log
        std::function<bool()> stop;                     // polled each frame (signals)
    };

    // Plays the session; 0 when every race reached its result (or `stop` ended
    // it without a failure), 1 otherwise.
    static int Run(const Options& options);
    // The results of the last Run, in order.
    static inline std::vector<RaceResult> results;
    // The text of a progress line for the race under way.
    static std::string ProgressLine();
    // What a race came to, as a player reads it: the result by mode (a position
    // in a race for places, the clock in a race against it, the distance in the
    // endless mode), the race clock, coins, eggs and stars.
    static std::string Summary(const RaceResult& result);
    // Why the last Run failed, one line (the set-up error of a race that could
    // not start, a stall); empty when it did not.
    static inline std::string failure;
};
