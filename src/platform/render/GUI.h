#pragma once
// Immediate-mode diagnostics text: labels asked for during a frame (typically
// from OnGUI) are drawn over everything at the end of that frame, then
// forgotten. Rectangles are in screen pixels from the top-left corner.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderTypes.h"

struct GUIStyle {
    Color color = Color::white();
    int fontSize = 14;  // pixels
};

class GUI {
public:
    static void Label(Rect position, std::string text, GUIStyle style = {});

    struct LabelRecord {
        Rect position;
        std::string text;
        GUIStyle style;
    };
    // This frame's labels, in call order.
    static const std::vector<LabelRecord>& labels() { return Labels(); }
    static void Clear() { Labels().clear(); }

private:
    static std::vector<LabelRecord>& Labels();
};
