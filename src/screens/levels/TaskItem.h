#pragma once
// One mission row of the level information: the mission's text and the mark
// shown once the player has completed that mission on this level.
#include <string_view>

#include "platform/core/Component.h"

class UILabel;
class UISprite;

class TaskItem : public Component {
public:
    UILabel* ContentText = nullptr;  // child "ContentText"
    UISprite* GetImage = nullptr;    // child "GetImage": the completed mark

    // Finds the children; called before the first use.
    void Bind();
    void SetContentText(std::string_view text);
    void SetGetImage(bool completed);
    bool completed() const;

    std::string TypeName() const override { return "TaskItem"; }
};
