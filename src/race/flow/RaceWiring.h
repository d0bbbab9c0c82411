#pragma once
// Scene objects a race cannot run without. Missing one is a mistake in the scene
// build, not a state of play: development builds stop through the assert handler
// (tests replace it), release builds log what to fix and the caller carries on
// as best it can. Optional listeners keep their quiet null checks instead.
#include <string_view>

namespace RaceWiring {
#ifdef MK_RELEASE
inline bool loud = false;
#else
inline bool loud = true;
#endif

// Reports that `what` is missing; `fix` tells the scene builder what to add.
void Missing(std::string_view what, std::string_view fix);

// Whether `wired` is set; reports it missing otherwise.
template <class T>
bool Require(const T* wired, std::string_view what, std::string_view fix) {
    if (wired) return true;
    Missing(what, fix);
    return false;
}
}  // namespace RaceWiring
