// A car's pooled effects (one per type, timed stops, placement), its wheel
// trails and sparks, and the kart and robot animator managers.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "race/presentation/AnimatorManager.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "support/EngineFixture.h"

namespace {
// Checks a car's pooled effects, its wheel trails and sparks, and two animator managers against a
// real spawn pool and real game objects. The pool's templates are registered first under the names
// that FxName and the two wheel constants give. Each car is then built around them, and Init runs
// once its model and wheels exist. Tests read results back through the pool's spawn counts, the
// control's lists and the trigger flags. Anything timed needs frames to run before it is checked.
std::string FxName(CarParticleType t) {
    return std::string(CarParticleObjectName(t));
}

class CarEffectsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pool = PoolManager::Create("CarParticlePool");
        // A factory of factories: the outer call fixes the name, the inner one builds an instance
        // under whatever parent it is given. The name is captured by value because the inner
        // function outlives the reference passed to the outer one.
        auto effect = [](const std::string& name) {
            return [name](Transform* parent) {
                GameObject* o = GameObject::Create(name, parent);
                // With automatic play off, a later isPlaying() can only be true because something
                // started the system explicitly.
                o->AddComponent<ParticleSystem>()->playOnAwake = false;
                return o;
            };
        };
        // The bound is inclusive, so AttackExplode gets a template too. An effect type numbered
        // above it would have none here until this bound is moved.
        for (int i = 0; i <= static_cast<int>(CarParticleType::AttackExplode); ++i)
            pool->AddTemplate(FxName(static_cast<CarParticleType>(i)),
                              effect(FxName(static_cast<CarParticleType>(i))));
        // Trails and sparks are looked up by these constants and not by effect type, so the loop
        // above does not cover them.
        for (const char* n : {CarParticleControl::kTraceName, CarParticleControl::kSparkName})
            pool->AddTemplate(n, effect(n));
    }
    // A racing car of `carId` with a kart model carrying `wheels` wheels.
    CarParticleControl* MakeCar(int carId, int wheels = 4) {
        GameObject* grid = GameObject::Create("Car");
        GameObject* car = GameObject::Create("Car" + std::to_string(carId), grid->transform());
        // Off the origin and scaled, so that a mix-up of local and world coordinates shows up in
        // the placement tests.
        car->transform()->SetPosition({3, 0, 7});
        car->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        auto* fx = car->AddComponent<CarParticleControl>();
        move = car->AddComponent<CarMove>();
        // The id picks the placement values: the tests expect its hundreds digit to act as the
        // character type, as in 203 for type 2.
        move->carId = carId;
        move->carType = CarType::PlayerCar;
        GameObject* kart = GameObject::Create("Kart", car->transform());
        // This -1.8 comes back as the z that EffectsSitAtTheModelOffsetOnTheCar expects, so change
        // both together.
        kart->transform()->SetLocalPosition({0, 0, -1.8f});
        move->carTransform = kart->transform();
        // Only four positions exist, so `wheels` must not exceed 4 or the loop reads past the
        // array.
        const Vector3 spots[] = {{-1, 0.5f, 1}, {1, 0.5f, 1}, {-1, 0.5f, -1}, {1, 0.5f, -1}};
        for (int i = 0; i < wheels; ++i) {
            GameObject* w = GameObject::Create("lun" + std::to_string(i), kart->transform());
            w->transform()->SetLocalPosition(spots[i]);
            w->AddComponent<PlayerWheelsRotation>();
        }
        // Init comes last, when the move component, the model and the wheels are all in place for
        // it to find.
        fx->Init();
        return fx;
    }
    SpawnPool* pool = nullptr;
    // Points at the car built last. A test that builds several cars must use it before the next
    // MakeCar call replaces it.
    CarMove* move = nullptr;
};

TEST_F(CarEffectsTest, AnEffectNeverDoubles) {
    CarParticleControl* fx = MakeCar(101);
    const std::string shield = FxName(CarParticleType::Shield);
    fx->PlayParticle(CarParticleType::Shield, false, 0);
    // Kept to compare with the effect after the second play: the same pointer and a count of 1
    // show that the running effect was reused.
    GameObject* first = fx->Effect(CarParticleType::Shield);
    fx->PlayParticle(CarParticleType::Shield, false, 0);
    EXPECT_EQ(pool->SpawnedCount(shield), 1);
    EXPECT_EQ(fx->Effect(CarParticleType::Shield), first);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->isPlaying());

    fx->StopParticle(CarParticleType::Shield);
    EXPECT_EQ(pool->SpawnedCount(shield), 0);
    // The object can still be read after the stop because the pool switches it off and keeps it;
    // it is not destroyed.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(fx->IsPlaying(CarParticleType::Shield));
    fx->PlayParticle(CarParticleType::Shield, false, 0);
    EXPECT_EQ(pool->SpawnedCount(shield), 1) << "after a stop a new play spawns again";
    EXPECT_TRUE(fx->IsPlaying(CarParticleType::Shield));
}

TEST_F(CarEffectsTest, StoppingATypeThatIsNotPlayingDoesNothing) {
    CarParticleControl* fx = MakeCar(101);
    fx->PlayParticle(CarParticleType::Magnet, false, 0);
    fx->StopParticle(CarParticleType::Shield);
    // The second stop covers a repeated call. Neither may touch the Magnet effect, which runs
    // throughout, or write a log line containing "Effects".
    fx->StopParticle(CarParticleType::Shield);
    EXPECT_TRUE(fx->IsPlaying(CarParticleType::Magnet));
    EXPECT_EQ(pool->SpawnedCount(FxName(CarParticleType::Magnet)), 1);
    EXPECT_FALSE(LogContains("Effects"));
}

TEST_F(CarEffectsTest, TimedEffectsEndOnTheirOwnButNotALaterPlay) {
    CarParticleControl* fx = MakeCar(101);
    // With the flag true the last argument is a lifetime in seconds; the plays that pass false and
    // 0 run until they are stopped.
    fx->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    RunFrames(80, 0.02f);  // 1.6 s
    EXPECT_FALSE(fx->IsPlaying(CarParticleType::Vertigo));
    // Stopped early and played again: the first play's timer leaves the new one alone.
    fx->PlayParticle(CarParticleType::Lighting, true, 2.0f);
    RunFrames(25, 0.02f);
    fx->StopParticle(CarParticleType::Lighting);
    fx->PlayParticle(CarParticleType::Lighting, false, 0);
    // The first play was due to end at 2.0 s. Stopped at 0.5 s and followed by 2.0 s more, the
    // check falls at 2.5 s, after that old deadline.
    RunFrames(100, 0.02f);
    EXPECT_TRUE(fx->IsPlaying(CarParticleType::Lighting));
}

TEST_F(CarEffectsTest, EffectsSitAtTheModelOffsetOnTheCar) {
    struct Case {
        int carId;
        CarParticleType type;
        float y;
    };
    // Only the shape effect is raised, and only for some characters: 201 lifts ShapeSpeedUp by 4.5
    // but leaves SpeedUp at 0, and 101 lifts neither.
    for (const Case c :
         {Case{101, CarParticleType::ShapeSpeedUp, 0}, Case{201, CarParticleType::ShapeSpeedUp, 4.5f},
          Case{501, CarParticleType::ShapeSpeedUp, 4.5f}, Case{201, CarParticleType::SpeedUp, 0}}) {
        CarParticleControl* fx = MakeCar(c.carId);
        fx->PlayParticle(c.type, false, 0);
        GameObject* e = fx->Effect(c.type);
        ASSERT_NE(e, nullptr);
        // The parent is the car itself, not the kart model, so the model's z offset has to appear
        // in the effect's own local position.
        EXPECT_EQ(e->transform()->parent(), fx->transform()) << c.carId;
        EXPECT_EQ(e->transform()->localPosition(), (Vector3{0, c.y, -1.8f})) << c.carId;
        EXPECT_EQ(e->transform()->localRotation(), Quaternion::identity());
        // Sized by the car's scale: a bigger car wears a bigger effect.
        EXPECT_NEAR(e->transform()->lossyScale().x, 1.5f, 1e-4) << c.carId;
    }
}

TEST_F(CarEffectsTest, MisuseIsASetUpErrorThatEndsTheCall) {
    GameObject* car = GameObject::Create("Bare");
    auto* fx = car->AddComponent<CarParticleControl>();
    // The pool is ready and has a Shield template, so the missing Init is the only reason for the
    // play to fail. The call logs and returns before spawning.
    fx->PlayParticle(CarParticleType::Shield, false, 0);
    EXPECT_TRUE(LogContains("PlayParticle before Init"));
    EXPECT_EQ(pool->SpawnedCount(FxName(CarParticleType::Shield)), 0);
}

TEST_F(CarEffectsTest, WheelTrailsAndSparksSitAtEachWheelByCharacterType) {
    struct Case {
        int carId;
        Vector3 offset;
    };
    for (const Case c : {Case{101, {0, -0.56f, -0.28f}}, Case{203, {0, -0.45f, -0.2f}},
                         Case{302, {0, -0.8f, -0.4f}}, Case{401, {0, -0.7f, -0.35f}}, Case{505, {0, 0, 0}}}) {
        CarParticleControl* fx = MakeCar(c.carId);
        // Seven frames make 0.14 s, safely past the 0.1 s delay; with fewer than five the lists
        // would still be empty.
        RunFrames(7, 0.02f);  // set up 0.1 s after the car starts
        ASSERT_EQ(fx->traceList.size(), 4u) << c.carId;
        ASSERT_EQ(fx->sparkList.size(), 4u);
        // Passing true includes inactive wheels. The order found here must match the order of the
        // two lists, since both are compared by index.
        const auto wheels = fx->gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true);
        for (size_t i = 0; i < 4; ++i) {
            for (GameObject* e : {fx->traceList[i].get(), fx->sparkList[i].get()}) {
                EXPECT_EQ(e->transform()->parent(), move->carTransform);
                EXPECT_FALSE(e->activeSelf());
                // The offset is added in world units and is not multiplied by the car's 1.5 scale.
                // For car 101, wheel 0 stands at (1.5, 0.75, 5.8), so its trail belongs at (1.5,
                // 0.19, 5.52).
                const Vector3 want = wheels[i]->transform()->position() + c.offset;
                EXPECT_LT(Vector3::Distance(e->transform()->position(), want), 1e-4f)
                    << c.carId << " wheel " << i;
            }
        }
        EXPECT_EQ(fx->traceList[0]->name(), CarParticleControl::kTraceName);
        EXPECT_EQ(fx->sparkList[0]->name(), CarParticleControl::kSparkName);
    }
}

TEST_F(CarEffectsTest, DriftShowsAndHidesTrailsAndSparksApart) {
    CarParticleControl* fx = MakeCar(101);
    RunFrames(7, 0.02f);
    fx->ShowSpark(Vector3{1, 0, 0});
    for (auto& s : fx->sparkList) EXPECT_TRUE(s->activeSelf());
    for (auto& t : fx->traceList) EXPECT_FALSE(t->activeSelf());
    // The direction passed in becomes the spark's forward axis in world space.
    EXPECT_LT(Vector3::Distance(fx->sparkList[0]->transform()->forward(), {1, 0, 0}), 1e-4f);
    fx->ShowTrace(Vector3{-1, 0, 0});
    // The flag follows the trails alone: it stays true when only the sparks are hidden and drops
    // with HideTrace.
    EXPECT_TRUE(fx->isShowRunEffect);
    for (auto& t : fx->traceList) EXPECT_TRUE(t->activeSelf());
    fx->HideSpark();
    for (auto& s : fx->sparkList) EXPECT_FALSE(s->activeSelf());
    for (auto& t : fx->traceList) EXPECT_TRUE(t->activeSelf());
    fx->HideTrace();
    EXPECT_FALSE(fx->isShowRunEffect);
    for (auto& t : fx->traceList) EXPECT_FALSE(t->activeSelf());
}

TEST_F(CarEffectsTest, WheelEffectsNeedFourWheelsAndACharacterType) {
    // With three wheels the whole set is skipped; no partial lists are made.
    CarParticleControl* threeWheels = MakeCar(101, 3);
    // Car 701 would be type 7, outside 1 to 5, so its four wheels get nothing and the reason is
    // logged.
    CarParticleControl* noType = MakeCar(701);
    RunFrames(7, 0.02f);
    EXPECT_TRUE(threeWheels->traceList.empty());
    EXPECT_TRUE(threeWheels->sparkList.empty());
    EXPECT_TRUE(noType->traceList.empty());
    EXPECT_TRUE(LogContains("character type 1 to 5"));
}

class AnimatorManagerTest : public EngineFixture {
protected:
    Animator* MakeAnimator(const std::vector<std::string>& triggers) {
        auto controller = std::make_shared<AnimatorController>("Kart");
        controller->AddState("Idle");
        controller->AddState("Win");
        for (const std::string& t : triggers) controller->AddTrigger(t);
        controller->AddAnyStateTransition("Win", "WinTrigger");
        GameObject* model = GameObject::Create("Model");
        auto* anim = model->AddComponent<Animator>();
        anim->runtimeAnimatorController = controller;
        // One frame passes before the animator is handed out, so managers are added to one that is
        // already running.
        RunFrames(1);
        return anim;
    }
    // The triggers now set, then cleared.
    static std::vector<std::string> Take(Animator* anim, const std::vector<std::string>& names) {
        std::vector<std::string> set;
        // The result follows the order of `names`, not the order of firing, so expected lists must
        // be written in that order.
        for (const std::string& n : names)
            if (anim->IsTriggerSet(n)) {
                set.push_back(n);
                // Clearing here stops a trigger from one call being counted again for the next.
                anim->ResetTrigger(n);
            }
        return set;
    }
};

TEST_F(AnimatorManagerTest, EachCallFiresItsTriggers) {
    const std::vector<std::string> names{"SittingTrigger",       "ShowTrigger1",        "ShowTrigger2",
                                         "LeftMoveTrigger",      "LeftMoveBackTrigger", "RightMoveTrigger",
                                         "RightMoveBackTrigger", "SpeedUpTrigger",      "SpeedUpBackTrigger",
                                         "WinTrigger",           "FailTrigger"};
    Animator* anim = MakeAnimator(names);
    auto* manager = anim->gameObject()->AddComponent<AnimatorManager>();
    manager->Init();
    using V = std::vector<std::string>;
    struct Case {
        void (AnimatorManager::*call)();
        V fired;
    };
    // The rows share one manager, so their order matters: Show alternates between its two
    // triggers, giving 1, 2, 1, while Show2 asks for the second directly.
    const Case cases[] = {
        {&AnimatorManager::Setting, {"SittingTrigger"}},
        {&AnimatorManager::Show, {"ShowTrigger1"}},
        {&AnimatorManager::Show, {"ShowTrigger2"}},
        {&AnimatorManager::Show, {"ShowTrigger1"}},
        {&AnimatorManager::Show2, {"ShowTrigger2"}},
        {&AnimatorManager::LeftMove, {"LeftMoveTrigger"}},
        {&AnimatorManager::LeftMoveBack, {"LeftMoveBackTrigger"}},
        {&AnimatorManager::RightMoveBack, {"RightMoveBackTrigger"}},
        {&AnimatorManager::SpeedUpBack, {"SpeedUpBackTrigger"}},
        {&AnimatorManager::Fail, {"FailTrigger"}},
    };
    for (const Case& c : cases) {
        (manager->*c.call)();
        // All the names are searched, so an extra trigger fails the row as surely as a missing
        // one. No frame runs before the check, so no transition can use up a trigger first.
        EXPECT_EQ(Take(anim, names), c.fired);
    }
    // A new steer or boost clears the pending "back" trigger so the pose does not snap back.
    struct Pair {
        void (AnimatorManager::*back)();
        void (AnimatorManager::*go)();
        V fired;
    };
    for (const Pair& p :
         {Pair{&AnimatorManager::LeftMoveBack, &AnimatorManager::LeftMove, {"LeftMoveTrigger"}},
          Pair{&AnimatorManager::RightMoveBack, &AnimatorManager::RightMove, {"RightMoveTrigger"}},
          Pair{&AnimatorManager::SpeedUpBack, &AnimatorManager::SpeedUp, {"SpeedUpTrigger"}}}) {
        (manager->*p.back)();
        (manager->*p.go)();
        // Both calls happen before this read, so the "back" trigger would still be in the list if
        // the second call had not cleared it.
        EXPECT_EQ(Take(anim, names), p.fired);
    }
    // It hears the state changes of its controller.
    manager->Win();
    // The transition into Win is taken during a frame, and only then can the manager be told of
    // the new state.
    RunFrames(1);
    EXPECT_EQ(manager->lastStateHash, Animator::StringToHash("Win"));
}

TEST_F(AnimatorManagerTest, RobotOpensAndStrikes) {
    Animator* anim = MakeAnimator({"OpenTrigger", "AttackTrigger"});
    auto* manager = anim->gameObject()->AddComponent<MechaAnimatorManager>();
    manager->Init();
    manager->Init();  // listening once, however often it is set up
    manager->Open();
    // Both names are searched, so this also shows that opening does not set the attack trigger.
    EXPECT_EQ(Take(anim, {"OpenTrigger", "AttackTrigger"}), std::vector<std::string>{"OpenTrigger"});
    manager->Attack();
    EXPECT_EQ(Take(anim, {"OpenTrigger", "AttackTrigger"}), std::vector<std::string>{"AttackTrigger"});
}
}  // namespace
