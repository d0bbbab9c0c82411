#pragma once
// Reads the widget blocks of a UI layout node ("sprite", "rawImage", "label", "button",
// "slider", "input", "scrollArea", "scrollBar", "panel", "camera", "root") onto
// an object. Each problem is handed to `problem` as one sentence without the
// file and node (the layout builder adds them); a bad field is skipped and the
// rest of the block still applies.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class GameObject;

namespace UILayoutReader {
using Problem = std::function<void(const std::string& message)>;

void ReadRawImage(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadSprite(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadLabel(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadPanel(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadButton(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadSlider(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadInput(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadScrollArea(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadScrollBar(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadCamera(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);
void ReadRoot(GameObject* owner, const nlohmann::ordered_json& block, const Problem& problem);

// The node keys above with their readers, in the order they are applied.
struct Block {
    const char* key;
    void (*read)(GameObject*, const nlohmann::ordered_json&, const Problem&);
};
const Block* Blocks(int& count);

// Registers every widget type with the prefab registry ("UISprite", "UILabel",
// "UIButton", ...), so that *.prefab.json templates can carry them (a sprite's
// type is "spriteType" there, "type" naming the component); problems there
// are logged.
void RegisterComponentTypes();
}  // namespace UILayoutReader
