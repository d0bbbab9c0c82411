#pragma once
// Base of every module controller (one screen or pop-up). The manager calls
// Init once right after creating the module; Show puts it up, Hide starts
// taking it down (a concrete module then pops itself from its manager), Back
// is what the back key does while the module is on top (nothing here).
#include "platform/core/Component.h"

class UIBase : public Component {
public:
    virtual void Init() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Back() {}
};
