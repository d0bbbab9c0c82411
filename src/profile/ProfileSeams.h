#pragma once
// Connects the lower layers' hooks to the profile: the guide state, the new-player
// flag and the challenge level that GlobalConst's derived values read.
namespace ProfileSeams {
void Install();
}
