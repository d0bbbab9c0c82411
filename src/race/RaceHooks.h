#pragma once
// Calls from the race into presentation that lives in higher layers (the scene
// effect player of the UI widgets, the coin burst of the pick-ups). The owning
// layer installs them; unset hooks do nothing, so a bare race still runs.
#include <functional>
#include <string>

#include "platform/math/Vector3.h"

class Transform;

struct RaceHooks {
    // A named scene effect at a world position, under `parent`, after `delay` s.
    static inline std::function<void(const std::string& name, Vector3 position, Transform* parent, float delay)>
        playSceneParticle;
    // A burst of `coins` coins flying out at `position`.
    static inline std::function<void(int coins, Vector3 position)> dropCoin;

    static void PlaySceneParticle(const std::string& name, Vector3 position, Transform* parent, float delay) {
        if (playSceneParticle) playSceneParticle(name, position, parent, delay);
    }
    static void DropCoin(int coins, Vector3 position) {
        if (dropCoin) dropCoin(coins, position);
    }
};
