#pragma once
// Shared look-ups of the character screens.
class ToolController {
public:
    // How many upgrades in a row the player can pay for now with the profile's
    // coins and jewels; for a character not owned (level 0), 1 when its price
    // can be paid, else 0.
    static int GetTipCounnt(int modelId);
};
