/*
 * Edits one line of UTF-8 text and gives the keyboard to at most one field at a time. A click
 * activates the field; Update then applies typed text, backspace, composition and the closing keys
 * until Deactivate hands the keyboard back. Incoming text is decoded by Next and rebuilt by
 * Append, so the limit counts characters, not bytes.
 */
#include "platform/ui/UIInput.h"

#include "platform/input/Input.h"

namespace {
UIInput*& ActiveField() {
    static UIInput* field = nullptr;
    return field;
}

// Decodes one UTF-8 character at `i`, advancing it; malformed bytes read as U+FFFD.
char32_t Next(std::string_view s, size_t& i) {
    // Callers must ensure i < s.size(). At least one byte is consumed per call, so their loops
    // end.
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed; the next call reads it as the start of
        // a character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Count(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        Next(s, i);
        ++n;
    }
    return n;
}
}  // namespace

UIInput* UIInput::Active() {
    return ActiveField();
}

int UIInput::characterCount() const {
    return Count(text_);
}

void UIInput::SetText(std::string_view text) {
    std::string cut;
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = Next(text, i);
        if (characterLimit > 0 && n >= characterLimit) break;
        Append(cut, c);
        ++n;
    }
    // Compared after the cut, so text that differs only beyond the limit raises no change.
    if (cut == text_) return;
    text_ = std::move(cut);
    Changed();
}

std::string UIInput::displayText() const {
    return text_ + shownComposition_;
}

void UIInput::Activate() {
    if (!interactable() || isActive()) return;
    // The other field closes first because its Deactivate stops text input, which would otherwise
    // undo the start below.
    if (UIInput* other = ActiveField()) other->Deactivate();
    ActiveField() = this;
    Input::StartTextInput();
}

void UIInput::Deactivate() {
    if (!isActive()) return;
    ActiveField() = nullptr;
    // An unfinished composition is dropped, so the final onDisplay shows only text_.
    shownComposition_.clear();
    Input::StopTextInput();
    if (onDisplay) onDisplay(displayText());
}

void UIInput::Type(std::string_view utf8) {
    bool changed = false;
    int count = characterCount();
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Next(utf8, i);
        if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a field
        if (characterLimit > 0 && count >= characterLimit) break;
        // The validator may replace the character, or return 0 to reject it; a rejected one does
        // not count towards the limit.
        if (onValidateInput) c = onValidateInput(text_, count, c);
        if (c == 0) continue;
        Append(text_, c);
        ++count;
        changed = true;
    }
    if (changed) Changed();
}

void UIInput::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a three-byte character is removed
    // whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.resize(i);
    Changed();
}

void UIInput::OnClick() {
    Activate();
}

void UIInput::Update() {
    if (!isActive()) return;
    if (!Input::inputString().empty()) Type(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::compositionString() != shownComposition_) {
        shownComposition_ = Input::compositionString();
        if (onDisplay) onDisplay(displayText());
    }
    // Comes after typing and backspace, so onSubmit gets this frame's edits too, and it runs
    // before the field closes.
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (onSubmit) onSubmit(text_);
        Deactivate();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Deactivate();
    }
}

void UIInput::OnDisable() {
    Deactivate();
}

void UIInput::Changed() {
    if (onChange) onChange(text_);
    if (onDisplay) onDisplay(displayText());
}
