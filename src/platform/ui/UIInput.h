#pragma once
// A one-line text field over SDL's text input, so IME and on-screen keyboards
// work: a click activates it (only one field is active at a time); typed text
// arrives as whole characters, each offered to the validation callback, which
// returns the character to insert or 0 to refuse it (digits only for a phone
// number, letters and digits for a code). Backspace removes one character (not
// one byte), Return submits and deactivates, Escape deactivates. The IME's
// uncommitted composition is shown after the text but not stored.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIInteractable.h"

class UIInput : public UIInteractable {
public:
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    int characterLimit = 0;  // characters; 0: no limit
    Validator onValidateInput;

    const std::string& text() const { return text_; }
    // Sets the text as is (no validation), cut to the limit.
    void SetText(std::string_view text);
    int characterCount() const;
    // Text plus the IME composition: what the field shows.
    std::string displayText() const;
    // Called with each change of the text, and on submit.
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;
    // Writes displayText() where the field shows it (its label); set by whoever
    // builds the field.
    std::function<void(const std::string&)> onDisplay;

    bool isActive() const { return Active() == this; }
    void Activate();
    void Deactivate();
    // The field taking keys now, if any: keyboard navigation stands aside then.
    static UIInput* Active();

    // Offers typed UTF-8 text character by character (what Update does with
    // the frame's input string).
    void Type(std::string_view utf8);
    void Backspace();

    void OnClick() override;
    void Update() override;
    void OnDisable() override;

private:
    void Changed();
    std::string text_;
    std::string shownComposition_;
};
