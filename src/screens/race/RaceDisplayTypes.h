#pragma once
// Registers the race display controllers with the prefab registry by name, and
// their process-wide hooks with the session's resets.
namespace RaceDisplayTypes {
void RegisterAll();
}  // namespace RaceDisplayTypes
