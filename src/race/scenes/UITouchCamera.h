#pragma once
// The touch test of a UI camera: the layers whose widgets it lets receive
// presses. The UI toolkit's cameras take this role once they exist; until then
// the input-layer controller sets this mask and the race display reads it.
#include "platform/core/Component.h"

class UITouchCamera : public Component {
public:
    int eventReceiveMask = ~0;  // bit n: layer n accepts touches
};
