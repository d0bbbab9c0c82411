#pragma once
// `mechakart --ui-gallery`: every widget kind, every sprite family and the
// three label faces on one screen (resource "UI/Layouts/Gallery"), live: the
// buttons count clicks, the slider and the list scroll, the phone field takes
// digits. A second page (the tab at the top left, or the Tab key) shows the
// game's widgets and UI effects. Owns the atlas and the text context it draws with.
#include <memory>

class SpriteAtlasLibrary;
class TextContext;
class GameObject;

class UIGallery {
public:
    UIGallery();
    ~UIGallery();
    // Between the toolkit page and the widgets page.
    void TogglePage() { ShowPage(!showingWidgets_); }
    // Loads the art and fonts at the window's UI scale and builds the screen.
    void Build();

private:
    void FillList(GameObject* screen);
    void FillFamilies(GameObject* screen);
    void Wire(GameObject* screen);
    void ShowPage(bool widgets);
    std::unique_ptr<SpriteAtlasLibrary> atlas_;
    std::unique_ptr<TextContext> text_;
    int clicks_ = 0;
    GameObject* screen_ = nullptr;
    GameObject* widgetsPage_ = nullptr;
    bool showingWidgets_ = false;
};
