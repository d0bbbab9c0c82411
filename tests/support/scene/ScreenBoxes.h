#pragma once
// Layout checks across screen shapes: the screen sizes a case runs at, and the
// box a widget covers on screen (its place, plus and minus half its scaled size).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIWidget.h"

struct ScreenAspect {
    const char* name;
    int width, height;
};
inline void PrintTo(const ScreenAspect& a, std::ostream* os) {
    *os << a.width << "x" << a.height;
}

struct ScreenBox {
    std::string name;
    float left, bottom, right, top;
};

// A missing node or a node without a size fails the test and gives an empty box.
inline ScreenBox WidgetBox(Transform* t, const std::string& name) {
    EXPECT_NE(t, nullptr) << name;
    if (!t) return {name, 0, 0, 0, 0};
    const UIWidget* w = t->gameObject()->GetComponent<UIWidget>();
    EXPECT_NE(w, nullptr) << name << " has no size";
    const Vector3 at = t->position();
    const Vector3 scale = t->lossyScale();
    const float hw = w ? w->width * scale.x / 2 : 0, hh = w ? w->height * scale.y / 2 : 0;
    return {name, at.x - hw, at.y - hh, at.x + hw, at.y + hh};
}
