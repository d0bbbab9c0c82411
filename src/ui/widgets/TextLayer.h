#pragma once
// Wraps a label's text by the width rule every bitmap text uses and puts the
// label on a sorting order. With ApplyNow it does both when the object starts.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class UILabel;

class TextLayer : public Component {
public:
    int orderInLayer = 0;
    int lineWidth = 10;
    bool ApplyNow = false;
    bool IsRichText = false;

    static std::string WarpWord(std::string_view originalWord, int lineWidth);
    static std::string WarpRichWord(std::string_view originalWord, int lineWidth);

    // The label's text without its "\n"s, wrapped at lineWidth, and the sorting order.
    void ApplyWordEffect();
    void ApplySortingOrder();

    void Start() override;
    std::string TypeName() const override { return "TextLayer"; }
};
