#pragma once
// Groups widgets: its alpha multiplies everything below it, and with `clipping`
// on, everything below is cut to the panel's rectangle on the CPU (scroll areas,
// masked bars). A panel draws nothing itself.
#include "platform/ui/UIWidget.h"

class UIPanel : public UIWidget {
public:
    float alpha = 1;
    bool clipping = false;
};
