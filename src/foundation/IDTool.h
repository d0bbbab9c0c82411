#pragma once
// Character ids: type × 100 + level; level 0 means the character is not owned.
class IDTool {
public:
    static constexpr int GetModelLevel(int modelId) { return modelId % 100; }
    static constexpr int GetModelType(int modeId) { return modeId / 100; }
};
