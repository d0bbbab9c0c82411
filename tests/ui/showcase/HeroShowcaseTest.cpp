/*
 * Checks how a HeroShowcase picks, keeps and times its hero models, and what it switches off while
 * hidden. SetModels fills the entries, ShowIndex picks the one to show, and the shown hero's
 * animation runs on a timer, so checks on it come after frames have run. Hiding the showcase or a
 * parent switches off its stage and lets go of the picture's GPU copy. Only the last test needs a
 * GL context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

#include "platform/core/GameObject.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/showcase/HeroShowcase.h"

namespace {
// The showcase on the bare engine (no renderer, no looks): the entries are
// plain objects, which is all the index and timer rules need.
class HeroShowcaseTest : public SceneUIFixture {
protected:
    HeroShowcase* Make() {
        BuildSceneUI(false);
        GameObject* holder = GameObject::Create("Holder", uiRoot->transform());
        return HeroShowcase::Create(holder->transform(), {400, 300});
    }
    // Reads each model's own switch rather than its state in the hierarchy, so a hidden parent
    // does not change the answer.
    static std::vector<bool> Shown(const HeroShowcase* s) {
        std::vector<bool> out;
        for (int i = 0; i < s->Count(); ++i) out.push_back(s->Model(i)->activeSelf());
        return out;
    }
};

TEST_F(HeroShowcaseTest, OnlyTheShownIndexIsActive) {
    HeroShowcase* s = Make();
    s->SetModels({101, 200, 300});
    EXPECT_EQ(Shown(s), (std::vector<bool>{false, false, false})) << "nothing shows before ShowIndex";
    struct Case {
        int index;
        std::vector<bool> shown;
        int expected;
    };
    // The cases share one showcase and run in order: 3 arrives while 2 is shown, so an index past
    // the end must hide the old model and report -1, and the closing 0 proves a model can be shown
    // again after that.
    const Case cases[] = {{1, {false, true, false}, 1}, {2, {false, false, true}, 2}, {3, {false, false, false}, -1},
                          {-1, {false, false, false}, -1}, {0, {true, false, false}, 0}};
    for (const Case& c : cases) {
        s->ShowIndex(c.index);
        EXPECT_EQ(Shown(s), c.shown) << c.index;
        EXPECT_EQ(s->shownIndex(), c.expected) << c.index;
    }
}

TEST_F(HeroShowcaseTest, ALevelChangeKeepsTheTypesModelAndANewTypeGetsItsOwn) {
    HeroShowcase* s = Make();
    s->SetModels({101, 200});
    GameObject* first = s->Model(0);
    GameObject* second = s->Model(1);
    Ref<GameObject> secondRef = second;  // reads as null once destroyed
    // 101 to 102 and 200 to 201 keep their objects and change only the id; 201 to 300 below is a
    // new type and needs a new object.
    s->SetModels({102, 201});
    EXPECT_EQ(s->Model(0), first);
    EXPECT_EQ(s->Model(1), second);
    EXPECT_EQ(s->modelIdAt(0), 102);
    EXPECT_EQ(s->modelIdAt(1), 201);
    s->SetModels({102, 300});
    EXPECT_EQ(s->Model(0), first);
    // Compared before any frame runs: the old model still exists, so the new one cannot have been
    // given its address.
    EXPECT_NE(s->Model(1), second);
    RunFrames(2);  // destruction takes effect at the frame's safe point
    EXPECT_EQ(secondRef.get(), nullptr) << "the replaced type's model is destroyed";
}

TEST_F(HeroShowcaseTest, TheShowAnimationPlaysAtOnceAndAgainWithinTheIdleInterval) {
    HeroShowcase* s = Make();
    s->SetModels({101, 200});
    s->ShowIndex(0);
    RunFrames(2);
    EXPECT_EQ(s->showAnimationsPlayed(), 1);
    // Each repeat comes after a draw from [3.5, 5) s: within 5 s one more at least, never two in 3.4 s.
    RunSeconds(3.3f);
    // 3.3 s is short of the earliest repeat at 3.5 s. The 1.8 s that follow make 5.1 s, past the
    // latest first repeat at 5 s but well before a second one, at 7 s or later.
    EXPECT_EQ(s->showAnimationsPlayed(), 1);
    RunSeconds(1.8f);
    EXPECT_EQ(s->showAnimationsPlayed(), 2);
    // Turning restarts the timer: the new hero plays at once.
    s->ShowIndex(1, true);
    RunFrames(2);
    EXPECT_EQ(s->showAnimationsPlayed(), 3);
    // Hidden, the stage is off and nothing plays.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->stage()->gameObject()->activeSelf());
    // Longer than the longest interval of 5 s, so a timer still running would have raised the
    // count.
    RunSeconds(6);
    EXPECT_EQ(s->showAnimationsPlayed(), 3);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->stage()->gameObject()->activeSelf());
}
TEST_F(HeroShowcaseTest, MadeUnderAHiddenScreenItsStageWaitsSwitchedOff) {
    BuildSceneUI(false);
    GameObject* screen = GameObject::Create("Screen", uiRoot->transform());
    screen->SetActive(false);
    HeroShowcase* s = HeroShowcase::Create(screen->transform(), {400, 300});
    s->SetModels({101});
    s->ShowIndex(0);
    RunFrames(2);
    EXPECT_FALSE(s->stage()->gameObject()->activeSelf()) << "nobody sees its picture";
    // Only the parent is switched; the showcase's own flag stays as it was, so the stage has to
    // follow the visibility of the whole hierarchy.
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(s->stage()->gameObject()->activeSelf());
}

TEST_F(HeroShowcaseTest, HiddenItsPictureHoldsNoGpuCopyAndShownAgainItIsFilledAgain) {
    if (!UseOffscreenWindow(640, 360)) GTEST_SKIP() << "no GL context";
    HeroShowcase* s = Make();
    s->SetModels({101});
    s->ShowIndex(0);
    ASSERT_NE(s->camera(), nullptr);
    s->camera()->backgroundColor = Color::green();  // what a filled picture shows around the hero
    RunFrames(2);
    // Holding a share of the picture keeps it alive through the hiding, so its gpu member can
    // still be read afterwards.
    std::shared_ptr<RenderTexture> picture = s->camera()->targetTexture;
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->gpu, nullptr);
    auto greenShare = [&] {
        std::vector<uint8_t> px;
        EXPECT_TRUE(RenderSystem::Get()->backend().ReadPixels(
            picture.get(), {0, 0, picture->width(), picture->height()}, px));
        size_t green = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            green += px[i] < 10 && px[i + 1] > 245 && px[i + 3] > 245;
        // Four bytes make a pixel: 150 green pixels in 1000 bytes give 600 / 1000 = 0.6. An empty
        // read counts as 0, which fails the checks for more than half.
        return px.empty() ? 0.0 : static_cast<double>(green) * 4 / static_cast<double>(px.size());
    };
    EXPECT_GT(greenShare(), 0.5);

    s->gameObject()->SetActive(false);
    EXPECT_EQ(picture->gpu, nullptr) << "hidden: its target's colour and depth are let go";
    RunFrames(2);
    EXPECT_EQ(picture->gpu, nullptr) << "nothing films it while hidden";

    s->gameObject()->SetActive(true);
    RunFrames(1);
    ASSERT_NE(picture->gpu, nullptr);
    EXPECT_GT(greenShare(), 0.5) << "the camera filled the new copy before it was shown";
}
}  // namespace
