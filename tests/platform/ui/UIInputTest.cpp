// Text fields take typed text character by character (never byte by byte),
// through the validation callback, and hand keys back when they close.
#include "UIFixture.h"
#include "platform/ui/UIInput.h"

namespace {
class UIInputTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* go = Node("Phone");
        go->AddComponent<UISprite>()->SetSize(300, 60);
        go->AddComponent<UIBoxCollider>();
        field = go->AddComponent<UIInput>();
        Frame();
    }
    static SDL_Event Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        return e;
    }
    UIInput* field = nullptr;
};

TEST_F(UIInputTest, ValidationSeesWholeCharactersAndTheLimitCountsCharacters) {
    field->characterLimit = 4;
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return (c >= '0' && c <= '9') || c >= 0x4E00 ? c : 0;  // digits and ideographs
    };
    Tap({0, 0});
    ASSERT_TRUE(field->isActive());
    Frame({Text("1a2\xE4\xB8\xAD")});  // "1a2中": the letter is refused
    EXPECT_EQ(field->text(), "12\xE4\xB8\xAD");
    EXPECT_EQ(field->characterCount(), 3);
    Frame({Text("345")});  // only one more fits
    EXPECT_EQ(field->text(), "12\xE4\xB8\xAD" "3");
    Frame({Key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    Frame({Key(SDL_KEYUP, SDLK_BACKSPACE)});
    Frame({Key(SDL_KEYDOWN, SDLK_BACKSPACE)});  // removes the ideograph whole, all three bytes
    EXPECT_EQ(field->text(), "12");
}

TEST_F(UIInputTest, CompositionShowsButIsNotStoredAndReturnSubmits) {
    std::string shown, submitted;
    field->onDisplay = [&](const std::string& s) { shown = s; };
    field->onSubmit = [&](const std::string& s) { submitted = s; };
    Tap({0, 0});
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::snprintf(edit.edit.text, sizeof edit.edit.text, "%s", "ni");
    Frame({Text("A"), edit});
    EXPECT_EQ(field->text(), "A");
    EXPECT_EQ(shown, "Ani");
    Frame({Text("\xE4\xBD\xA0")});  // the IME commits
    EXPECT_EQ(field->text(), "A\xE4\xBD\xA0");
    Frame({Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(submitted, "A\xE4\xBD\xA0");
    EXPECT_FALSE(field->isActive());
    EXPECT_EQ(UIInput::Active(), nullptr);
}
}  // namespace
