/*
 * Queues non-empty labels in call order in one static list until Clear empties it.
 */
#include "platform/render/GUI.h"

std::vector<GUI::LabelRecord>& GUI::Labels() {
    static std::vector<LabelRecord> labels;
    return labels;
}

void GUI::Label(Rect position, std::string text, GUIStyle style) {
    if (text.empty()) return;
    Labels().push_back({position, std::move(text), style});
}
