/*
 * Checks how a camera runs its image effects, from the commands a null backend records rather than
 * from pixels. The tests add effects to a camera, run Frame(), then read the records, the effects'
 * own counters and the counts of temporary render textures. What use() returns picks the path for
 * the whole camera: if one effect needs the image, the scene goes into a temporary and
 * OnRenderImage passes it along, otherwise the scene goes onto the screen and OnRenderOver draws
 * on it. A null target in a record stands for the screen, 1280x720 unless a test sets another
 * size.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "RadialBlurChain.h"

namespace {
using Kind = NullRenderBackend::Kind;

// The two-pass radial blur as the race camera applies it.
class TwoPassBlur : public ImageEffect {
public:
    std::shared_ptr<Material> material = Material::Create(ShaderNames::RadialBlur);
    // Copied out during the call, because the source is a temporary that is no longer in use by
    // the time the test looks.
    int sourceWidth = 0, sourceHeight = 0;
    bool destinationWasNull = false;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        sourceWidth = source->width();
        sourceHeight = source->height();
        destinationWasNull = destination == nullptr;
        ApplyRadialBlur(material.get(), source, destination);
    }
};

// Copies only: the chain must still reach the output.
class Passthrough : public ImageEffect {
public:
    int calls = 0;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ++calls;
        Graphics::Blit(source, destination);
    }
};

// Says what it needs through `want`; counts how it was called.
class Chooser : public ImageEffect {
public:
    Use want = Use::Image;
    int images = 0, overs = 0;
    int overWidth = 0, overHeight = 0;
    std::vector<Chooser*>* order = nullptr;  // each call appends this effect
    Use use() const override { return want; }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ++images;
        if (order) order->push_back(this);
        Graphics::Blit(source, destination);
    }
    void OnRenderOver(int width, int height) override {
        ++overs;
        overWidth = width;
        overHeight = height;
        if (order) order->push_back(this);
    }
};

// The radial blur laid over the camera's finished output.
class OverBlur : public ImageEffect {
public:
    std::shared_ptr<Material> material = Material::Create(ShaderNames::RadialBlur);
    Use use() const override { return Use::Over; }
    // Needed although use() says Over: another effect on the same camera that wants the image
    // moves this one to OnRenderImage as well.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ApplyRadialBlur(material.get(), source, destination);
    }
    void OnRenderOver(int width, int height) override { ApplyRadialBlurOver(material.get(), width, height); }
};

using ImageEffectTest = RenderFixture;

TEST_F(ImageEffectTest, WhatTheEffectsAskForDecidesWhetherTheCameraDrawsThroughACopy) {
    using Use = ImageEffect::Use;
    struct Case {
        const char* what;
        std::vector<Use> uses;
        bool throughCopy;  // the scene drawn into a temporary, not onto the screen
    };
    // The third case mixes the two kinds: a single Image effect is enough for the Over effect
    // beside it to get OnRenderImage instead of OnRenderOver.
    const Case cases[] = {
        {"all skip", {Use::Skip, Use::Skip}, false},
        {"over and skip", {Use::Over, Use::Skip, Use::Over}, false},
        {"one needs the image", {Use::Over, Use::Image}, true},
        {"image alone", {Use::Image}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera("Cam");
        cam->rect = {0.5f, 0, 0.5f, 1};
        MeshRenderer* target = MakeRenderer("Box", {0, 0, 0}, box, red);
        // The effects keep the address of `order`, so it has to outlive every frame they run in,
        // the clean-up frame below included.
        std::vector<Chooser*> effects, order;
        for (Use u : c.uses) {
            effects.push_back(cam->gameObject()->AddComponent<Chooser>());
            effects.back()->want = u;
            effects.back()->order = &order;
        }
        Frame();
        for (auto& r : backend().records()) {
            if (r.kind == Kind::Mesh) {
                EXPECT_EQ(r.target != nullptr, c.throughCopy);
            }
        }
        std::vector<Chooser*> called;
        for (Chooser* e : effects) {
            if (e->want == Use::Skip) {
                EXPECT_EQ(e->images + e->overs, 0) << "a skipping effect is not called";
                continue;
            }
            called.push_back(e);
            EXPECT_EQ(e->images, c.throughCopy ? 1 : 0);
            EXPECT_EQ(e->overs, c.throughCopy ? 0 : 1);
            if (!c.throughCopy) {
                EXPECT_EQ(e->overWidth, 640);
                EXPECT_EQ(e->overHeight, 720);
            }
        }
        EXPECT_EQ(order, called) << "in component order";
        EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
        // A count of zero in use would also hold after a copy was made and given back; the empty
        // pool shows that none was taken.
        if (!c.throughCopy) {
            EXPECT_EQ(RenderTexture::TemporariesPooled(), 0) << "no copy of the picture was made";
        }
        // The extra frame lets the destroyed camera and box go before the next case builds its
        // own. Clearing the pool keeps this case's temporaries out of the next one's pooled count.
        GameObject::Destroy(cam->gameObject());
        GameObject::Destroy(target->gameObject());
        Frame();
        RenderTexture::ClearPool();
    }
}

TEST_F(ImageEffectTest, BlurOverTheOutputShrinksItBlursAndLaysTheBlurOnTop) {
    Camera* cam = MakeCamera("Cam");
    cam->rect = {0, 0, 0.5f, 0.5f};
    cam->gameObject()->AddComponent<OverBlur>();
    MakeRenderer("Box", {0, 0, 0}, box, red);
    Frame();
    std::vector<const NullRenderBackend::Record*> steps;
    for (auto& r : backend().records())
        if (r.kind == Kind::Blit || r.kind == Kind::Copy) steps.push_back(&r);
    ASSERT_EQ(steps.size(), 3u);
    // The camera's rect of the screen, shrunk to an eighth.
    EXPECT_EQ(steps[0]->kind, Kind::Copy);
    // A null source is the screen, and the viewport is the part read from it: half of 1280x720
    // each way is 640x360, and an eighth of that is 80x45.
    EXPECT_EQ(steps[0]->source, nullptr);
    EXPECT_EQ(steps[0]->viewport, (RectInt{0, 0, 640, 360}));
    ASSERT_NE(steps[0]->target, nullptr);
    EXPECT_EQ(steps[0]->target->width(), 80);
    EXPECT_EQ(steps[0]->target->height(), 45);
    EXPECT_EQ(steps[1]->pass, 0);
    EXPECT_EQ(steps[1]->source, steps[0]->target);
    // The blur drawn over the camera's rect with the blending pass.
    EXPECT_EQ(steps[2]->pass, 2);
    EXPECT_EQ(steps[2]->target, nullptr);
    EXPECT_EQ(steps[2]->viewport, (RectInt{0, 0, 640, 360}));
    EXPECT_EQ(steps[2]->sourceWidth, 80);
    // The sharp picture is already on the screen when pass 2 draws, so the pass has to blend; an
    // opaque one would cover it.
    const Shader* blur = Shader::Find(ShaderNames::RadialBlur);
    EXPECT_EQ(blur->passes[2].blend, ShaderBlend::Alpha);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    // The shrinking copy counts as a blit here, next to the two shader passes.
    EXPECT_EQ(rs->stats().blits, 3);
}

// With no effect running there is no camera output to shrink, so the call returns false and
// records no copy.
TEST_F(ImageEffectTest, ShrinkOutputOnlyInsideAnEffect) {
    auto t = RenderTexture::Create(8, 8, 0);
    EXPECT_FALSE(Graphics::ShrinkOutput(t.get()));
    EXPECT_EQ(backend().Count(Kind::Copy), 0);
}

TEST_F(ImageEffectTest, BlurRunsAtAnEighthOfTheSource) {
    // Neither side divides evenly by eight: 12.5 and 9.375 become 12 and 9, so the sizes below
    // also pin down that fractions are dropped.
    rs->SetScreenSize(100, 75);
    Camera* cam = MakeCamera("Cam");
    auto* blur = cam->gameObject()->AddComponent<TwoPassBlur>();
    MakeRenderer("Box", {0, 0, 0}, box, red);
    Frame();
    EXPECT_EQ(blur->sourceWidth, 100);
    EXPECT_EQ(blur->sourceHeight, 75);
    EXPECT_TRUE(blur->destinationWasNull);

    std::vector<const NullRenderBackend::Record*> blits;
    for (auto& r : backend().records())
        if (r.kind == Kind::Blit) blits.push_back(&r);
    ASSERT_EQ(blits.size(), 3u);
    // Copy into the small target, blur pass 0 into the second, combine pass 1 onto the screen.
    EXPECT_EQ(blits[0]->shader, ShaderNames::BlitCopy);
    EXPECT_EQ(blits[0]->viewport, (RectInt{0, 0, 12, 9}));
    EXPECT_EQ(blits[1]->shader, ShaderNames::RadialBlur);
    EXPECT_EQ(blits[1]->pass, 0);
    EXPECT_EQ(blits[1]->sourceWidth, 12);
    EXPECT_EQ(blits[1]->viewport, (RectInt{0, 0, 12, 9}));
    EXPECT_EQ(blits[2]->pass, 1);
    EXPECT_EQ(blits[2]->target, nullptr);
    EXPECT_EQ(blits[2]->viewport, (RectInt{0, 0, 100, 75}));
    // The combine pass has two inputs: the full-size source, 100 wide, and the 12x9 blur bound as
    // _BlurTex.
    EXPECT_EQ(blits[2]->sourceWidth, 100);
    ASSERT_EQ(blits[2]->textures.size(), 1u);
    EXPECT_EQ(blits[2]->textures[0].first, "_BlurTex");
    EXPECT_EQ(blits[2]->textures[0].second->width(), 12);
    EXPECT_EQ(blits[2]->textures[0].second->height(), 9);
    // The scene itself went into the source, not onto the screen.
    for (auto& r : backend().records()) {
        if (r.kind == Kind::Mesh) {
            EXPECT_NE(r.target, nullptr);
        }
    }
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    // A frame reclaims forgotten temporaries, so the count above would be zero even if the blur
    // had kept one. The absent warning shows that it released its own.
    EXPECT_FALSE(LogContains("not released"));
}

TEST_F(ImageEffectTest, DisabledEffectsAreSkippedAndChainsReachTheCameraRect) {
    Camera* cam = MakeCamera("Cam");
    cam->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    auto* first = cam->gameObject()->AddComponent<Passthrough>();
    auto* second = cam->gameObject()->AddComponent<Passthrough>();
    auto* off = cam->gameObject()->AddComponent<Passthrough>();
    off->SetEnabled(false);
    Frame();
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(off->calls, 0);
    const auto& recs = backend().records();
    auto last = std::find_if(recs.rbegin(), recs.rend(), [](auto& r) { return r.kind == Kind::Blit; });
    ASSERT_NE(last, recs.rend());
    EXPECT_EQ(last->target, nullptr);
    EXPECT_EQ(last->viewport, (RectInt{640, 360, 640, 360}));
    // One blit for each of the two enabled effects: the camera adds no final copy of its own to
    // reach the screen.
    EXPECT_EQ(rs->stats().blits, 2);

    // Without effects the camera draws straight to its viewport.
    first->SetEnabled(false);
    second->SetEnabled(false);
    Frame();
    // The records cover the latest frame only, or the first frame's two blits would be counted
    // here.
    EXPECT_EQ(backend().Count(Kind::Blit), 0);
}

TEST_F(ImageEffectTest, ForgottenTemporariesAreReclaimedWithAWarning) {
    RenderTexture* t = RenderTexture::GetTemporary(64, 32);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->depth(), 0);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1);
    Frame();
    // Reclaiming returns the texture to the pool without destroying it, which is why `t` can still
    // be compared and released below.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_TRUE(LogContains("not released"));
    // The pooled one is handed out again.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), t);
    RenderTexture::ReleaseTemporary(t);
}
}  // namespace
