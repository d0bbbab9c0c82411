// The race display's layout from 4:3 to 21:9: every control and plate on the
// screen, none over another, and the touch controls big enough for thumbs.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "profile/PlayerData.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/RaceDisplayFixture.h"
#include "support/scene/ScreenBoxes.h"

namespace {
using Aspect = ScreenAspect;
using Box = ScreenBox;

class RaceDisplayLayoutTest : public RaceDisplayFixture, public ::testing::WithParamInterface<Aspect> {
protected:
    Box BoxOf(const std::string& path) { return WidgetBox(DisplayPart(path), path); }
};

// The parts that stay on screen through the race (the time plate, the gift
// button and the mission rows shown too, as some races have them).
const char* const kParts[] = {"Rank",     "Coins",   "Time",    "PathLenArea/PathLen/Back",
                              "Pause",    "Gift",    "Speed",   "Left",
                              "Right",    "PickProp", "SpeedUp", "FlyBomb",
                              "Shield",   "Missions/Mission1", "Missions/Mission2", "Missions/Mission3"};

TEST_P(RaceDisplayLayoutTest, NothingOverlapsAndEverythingIsOnScreen) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    BuildRace(3, 3);
    for (const char* part : {"Time", "Gift", "Missions/Mission1", "Missions/Mission2", "Missions/Mission3"})
        DisplayPart(part)->gameObject()->SetActive(true);
    RunFrames(1);
    const float halfW = UIRoot::screenWidth() / 2, halfH = UIRoot::screenHeight() / 2;
    std::vector<Box> boxes;
    for (const char* part : kParts) boxes.push_back(BoxOf(part));
    for (const Box& b : boxes) {
        EXPECT_GE(b.left, -halfW) << b.name;
        EXPECT_LE(b.right, halfW) << b.name;
        EXPECT_GE(b.bottom, -halfH) << b.name;
        EXPECT_LE(b.top, halfH) << b.name;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST_P(RaceDisplayLayoutTest, TouchControlsAreThumbSized) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    BuildRace(3, 3);
    // About 10 mm on a phone whose 720 design units are 65 mm tall.
    constexpr float kThumb = 110;
    for (const char* part : {"Left", "Right", "PickProp", "SpeedUp", "FlyBomb", "Shield", "Pause"}) {
        const Box b = BoxOf(part);
        EXPECT_GE(b.right - b.left, kThumb * 0.8f) << part;
        EXPECT_GE(b.top - b.bottom, kThumb * 0.8f) << part;
    }
    for (const char* part : {"Left", "Right", "PickProp"}) {
        const Box b = BoxOf(part);
        EXPECT_GE(b.right - b.left, kThumb * 1.4f) << part << " is used all race long";
    }
}

TEST_P(RaceDisplayLayoutTest, TheLastSecondsNumberStaysClearOfTheRivalTip) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    BuildRace(3, 3);
    Transform* number = DisplayPart("TimeDown");
    ASSERT_NE(number, nullptr);
    number->gameObject()->SetActive(true);
    DisplayPart("OpponentTips")->gameObject()->SetActive(true);
    RunFrames(1);
    // The number's box at the top of its pulse, under the tip's plate and caption.
    const Box digits = BoxOf("TimeDown");
    const float pulseTop = number->position().y + (digits.top - number->position().y) * 1.3f;
    for (const char* part : {"OpponentTips/Plate", "OpponentTips/Caption"})
        EXPECT_LE(pulseTop, BoxOf(part).bottom) << part;
}

TEST_P(RaceDisplayLayoutTest, TheSpeedPlateCentresWhenTheSteeringButtonsAreAbsent) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    BuildRace(1, 1);  // the first level: no steering buttons
    RunFrames(1);
    const Box first = BoxOf("Speed");
    EXPECT_NEAR((first.left + first.right) / 2, 0.0f, 1.0f);
    EXPECT_GE(first.bottom, -UIRoot::screenHeight() / 2);
    // Once the steering buttons are there the plate goes back beside them.
    PlayerData::Instance().SetCurrentChallengeLevel(3);
    display->Show();
    RunFrames(1);
    const Box right = BoxOf("Right"), beside = BoxOf("Speed");
    EXPECT_GE(beside.left, right.right);
    EXPECT_NEAR(beside.bottom, first.bottom, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, RaceDisplayLayoutTest,
                         ::testing::Values(Aspect{"FourThree", 960, 720}, Aspect{"Wide", 1280, 720},
                                           Aspect{"Ultrawide", 2560, 1080}, Aspect{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
