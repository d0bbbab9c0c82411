#pragma once
// Diagnostic lines in world space, drawn by every camera that draws the Default
// layer to the screen. A line with no duration lasts one frame.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/DrawList.h"

class Debug {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0);
    static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0);
    static int lineCount() { return static_cast<int>(Lines().size()); }
    static void ClearLines() { Lines().clear(); }

    // Renderer plumbing: this frame's lines as a line list; then drop the expired.
    static void BuildGeometry(DynamicGeometry& out);
    static void EndFrame();

private:
    struct Line {
        Vector3 start, end;
        Color color;
        double expires;
    };
    static std::vector<Line>& Lines();
};
