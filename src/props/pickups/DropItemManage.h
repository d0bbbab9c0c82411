#pragma once
// The screen feedback of pick-ups: coins flying from where they were taken to
// the race display's coin counter, and the short labels (a racer out, the lap,
// an egg). Also draws the prop a prop box hands out. One per race scene.
//
// The race display owns the drawing: it installs `showDropCoins` (screen-space
// coins from a UI position to the counter) and `showLabel`; unset, the
// feedback is only counted (headless races).
#include <array>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Transform;

class DropItemManage : public Component {
public:
    static inline DropItemManage* Instance = nullptr;
    static constexpr int kFallbackPropId = 14;  // ShapeShift, when the chances never reach the draw
    static constexpr int kFirstDrawnProp = 14;
    static constexpr int kLastDrawnProp = 25;

    // Where the coin counter sits in the UI camera's space (the display may move it).
    static inline Vector3 coinCounterPos{186, 213, 0};
    // Draws `count` coins flying from `uiPos` (GetUIPos of the pick-up) to coinCounterPos.
    static inline std::function<void(Vector3 uiPos, int count)> showDropCoins;
    static inline std::function<void(const std::string& text)> showLabel;
    // World to UI position (the race display's cameras); unset: the world position.
    static inline std::function<Vector3(Vector3 worldPos)> worldToUI;

    int droppedCoins = 0;  // coins sent flying this race
    int labelsShown = 0;

    void DropCoin(Vector3 worldPos, int Count);
    void ShowWeedOut(int playerID);
    void ShowCircleCount(int count);
    void ShowGetColorEgg();
    // 1..100 against the running sum of the chance column (PropRate for the
    // player, NPCPropRate for opponents) over props 14..25.
    int GetRandomPropId(bool isPlayer);
    // The same choice for a given draw `r` in 1..100 (tests, tools).
    int PropIdForDraw(int r, bool isPlayer) const;
    Vector3 GetUIPos(Vector3 worldPos) const;
    void Recycle(Transform* item);

    // Reads the chance columns (once per race, before the start).
    void LoadRates();

    void Awake() override;
    void OnDestroy() override;
    // Every hook unset (a session's end).
    static void ResetHooks() {
        showDropCoins = nullptr;
        showLabel = nullptr;
        worldToUI = nullptr;
        coinCounterPos = {186, 213, 0};
    }

private:
    void Label(const std::string& text);
    static constexpr size_t kDrawn = kLastDrawnProp - kFirstDrawnProp + 1;
    std::array<int, kDrawn> playerRates_{};  // hundredths
    std::array<int, kDrawn> npcRates_{};
};
