/*
 * Checks how device facts are sorted into the Low, Middle and High tiers, and what the tier does
 * to particle effects. The tier lives in a static, deviceQualityLevel, which Init fills from
 * SystemInfo and QualityParticleControl consults when its object is activated. Tests that change
 * it reset it afterwards so the next one starts at High.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "foundation/QualityParticleControl.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {
using L = DeviceQualityLevel;
using G = GraphicsDeviceType;

// One device and the tier it must get; the name also becomes the test's name, so it has to be
// unique and free of spaces.
struct TierCase {
    const char* name;
    QualitySetting::DeviceFacts facts;
    L expected;
};
// GoogleTest finds this overload through the argument's type and prints the case name on failure
// instead of raw bytes.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

// The defaults describe an ES 3 device, so a case states just the figures that matter to it.
QualitySetting::DeviceFacts Es3(int gpuMb, int ramMb, int cores, std::string version = "OpenGL ES 3.0 Mesa") {
    return {std::move(version), G::OpenGLES3, gpuMb, ramMb, cores};
}

class QualityTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(QualityTierTest, Classifies) { EXPECT_EQ(QualitySetting::Classify(GetParam().facts), GetParam().expected); }

// High needs all three: graphics memory above 180, system memory above 1024 and more than one
// core. Thus 181, 1025 and 2 are High, and lowering any one of them by one gives Middle. The
// graphics API is decisive before that: ES 2, by version text or by device type, Vulkan and the
// null device are Low however large the memory is.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, QualityTierTest,
    ::testing::Values(
        TierCase{"AllAtTheirBoundsIsHigh", Es3(181, 1025, 2), L::High},
        TierCase{"GraphicsMemoryOneBelowIsMiddle", Es3(180, 1025, 2), L::Middle},
        TierCase{"SystemMemoryOneBelowIsMiddle", Es3(181, 1024, 2), L::Middle},
        TierCase{"OneCoreIsMiddle", Es3(181, 1025, 1), L::Middle},
        TierCase{"BigEs3IsHigh", Es3(4096, 16384, 8), L::High},
        TierCase{"Es2ByNameIsLowWithLargeMemory", Es3(4096, 16384, 8, "OpenGL ES 2.0 build 7"), L::Low},
        TierCase{"Es2ByNameInAnyCaseIsLow", Es3(4096, 16384, 8, "oPeNgL eS 2.0"), L::Low},
        TierCase{"Es2ApiIsLow", {"OpenGL ES 3.0", G::OpenGLES2, 4096, 16384, 8}, L::Low},
        TierCase{"VulkanIsLow", {"Vulkan 1.3", G::Vulkan, 4096, 16384, 8}, L::Low},
        TierCase{"NullDeviceIsLow", {"Null Device", G::Null, 0, 16384, 8}, L::Low},
        // A desktop 3.3 core context offers everything ES 3 does.
        TierCase{"DesktopCoreCountsAsEs3", {"3.3 (Core Profile) Mesa 22.3.6", G::OpenGLCore, 2048, 16384, 8}, L::High},
        TierCase{"DesktopCoreWithLittleMemoryIsMiddle", {"3.3 (Core Profile)", G::OpenGLCore, 128, 16384, 8},
                 L::Middle}),
    [](const ::testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

TEST(QualitySettingTest, HighBeforeInitAndIsHighQualityFollowsTheLevel) {
    QualitySetting::ResetForTests();
    EXPECT_TRUE(QualitySetting::IsHighQuality());
    QualitySetting::deviceQualityLevel = L::Middle;
    EXPECT_FALSE(QualitySetting::IsHighQuality());
    QualitySetting::ResetForTests();
}

TEST(QualitySettingTest, InitReadsTheGraphicsFiguresOfSystemInfo) {
    SystemInfo::Graphics g;
    // The version text and the device type disagree on purpose. The text alone must be enough for
    // Low, even with plenty of graphics memory.
    g.graphicsDeviceVersion = "OpenGL ES 2.0";
    g.graphicsDeviceType = G::OpenGLES3;
    g.graphicsMemorySize = 4096;
    SystemInfo::SetGraphics(g);
    QualitySetting::Init();
    EXPECT_EQ(QualitySetting::deviceQualityLevel, L::Low);
    // The graphics figures are shared by the whole process, so they are cleared along with the
    // tier.
    SystemInfo::SetGraphics({});
    QualitySetting::ResetForTests();
}

class QualityParticleControlTest : public EngineFixture {
protected:
    void TearDown() override {
        QualitySetting::ResetForTests();
        EngineFixture::TearDown();
    }
    // An effect with an emitting root, an emitting child and a plain child.
    GameObject* MakeEffect(bool rootEmits) {
        GameObject* effect = GameObject::Create("Effect");
        // The effect is built inactive so that the control does not act until the test activates
        // the finished tree.
        effect->SetActive(false);
        if (rootEmits) effect->AddComponent<ParticleSystem>();
        GameObject::Create("Sparks", effect->transform())->AddComponent<ParticleSystem>();
        GameObject::Create("Label", effect->transform());
        effect->AddComponent<QualityParticleControl>();
        return effect;
    }
};

TEST_F(QualityParticleControlTest, LowSwitchesOffEveryEmitterOnActivation) {
    QualitySetting::deviceQualityLevel = L::Low;
    // A root without an emitter stays active; the Sparks child is switched off and the plain Label
    // child is left alone.
    GameObject* effect = MakeEffect(false);
    effect->SetActive(true);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(effect->transform()->Find("Sparks")->gameObject()->activeSelf());
    EXPECT_TRUE(effect->transform()->Find("Label")->gameObject()->activeSelf());

    GameObject* emitting = MakeEffect(true);
    // Here the root emits too, so the control switches off its own object during activation and
    // the object ends inactive despite the call.
    emitting->SetActive(true);
    EXPECT_FALSE(emitting->activeSelf());
}

TEST_F(QualityParticleControlTest, MiddleAndHighLeaveTheEffectAlone) {
    for (L level : {L::Middle, L::High}) {
        QualitySetting::deviceQualityLevel = level;
        // A new effect is built for each tier because the control acts on activation.
        GameObject* effect = MakeEffect(true);
        effect->SetActive(true);
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_TRUE(effect->transform()->Find("Sparks")->gameObject()->activeSelf());
    }
}
}  // namespace
