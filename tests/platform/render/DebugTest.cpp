/*
 * Checks debug lines and GUI labels on the null backend: a test queues lines or adds a component
 * with OnGUI, runs frames, then reads what was drawn and what is still queued.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Debug.h"
#include "platform/render/GUI.h"

namespace {
using Kind = NullRenderBackend::Kind;

class FpsLabel : public Component {
public:
    bool show = true;
    void OnGUI() override {
        if (show) GUI::Label({10, 10, 200, 30}, "FPS 60", {Color::yellow(), 24});
    }
};

using DebugTest = RenderFixture;

TEST_F(DebugTest, LinesLastOneFrameUnlessGivenADuration) {
    MakeCamera("Cam");
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red());
    Debug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::green(), 0.5f);
    Frame();
    ASSERT_EQ(backend().Count(Kind::Dynamic), 1);
    auto it = std::find_if(backend().records().begin(), backend().records().end(),
                           [](auto& r) { return r.kind == Kind::Dynamic; });
    EXPECT_EQ(it->instances, 4);  // two lines, two ends each
    EXPECT_EQ(it->shader, ShaderNames::Lines);
    // The plain line is dropped after its frame; the ray stays until the frames below have used up
    // its 0.5 seconds.
    EXPECT_EQ(Debug::lineCount(), 1);
    RunFrames(40);
    EXPECT_EQ(Debug::lineCount(), 0);
    Frame();
    EXPECT_EQ(backend().Count(Kind::Dynamic), 0);
}

TEST_F(DebugTest, LinesShowOnlyOnScreenCamerasThatDrawTheDefaultLayer) {
    Camera* ui = MakeCamera("UI");
    // This mask holds layer 5 alone, so the line on layer 0 has no camera to show it.
    ui->cullingMask = 1 << 5;
    Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    Frame();
    EXPECT_EQ(backend().Count(Kind::Dynamic), 0);
}

TEST_F(DebugTest, LabelsAskedInOnGuiAreCountedThenForgotten) {
    MakeCamera("Cam");
    auto* label = GameObject::Create("ShowFPS")->AddComponent<FpsLabel>();
    Frame();
    EXPECT_EQ(rs->stats().guiLabels, 1);
    // Labels are asked for anew each frame, so none may be left over.
    EXPECT_TRUE(GUI::labels().empty());
    label->show = false;
    Frame();
    EXPECT_EQ(rs->stats().guiLabels, 0);
}
}  // namespace
