#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {
class StepCounter : public Component {
public:
    int steps = 0;
    std::vector<float> stepDeltas;
    std::vector<int> stepsPerFrame;
    int stepsThisFrame = 0;
    void FixedUpdate() override {
        ++steps;
        ++stepsThisFrame;
        stepDeltas.push_back(Time::deltaTime());
    }
    void Update() override {
        stepsPerFrame.push_back(stepsThisFrame);
        stepsThisFrame = 0;
    }
};

class FixedStepTest : public EngineFixture {};

struct FrameCase {
    std::vector<float> frames;
    std::vector<int> expectedSteps;  // physics steps in each frame
};

TEST_F(FixedStepTest, AccumulatorRunsExactStepCountsForUnevenFrames) {
    const std::vector<FrameCase> cases = {
        // 0.01 + 0.03 = 0.04: two steps, both in the second frame.
        {{0.01f, 0.03f, 0.05f, 0.005f, 0.015f}, {0, 2, 2, 0, 1}},
        // Sixty frames of 1/60 s are one second: exactly fifty steps.
        {std::vector<float>(60, 1.0f / 60.0f), {}},
        // A hitch longer than the maximum frame is clamped: 1/3 s gives 16 steps, no storm.
        {{2.0f}, {16}},
    };
    for (const FrameCase& c : cases) {
        Engine::Get().Reset();
        auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
        // Let Start run with a frame too short for a step.
        RunFrames(1, 0.0f);
        counter->stepsPerFrame.clear();
        for (float dt : c.frames) RunFrames(1, dt);
        if (!c.expectedSteps.empty()) {
            EXPECT_EQ(counter->stepsPerFrame, c.expectedSteps);
        } else {
            EXPECT_EQ(counter->steps, 50);
        }
        for (float d : counter->stepDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    }
}

TEST_F(FixedStepTest, TimeInsideAStepIsTheFixedTime) {
    struct Probe : Component {
        std::vector<float> fixedTimes;
        void FixedUpdate() override { fixedTimes.push_back(Time::time()); }
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    RunFrames(1, 0.0f);
    RunFrames(1, 0.05f);
    ASSERT_EQ(probe->fixedTimes.size(), 2u);
    EXPECT_FLOAT_EQ(probe->fixedTimes[0], 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedTimes[1], 0.04f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(FixedStepTest, TenThousandFramesOfSixtyHertzGiveExactSteps) {
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    RunFrames(1, 0.0f);
    RunFrames(6000, 1.0f / 60.0f);  // 100 simulated seconds
    EXPECT_EQ(counter->steps, 5000);
}
}  // namespace
