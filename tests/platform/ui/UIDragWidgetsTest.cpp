// Widgets driven by dragging: the slider follows the pointer along its track,
// the scroll bar and its list move together, and a quick long move is a swipe
// that carries where it started and ended.
#include "UIFixture.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UISlider.h"

namespace {
class UIDragWidgetsTest : public UIFixture {
protected:
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Frame({Mouse(SDL_MOUSEBUTTONDOWN, from)});
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            Frame({Mouse(SDL_MOUSEMOTION, from + (to - from) * t)});
        }
        Frame({Mouse(SDL_MOUSEBUTTONUP, to)});
    }
};

TEST_F(UIDragWidgetsTest, TheSliderFollowsThePointerAndShowsItsValue) {
    GameObject* go = Node("Volume");
    go->AddComponent<UISprite>()->SetSize(200, 20);  // x -100..100
    go->AddComponent<UIBoxCollider>();
    auto* slider = go->AddComponent<UISlider>();
    GameObject* fill = Node("Fill", go->transform());
    fill->AddComponent<UISprite>()->SetSize(200, 20);
    GameObject* thumb = Node("Thumb", go->transform());
    thumb->AddComponent<UISprite>()->SetSize(20, 20);
    std::vector<float> heard;
    slider->AddValueListener([&](float v) { heard.push_back(v); });
    Frame();
    Drag({-60, 0}, {50, 0});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    EXPECT_NEAR(fill->GetComponent<UISprite>()->clipRect.width, 0.75f, 1e-4);
    EXPECT_NEAR(thumb->transform()->localPosition().x, 50, 1e-3);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.front(), 0.2f, 1e-2);  // the press itself sets the value
    Drag({50, 0}, {400, 0});              // past the end: clamped
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(UIDragWidgetsTest, TheScrollBarAndItsListMoveTogether) {
    GameObject* list = Node("List");
    list->AddComponent<UISprite>()->SetSize(300, 200);
    list->AddComponent<UIBoxCollider>();
    auto* area = list->AddComponent<UIScrollArea>();
    area->contentLength = 1000;
    area->visibleLength = 200;
    Node("Content", list->transform());
    GameObject* barObject = Node("Bar");
    barObject->transform()->SetLocalPosition({200, 0, 0});
    barObject->AddComponent<UISprite>()->SetSize(20, 200);  // y -100..100, value 0 at the top
    barObject->AddComponent<UIBoxCollider>();
    auto* bar = barObject->AddComponent<UIScrollBar>();
    bar->thumbSize = 0.2f;
    Node("Thumb", barObject->transform())->AddComponent<UISprite>()->SetSize(20, 40);
    area->scrollBar = bar;
    bar->scrollArea = area;
    Frame();
    // Thumb centre from y 80 (top) to 0: (100 - 0) / 200 = 0.5 of the bar, minus
    // half the thumb, over the free 0.8: value 0.5.
    Drag({200, 80}, {200, 0});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
    EXPECT_NEAR(area->offset(), 400, 1e-2);
    area->SetValue(1);
    EXPECT_NEAR(bar->value(), 1, 1e-4);
    EXPECT_NEAR(bar->transform()->Find("Thumb")->localPosition().y, -80, 1e-3);
}

TEST_F(UIDragWidgetsTest, AQuickLongMoveIsASwipeWithItsEnds) {
    UIButton* steer = MakeButton("Steer", {0, 0}, {600, 400});
    Vector2 from, to;
    int swipes = 0, routerSwipes = 0;
    steer->AddSwipeListener([&](Vector2 a, Vector2 b) {
        from = a;
        to = b;
        ++swipes;
    });
    ui->router().onSwipe.push_back([&](UIInteractable* t, Vector2, Vector2) { routerSwipes += t == steer; });
    Frame();
    Drag({-100, 0}, {100, 0}, 2);  // 200 units in 4 frames
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(routerSwipes, 1);
    EXPECT_NEAR(from.x, -100, 1);
    EXPECT_NEAR(to.x, 100, 1);
    Drag({0, 0}, {20, 0}, 2);  // too short
    EXPECT_EQ(swipes, 1);
}
}  // namespace
