// Hostile look documents: counts are bounded, numbers no float or int can hold
// fall back to the defaults with a warning, and the shipped documents need none
// of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "race/presentation/looks/EffectBuilder.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "support/EngineFixture.h"

namespace {
using LooksKit::Json;

class LooksDocumentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The resources path is static state on Application, so the value from before the test is
        // kept for TearDown to put back.
        oldResources_ = Application::ResourcesPath();
    }
    void TearDown() override {
        // The path goes back before the documents are reloaded, so that the reload takes place
        // under the old folder and not under the test's own.
        Application::SetResourcesPath(oldResources_);
        LooksKit::ReloadDocuments();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    // A private resources folder holding one look document.
    void UseDocument(const std::string& name, const std::string& text) {
        // mkdtemp overwrites the six X characters in place, so the pattern must live in a writable
        // string. Afterwards that string holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "mk-looks-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ + "/Looks");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the documents are reloaded below.
        std::ofstream(dir_ + "/Looks/" + name + ".json") << text;
        Application::SetResourcesPath(dir_);
        LooksKit::ReloadDocuments();
    }

private:
    std::string oldResources_, dir_;
};

TEST_F(LooksDocumentTest, ThemeCountsAreBoundedAndUnholdableNumbersFallBack) {
    const LooksTheme d;  // the defaults
    struct Case {
        const char* json;
        std::function<bool(const LooksTheme&)> holds;
        const char* warned;  // the key the warning names
    };
    // Two outcomes are told apart. Counts are clamped: 2147483648, one more than a 32-bit int
    // holds, gives kMaxClouds, and -3 gives 0. Other values fall back: 1e300 is a valid double but
    // beyond a float's range of about 3.4e38, so fogStart keeps its default, and a seed of 1e20
    // becomes 1.
    const Case cases[] = {
        {R"({"clouds": 1e12})", [](const LooksTheme& t) { return t.clouds == LooksTheme::kMaxClouds; }, "clouds"},
        {R"({"clouds": 2147483648})", [](const LooksTheme& t) { return t.clouds == LooksTheme::kMaxClouds; },
         "clouds"},
        {R"({"clouds": -3})", [](const LooksTheme& t) { return t.clouds == 0; }, "clouds"},
        {R"({"stars": 1e300})", [](const LooksTheme& t) { return t.stars == LooksTheme::kMaxStars; }, "stars"},
        {R"({"seed": 1e20})", [](const LooksTheme& t) { return t.seed == 1u; }, "seed"},
        {R"({"fogStart": 1e300})", [&](const LooksTheme& t) { return t.fogStart == d.fogStart; }, "fogStart"},
        {R"({"ground": {"hills": -1e39}})", [&](const LooksTheme& t) { return t.hills == d.hills; }, "hills"},
        {R"({"sunEuler": [1e300, 0, 0]})", [&](const LooksTheme& t) { return t.sunEuler == d.sunEuler; },
         "sunEuler"},
        {R"({"skyTop": [1e300, 0, 0]})", [&](const LooksTheme& t) { return t.skyTop == d.skyTop; }, "skyTop"},
        {R"({"scenery": [{"kind": "tree", "count": 1e15, "near": 1e30, "far": 2e30}]})",
         [](const LooksTheme& t) {
             // Both 1e30 and 2e30 fit in a float, so this row tests the distance limit and not the
             // fallback for unholdable numbers.
             return t.scenery.size() == 1 && t.scenery[0].count == LooksTheme::kMaxSceneryCount &&
                    t.scenery[0].farDistance <= LooksTheme::kMaxSceneryDistance;
         },
         "count"},
        {R"({"scenery": [{"kind": "rock", "count": 3, "scale": [1e300, 2]}]})",
         [](const LooksTheme& t) {
             // One unholdable entry discards the pair: scaleMax is 1 although the 2 beside it is a
             // usable number.
             return t.scenery.size() == 1 && t.scenery[0].count == 3 && t.scenery[0].scaleMax == 1.0f;
         },
         "scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this, a warning left by an earlier row could satisfy the check for a later one
        // with the same key.
        logs.clear();
        const LooksTheme theme = LooksTheme::FromJson("Scene_Test", Json::parse(c.json));
        EXPECT_TRUE(c.holds(theme));
        EXPECT_TRUE(LogContains(c.warned)) << (logs.empty() ? "no warning" : logs.back().message);
    }
}

TEST_F(LooksDocumentTest, EmitterCountsAndRatesAreBounded) {
    // The rate of 1e30 fits in a float and must be capped, while the times and the duration of
    // 1e300 do not fit. The good entries beside the bad ones show that a list survives losing one
    // entry.
    UseDocument("Effects", R"({"FX_test": {"emitters": [{"name": "E", "rate": 1e30, "max": 1e12,
        "bursts": [[0, 1e12], [1e300, 5], [0.5, -4]], "grow": [[1e300, 1], [1, 0.5]], "duration": 1e300}]}})");
    GameObject* fx = EffectBuilder::Build("FX_test", nullptr);
    ASSERT_NE(fx, nullptr);
    Transform* emitter = fx->transform()->Find("E");
    ASSERT_NE(emitter, nullptr);
    const ParticleSystem* ps = emitter->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->maxParticles, 10000);
    EXPECT_LE(ps->rateOverTime, 10000.0f);
    ASSERT_EQ(ps->bursts.size(), 2u);  // the one at an unholdable time is dropped
    // After the drop, index 0 is the burst at time 0 with its 1e12 cut to 10000, and index 1 is
    // the burst at 0.5 with its -4 raised to 0.
    EXPECT_EQ(ps->bursts[0].count, 10000);
    EXPECT_EQ(ps->bursts[1].count, 0);
    // The key at 1e300 is dropped and the one at 1 stays.
    EXPECT_EQ(ps->sizeOverLifetime.keys.size(), 1u);
    EXPECT_GT(ps->duration, 0.0f);
    EXPECT_LE(ps->duration, 600.0f);
}

TEST_F(LooksDocumentTest, ShippedThemesStayWithinTheBoundsWithoutWarnings) {
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    LooksKit::ReloadDocuments();
    const auto names = LooksTheme::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        logs.clear();
        const LooksTheme theme = LooksTheme::FromJson(name, LooksKit::Document("Themes")[name]);
        // logs[0] is read only when the expectation fails, that is when logs has an entry, because
        // gtest evaluates the streamed message on failure alone.
        EXPECT_TRUE(logs.empty()) << name << ": " << logs[0].message;
        // Strictly less: a count cut down to the limit would equal it and fail here.
        EXPECT_LT(theme.clouds, LooksTheme::kMaxClouds) << name;
        EXPECT_LT(theme.stars, LooksTheme::kMaxStars) << name;
        for (const SceneryRule& rule : theme.scenery) EXPECT_LT(rule.count, LooksTheme::kMaxSceneryCount) << name;
    }
}
}  // namespace
