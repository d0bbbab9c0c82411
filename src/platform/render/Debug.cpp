/*
 * Keeps world-space lines in one static list, turns them into line-list geometry for drawing, and
 * drops the expired ones. EndFrame has to follow BuildGeometry within a frame, because a line
 * without duration expires at the very time it was added.
 */
#include "platform/render/Debug.h"

#include "platform/core/Time.h"

std::vector<Debug::Line>& Debug::Lines() {
    static std::vector<Line> lines;
    return lines;
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    // A negative duration counts as 0; 2 seconds asked for at time 10 expire at 12.
    Lines().push_back({start, end, color, Time::timeAsDouble() + (duration > 0 ? duration : 0)});
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

void Debug::BuildGeometry(DynamicGeometry& out) {
    out.Clear();
    out.lines = true;
    for (const Line& l : Lines()) {
        auto i = static_cast<uint32_t>(out.vertices.size());
        out.vertices.push_back({l.start, {0, 0}, l.color});
        out.vertices.push_back({l.end, {1, 0}, l.color});
        out.indices.push_back(i);
        out.indices.push_back(i + 1);
    }
}

void Debug::EndFrame() {
    // Frame time has already advanced past this frame's lines when they were drawn.
    const double now = Time::timeAsDouble();
    std::erase_if(Lines(), [now](const Line& l) { return l.expires <= now; });
}
