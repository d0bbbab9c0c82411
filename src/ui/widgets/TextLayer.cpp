/*
 * Rewraps the text of the label on the same object and sets its sorting order, from Start if
 * ApplyNow is set or when a caller asks. Without a label neither step does anything.
 */
#include "ui/widgets/TextLayer.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/text/TextWrap.h"

std::string TextLayer::WarpWord(std::string_view originalWord, int lineWidth) {
    return TextWrap::WarpWord(originalWord, lineWidth);
}

std::string TextLayer::WarpRichWord(std::string_view originalWord, int lineWidth) {
    return TextWrap::WarpRichWord(originalWord, lineWidth);
}

void TextLayer::ApplyWordEffect() {
    if (auto* label = GetComponent<UILabel>()) {
        // Old breaks go first, so applying twice does not wrap around earlier breaks.
        const std::string flat = TextWrap::StripNewlines(label->text());
        label->SetText(IsRichText ? WarpRichWord(flat, lineWidth) : WarpWord(flat, lineWidth));
    }
    ApplySortingOrder();
}

void TextLayer::ApplySortingOrder() {
    if (auto* label = GetComponent<UILabel>()) label->sortingOrder = orderInLayer;
}

void TextLayer::Start() {
    if (ApplyNow) ApplyWordEffect();
}
