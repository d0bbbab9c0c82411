#pragma once
// The module framework's process-wide state (the managers' and backdrop's
// Instance pointers, the seams, the quality tier) back at its start values.
// The session owner calls it with the other layers' resets.
namespace UIModuleGlobals {
void Reset();
}
