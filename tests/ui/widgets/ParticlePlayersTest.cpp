// The effect players: the scene player's cap on weak devices, the UI player's
// silence there, and effects coming back from their pools stopped and fresh.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UIRawImage.h"
#include "ui/widgets/ParticleAnimation.h"
#include "ui/widgets/ParticleController.h"
#include "ui/widgets/SceneParticleController.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIParticleLayer.h"

namespace {
class ParticlePlayersTest : public WidgetFixture {
protected:
    SceneParticleController* SceneController() {
        auto* c = GameObject::Create("SceneParticle")->AddComponent<SceneParticleController>();
        // A spark effect with a child system, as the scene's effects are built.
        c->particelPool->AddTemplate("Spark", [](Transform* parent) {
            GameObject* go = GameObject::Create("Spark", parent);
            auto* ps = go->AddComponent<ParticleSystem>();
            ps->rateOverTime = 50;
            // Ten seconds is longer than any effect stays out in these tests, so an empty system
            // after its return was cleared and did not simply run dry.
            ps->startLifetime = 10;
            GameObject::Create("Smoke", go->transform())->AddComponent<ParticleSystem>()->rateOverTime = 50;
            return go;
        });
        return c;
    }
    // Passing true also lists systems on inactive objects. A returned effect is switched off, and
    // without this the checks on it would loop over nothing.
    static std::vector<ParticleSystem*> Systems(Transform* effect) {
        return effect->gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    }
};

TEST_F(ParticlePlayersTest, OnLowTheThirteenthSceneEffectStillShowsAndTheFourteenthDoesNot) {
    // This is a process-wide setting; the fixture resets it around each test, so the tier does not
    // carry over.
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Low;
    SceneParticleController* c = SceneController();
    for (int i = 0; i < 13; ++i) EXPECT_NE(c->PlayParticle("Spark", {0, 0, 0}), nullptr) << "effect " << i + 1;
    EXPECT_EQ(c->particleCount, 13);
    // The thirteenth call found 12 counted and went through. This one finds 13, gets null and
    // leaves the count as it was.
    EXPECT_EQ(c->PlayParticle("Spark", {0, 0, 0}), nullptr);
    EXPECT_EQ(c->particleCount, 13);
    // Once they have gone back, new ones play again.
    RunFrames(130, 1.0f / 60);
    // 130 frames of 1/60 s are about 2.17 s, long enough for all thirteen to have returned and
    // freed their places.
    EXPECT_EQ(c->particleCount, 0);
    EXPECT_NE(c->PlayParticle("Spark", {0, 0, 0}), nullptr);
}

TEST_F(ParticlePlayersTest, MiddleAndHighHaveNoCap) {
    for (DeviceQualityLevel level : {DeviceQualityLevel::Middle, DeviceQualityLevel::High}) {
        QualitySetting::deviceQualityLevel = level;
        SceneParticleController* c = SceneController();
        // Twenty is well above the 13 that Low lets through, so a cap applied to these tiers would
        // show.
        for (int i = 0; i < 20; ++i) ASSERT_NE(c->PlayParticle("Spark", {0, 0, 0}), nullptr);
        EXPECT_EQ(c->particleCount, 20);
        GameObject::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ParticlePlayersTest, ASceneEffectWaitsPlaysAndComesBackStoppedForReuse) {
    SceneParticleController* c = SceneController();
    GameObject* holder = GameObject::Create("Car");
    // The parent stands away from the origin so that world and local positions differ. Had (1, 2,
    // 3) been taken as local, the effect would be at (6, 2, 3).
    holder->transform()->SetPosition({5, 0, 0});
    Transform* fx = c->PlayParticle("Spark", {1, 2, 3}, holder->transform(), 0.5f);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->parent(), holder->transform());
    EXPECT_EQ(fx->position(), Vector3(1, 2, 3));
    RunFrames(12, 0.025f);  // 0.3 s: still in its delay
    for (ParticleSystem* ps : Systems(fx)) {
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->particleCount(), 0);
    }
    RunFrames(20, 0.025f);  // 0.8 s: playing, children too
    for (ParticleSystem* ps : Systems(fx)) {
        EXPECT_TRUE(ps->isPlaying());
        // About 0.3 s have passed since the 0.5 s delay ended, so at 50 a second each system
        // should hold roughly 15 particles.
        EXPECT_GT(ps->particleCount(), 0);
    }
    EXPECT_EQ(c->particleCount, 1);
    // Another 3 s bring the total to 3.8 s, beyond the 3 s at which the effect must be back.
    RunFrames(60, 0.05f);  // past 0.5 + 0.5 + 2 s
    EXPECT_EQ(c->particleCount, 0);
    EXPECT_FALSE(c->particelPool->IsSpawned(fx));
    // The pool switches a returned effect off and keeps the object, which is why fx can still be
    // read here.
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    for (ParticleSystem* ps : Systems(fx)) {
        EXPECT_TRUE(ps->isStopped());
        EXPECT_EQ(ps->particleCount(), 0);
    }
    // The pool hands the same effect out again, fresh and under the controller.
    Transform* again = c->PlayParticle("Spark", {0, 0, 0});
    EXPECT_EQ(again, fx);
    // No parent was passed this time, so the effect must have left the "Car" object it was
    // attached to before.
    EXPECT_EQ(again->parent(), c->transform());
    for (ParticleSystem* ps : Systems(again)) EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlePlayersTest, AnUnknownSceneEffectIsNotCounted) {
    SceneParticleController* c = SceneController();
    EXPECT_EQ(c->PlayParticle("NoSuchEffect", {0, 0, 0}), nullptr);
    // A null result must not raise the count: no effect exists whose return would lower it again,
    // and on Low that would use up a place for good.
    EXPECT_EQ(c->particleCount, 0);
}

TEST_F(ParticlePlayersTest, UIEffectsPlayNothingOnLowAndReturnAfterThreeSeconds) {
    auto* c = Node("UIParticle", nullptr, 5)->AddComponent<ParticleController>();
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Low;
    for (auto type : {ParticleController::ParticleType::ButtonClick, ParticleController::ParticleType::LevelUpgrade,
                      ParticleController::ParticleType::SelectPlayer})
        EXPECT_EQ(c->PlayEffect(type, {0, 0, 0}), nullptr);
    // The null result alone could hide an effect that was spawned and dropped, so the pool is
    // asked as well.
    EXPECT_EQ(c->particlePool->SpawnedCount("ButtonClick"), 0);

    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Middle;
    Transform* fx = c->PlayEffect(ParticleController::ParticleType::LevelUpgrade, {40, 0, 0});
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "LevelUpgrade");
    EXPECT_EQ(c->playing(), 1);
    RunFrames(6, 0.05f);
    // Drawn in the UI pass: the layers build one quad per live particle at the
    // effect's order (the star layer needs the atlas, which this test has not).
    int alive = 0, drawn = 0;
    for (UIParticleLayer* l : fx->gameObject()->GetComponentsInChildren<UIParticleLayer>()) {
        EXPECT_GE(l->sortingOrder, c->sortingOrder);
        UIQuadList quads;
        l->BuildQuads(quads);
        const int n = l->GetComponent<ParticleSystem>()->particleCount();
        // A layer with a made texture gives one quad per particle. One that needs an atlas frame
        // gives none here, however many particles it has.
        EXPECT_EQ(static_cast<int>(quads.size()), UIParticleLayer::SoftTexture(l->spriteName) ? n : 0) << l->spriteName;
        alive += n;
        drawn += static_cast<int>(quads.size());
    }
    // Guards the loop above, which would also pass with no layers or with no live particles.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(alive, drawn);  // the star layer has particles but no atlas to draw them from
    // With the 0.3 s already run this makes 3.3 s, just past the three-second return.
    RunFrames(60, 0.05f);
    EXPECT_EQ(c->playing(), 0);
    EXPECT_EQ(c->particlePool->SpawnedCount("LevelUpgrade"), 0);
    for (ParticleSystem* ps : Systems(fx)) EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlePlayersTest, HidingAPlayerSendsItsLiveEffectsBackOnceItRunsAgain) {
    // Hidden players lose their timed returns; nothing may stay out of the pool.
    auto* ui = Node("UIParticle", nullptr, 5)->AddComponent<ParticleController>();
    SceneParticleController* scene = SceneController();
    Transform* a = ui->PlayEffect(ParticleController::ParticleType::ButtonClick, {0, 0, 0});
    Transform* b = scene->PlayParticle("Spark", {0, 0, 0});
    RunFrames(3);
    ui->gameObject()->SetActive(false);
    scene->gameObject()->SetActive(false);
    // No frame runs between hiding and this check, so the particles must be cleared by the
    // deactivation itself.
    for (Transform* fx : {a, b})
        for (ParticleSystem* ps : Systems(fx)) EXPECT_EQ(ps->particleCount(), 0);
    RunFrames(300);  // far past their lives: the returns did not run
    ui->gameObject()->SetActive(true);
    scene->gameObject()->SetActive(true);
    // One frame after being shown again is all the players get to send the stranded effects back.
    RunFrames(1);
    EXPECT_EQ(ui->playing(), 0);
    EXPECT_EQ(scene->particleCount, 0);
    EXPECT_FALSE(ui->particlePool->IsSpawned(a));
    EXPECT_FALSE(scene->particelPool->IsSpawned(b));
    // And the next play reuses them.
    EXPECT_EQ(ui->PlayEffect(ParticleController::ParticleType::ButtonClick, {0, 0, 0}), a);
    EXPECT_EQ(scene->PlayParticle("Spark", {0, 0, 0}), b);
    // Exactly 1 shows that the earlier effect was taken off the count once, neither left in it nor
    // subtracted twice.
    EXPECT_EQ(scene->particleCount, 1);
}

TEST_F(ParticlePlayersTest, LoopingLooksStayDarkOnLow) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Low;
    GameObject* stars = UIEffects::Build("Stars", root->transform());
    ASSERT_NE(stars, nullptr);
    RunFrames(30);
    EXPECT_EQ(stars->GetComponent<ParticleSystem>()->particleCount(), 0);
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    // The tier changes between the two builds, and a new object is made for High. The first one is
    // not looked at again, so this test does not settle whether a dark look revives.
    GameObject* lit = UIEffects::Build("Stars", root->transform());
    RunFrames(30);
    EXPECT_GT(lit->GetComponent<ParticleSystem>()->particleCount(), 0);
    // An unknown name gives null and no empty object, so callers have to check the result.
    EXPECT_EQ(UIEffects::Build("Fireworks", root->transform()), nullptr);
}

TEST_F(ParticlePlayersTest, ScrollingStopsAfterOneWidthWithoutLoopAndResetsWhenHidden) {
    GameObject* go = Node("Shine");
    auto* image = go->AddComponent<UIRawImage>();
    auto* anim = go->AddComponent<ParticleAnimation>();
    anim->scrollXSpeed = 0.25f;
    anim->scrollYSpeed = 0.125f;
    anim->isLoop = false;
    RunFrames(2);
    // The offset grows by the speed on each frame: 2 * 0.25 = 0.5 across and 2 * 0.125 = 0.25 up.
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.5f);
    EXPECT_FLOAT_EQ(image->uvRect.y, 0.25f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.75f);
    RunFrames(3);  // |offsetX| reached 1: no more applied
    // The fourth step would bring the offset to 1, so the picture keeps the 0.75 of the third.
    EXPECT_FLOAT_EQ(image->uvRect.x, 0.75f);
    go->SetActive(false);
    // The reset belongs to hiding and is checked without a frame in between.
    EXPECT_FLOAT_EQ(anim->offsetX, 0);
    EXPECT_FLOAT_EQ(image->uvRect.x, 0);

    // On a 3-D renderer it moves the shared material's texture offset.
    GameObject* band = GameObject::Create("Band");
    auto* r = band->AddComponent<MeshRenderer>();
    // Uses a copy, because scrolling changes the material itself and the default one is shared
    // with other users. With no default there is nothing to copy, and the assertion below ends the
    // test.
    r->SetSharedMaterial(ParticleSystem::DefaultMaterial() ? std::make_shared<Material>(*ParticleSystem::DefaultMaterial())
                                                           : nullptr);
    auto* loop = band->AddComponent<ParticleAnimation>();
    loop->scrollXSpeed = 0.5f;
    RunFrames(3);
    ASSERT_NE(r->sharedMaterial(), nullptr);
    // isLoop is left at its default here, so the offset runs on past 1 without stopping or
    // wrapping: 3 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(r->sharedMaterial()->mainTextureOffset().x, 1.5f);
}
}  // namespace
