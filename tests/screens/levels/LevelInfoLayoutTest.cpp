// The level information pop-up's left half from 4:3 to 21:9 with every
// level's missions: the mission rows and drop cards stay on the cream body of
// the frame (clear of its rim and lip and of the showcase panel laid over its
// right edge), and each mission's text fits its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "profile/PlayerData.h"
#include "screens/levels/LevelInfoControllor.h"
#include "support/scene/SceneUIFixture.h"
#include "support/scene/ScreenBoxes.h"

namespace {
using M = UISceneModuleType;

using Aspect = ScreenAspect;

struct Box {
    float left, bottom, right, top;
};

// The frame's rim (sides and top) and its rim with the lip (bottom), in design
// units: what of the frame sprite is not its cream body.
constexpr float kRim = 26;
constexpr float kRimAndLip = 38;

class LevelInfoLayoutTest : public SceneUIFixture, public ::testing::WithParamInterface<Aspect> {
protected:
    void SetUp() override {
        SceneUIFixture::SetUp();
        if (!UseOffscreenWindow(GetParam().width, GetParam().height)) GTEST_SKIP() << "no offscreen GL context";
    }
    static Box BoxOf(Transform* t) {
        const UIWidget* w = t->gameObject()->GetComponent<UIWidget>();
        EXPECT_NE(w, nullptr) << t->gameObject()->name() << " has no size";
        const Vector3 at = t->position();
        const Vector3 scale = t->lossyScale();
        const float hw = w ? w->width * scale.x / 2 : 0, hh = w ? w->height * scale.y / 2 : 0;
        return {at.x - hw, at.y - hh, at.x + hw, at.y + hh};
    }
};

TEST_P(LevelInfoLayoutTest, RowsAndDropsSitOnTheBodyAndTextsFitTheirRows) {
    PlayerData::Instance().SetCurrentChallengeLevel(5);
    BuildSceneUI(false);
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    ASSERT_NE(info, nullptr);
    info->InitData(1);
    Show(M::LevelInfo);
    RunSeconds(1.0f);
    Transform* left = info->LeftContent;
    Transform* right = info->RightContent;
    ASSERT_TRUE(left && right);
    const Box frame = BoxOf(left->Find("Panel"));
    const Box showcase = BoxOf(right->Find("Panel"));
    const Box body{frame.left + kRim, frame.bottom + kRimAndLip, std::min(frame.right - kRim, showcase.left),
                   frame.top - kRim};
    auto inside = [&](const std::string& what, const Box& b) {
        EXPECT_GE(b.left, body.left) << what;
        EXPECT_LE(b.right, body.right) << what;
        EXPECT_GE(b.bottom, body.bottom) << what;
        EXPECT_LE(b.top, body.top) << what;
    };
    for (int k = 1; k <= 3; ++k) {
        inside("TaskItem" + std::to_string(k), BoxOf(info->TaskContainer->Find("TaskItem" + std::to_string(k))));
        inside("DropItem" + std::to_string(k), BoxOf(info->DropContainer->Find("DropItem" + std::to_string(k))));
    }
    // Every level's missions, as the pop-up writes them.
    const int levels = GlobalConst::MaxLevel();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        info->InitData(level);
        for (int k = 1; k <= 3; ++k) {
            Transform* row = info->TaskContainer->Find("TaskItem" + std::to_string(k));
            UILabel* text = row->Find("ContentText")->gameObject()->GetComponent<UILabel>();
            ASSERT_NE(text, nullptr);
            const float printed = static_cast<float>(text->block().lineCount()) * text->style().fontSize *
                                  text->style().lineSpacing;
            EXPECT_LE(printed, BoxOf(row).top - BoxOf(row).bottom)
                << "level " << level << " mission " << k << ": \"" << text->text() << "\"";
            EXPECT_LE(text->block().lineCount(), 2) << "level " << level << " mission " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, LevelInfoLayoutTest,
                         ::testing::Values(Aspect{"FourThree", 1024, 768}, Aspect{"Wide", 1280, 720},
                                           Aspect{"Ultrawide", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
