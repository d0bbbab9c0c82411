#pragma once
// Process-wide flags and constants, set at start-up and changed only by the
// features that own them; nothing here is saved.
//
// The derived values read higher layers (the level table, the pay version, the
// profile's guide state). Foundation cannot include those, so each reads a hook
// that its owning layer installs at start-up; an unset hook gives the value a
// fresh install would have.
#include <array>
#include <functional>
#include <string>

#include "foundation/SceneType.h"
#include "platform/math/Vector3.h"

class GlobalConst {
public:
    // First entry into the menu scene in this run; the menu clears it after its set-up.
    static inline bool FirstIn = true;
    // Today's sign-in has been taken.
    static inline bool IsSignIn = false;
    // The menu module (a UISceneModuleType value) to open on the next menu entry.
    static inline int ShowModuleType = 0;
    // The scene the loading page loads next.
    static inline SceneType SceneName = SceneType::UIScene;
    static inline float PlayTime = 0.4f;  // seconds of a screen's slide animation
    static inline Vector3 ShowPos{0, 0, 0};
    static inline Vector3 LeftHidePos{-1000, 0, 0};
    static inline Vector3 RightHidePos{1000, 0, 0};
    static inline Vector3 TopHidePos{0, 1000, 0};
    static inline Vector3 BottomHidePos{0, -1000, 0};
    // The current scene finished its set-up / its UI modules exist.
    static inline bool IsReady = false;
    static inline bool IsUIReady = false;
    // Lateral lane positions for coins scattered across the road.
    static inline std::array<float, 5> lanes{-0.74f, -0.37f, 0.0f, 0.37f, 0.74f};

    // The level that opens the endless mode: 1 for the pay versions ShenHe (2),
    // ChangWan (3) and GuangDian (6), else 8.
    static int UnlockWujinLevel();
    // The number of levels: the row count of the level table.
    static int MaxLevel();
    // UI-guide step 14 still open and the current challenge level is 4.
    static bool LeftRoleGuideEnabled();
    // The profile still marks a new player and the current challenge level is 1.
    static bool StartGameGuideEnabled();

    // Hooks the owning layers install (pay version: platform settings; level count:
    // the tables; guide state and challenge level: the profile).
    struct Seams {
        std::function<int()> payVersionType;
        std::function<int()> levelCount;
        std::function<bool(int guideType)> uiGuideOpen;
        std::function<bool()> isNewPlayer;
        std::function<int()> currentChallengeLevel;
    };
    static inline Seams seams;

    // Start-up values again (tests; a new run).
    static void ResetForTests();
};
