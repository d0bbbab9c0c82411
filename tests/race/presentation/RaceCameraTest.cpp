// The race camera: the fly-around's start angles and length, the follow step
// holding still while the player's car cannot drive, the shake restart, the
// view tweens, the overlays, and the radial blur's targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderFixture.h"
#include "platform/tween/TweenSystem.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceHooks.h"
#include "support/EngineFixture.h"

namespace {
// Drives the race camera and the radial blur frame by frame and checks the poses, flags and draw
// passes they leave behind. The camera tests share one car and one follow camera wired to it by
// hand: a test moves the car or sets a flag, advances 0.02 s frames, then reads the camera's
// public fields. A frame is as long as a physics step, so durations turn into step counts, such as
// 0.2 s into 10. The blur tests run on the render fixture instead and read the passes from the
// null backend's records.
constexpr float kStep = 0.02f;  // one physics step per frame

class RaceCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Time::SetFixedDeltaTime(kStep);
        // The view changes are tweens, so without this system their values would not move from
        // frame to frame.
        TweenSystem::Install();
        GameObject* car = GameObject::Create("PlayerCar");
        carMove = car->AddComponent<CarMove>();
        target = car->transform();
        camera = GameObject::Create("Main Camera")->AddComponent<CarCameraFollow>();
        camera->target = target;
        camera->carMove = carMove;
    }
    void TearDown() override {
        // A test may leave a hook that captures its own locals by reference, as the countdown test
        // does, so the hooks are cleared before anything else is torn down.
        RaceHooks::Reset();
        EngineFixture::TearDown();
    }
    void Steps(int n) { RunFrames(n, kStep); }
    // Runs until the swing starts after its wait; returns the frames waited.
    int WaitForSwing() {
        // The cap of 100 frames ends the loop when the swing does not start, and the caller then
        // sees 100 instead of hanging. A swing already under way returns 0.
        int frames = 0;
        while (!camera->isStartAnim && frames < 100) {
            Steps(1);
            ++frames;
        }
        return frames;
    }
    // The follow view, running, with the car driving along +z.
    void Following() {
        // The direction and the run flag are set before SetupStartPos, so the start pose and the
        // five frames after it already work with a car heading along +z.
        carMove->curCenterMoveDir = Vector3::forward();
        camera->isStartRun = true;
        camera->SetupStartPos();
        Steps(5);
    }
    // Plain pointers into objects the engine's world holds; the fixture does not delete them.
    CarMove* carMove = nullptr;
    Transform* target = nullptr;
    CarCameraFollow* camera = nullptr;
};

TEST_F(RaceCameraTest, FlyAroundStartsBesideTheCarByItsFacing) {
    struct Case {
        float yaw, startAngle;
    };
    // In these cases the start angle is 90 minus the yaw, wrapped to a full turn and taken to a
    // quarter turn. Yaw 275 gives -185, which is 175, and 180 is expected, so a car slightly off
    // its axis still gets a clean side.
    for (const Case c : {Case{0, 90}, Case{90, 0}, Case{275, 180}, Case{180, 270}}) {
        target->SetEulerAngles({0, c.yaw, 0});
        target->SetPosition({5, 0, -3});
        camera->ShowStartAnim();
        EXPECT_FLOAT_EQ(camera->startAngle, c.startAngle) << "facing " << c.yaw;
        EXPECT_FLOAT_EQ(CarCameraFollow::StartAngleFor(c.yaw), c.startAngle);
        // Placed on the circle (the tuned 3.14 conversion), at height 10, looking across it.
        const Vector3 p = camera->transform()->position();
        // The circle has radius 10 around the car. With 3.14 for pi, a start angle of 90 gives
        // cos(1.57) = 0.0008, so x is 5.008 and not 5; the tolerance of 0.001 is tight enough to
        // tell the two conversions apart.
        EXPECT_NEAR(p.x, 5 + 10 * std::cos(c.startAngle * 3.14f / 180), 1e-3) << "facing " << c.yaw;
        EXPECT_NEAR(p.z, -3 + 10 * std::sin(c.startAngle * 3.14f / 180), 1e-3);
        EXPECT_NEAR(p.y, 10, 1e-4);
        const float yaw = camera->transform()->eulerAngles().y;
        // The two yaws are compared modulo a full turn. Adding 720 keeps the argument positive,
        // since fmod keeps the sign of its input. For a start angle of 90 the camera stands on the
        // +z side and must face yaw 180.
        EXPECT_NEAR(std::fmod(yaw - (270 - c.startAngle) + 720, 360.0f), 0, 0.05f) << "facing " << c.yaw;
    }
}

TEST_F(RaceCameraTest, FlyAroundTakes180StepsAfterItsWaitThenShowsTheCountdown) {
    std::vector<UISceneModuleType> shown;
    RaceHooks::showModule = [&](UISceneModuleType m) { shown.push_back(m); };
    target->SetPosition({0, 0.5f, 0});
    camera->ShowStartAnim();
    const int waited = WaitForSwing();
    EXPECT_GE(waited, 10);  // 0.2 s of 0.02 s frames
    EXPECT_LE(waited, 11);
    int steps = 0;
    // The limit of 400 lies well above the expected 180, so a swing that runs long is reported
    // with its real step count and one that does not end still stops the test.
    while (!camera->isStartRun && steps < 400) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 180);
    EXPECT_FALSE(camera->isStartAnim);
    EXPECT_FLOAT_EQ(camera->turnAngle, 180);
    EXPECT_FLOAT_EQ(camera->percent, 1);
    // Landed behind the car at its follow height and pitch.
    EXPECT_NEAR(camera->transform()->position().y, 0.5f + camera->height, 1e-4);
    EXPECT_NEAR(camera->transform()->eulerAngles().x, camera->angle, 0.05f);
    // The size is asserted before the element is read, and it also proves that the countdown
    // module was asked for once and not on several frames.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], UISceneModuleType::GameSkill);
}

TEST_F(RaceCameraTest, BeforeTheSwingTheIdleCameraKeepsToTheGridViewOfTheCar) {
    // The car takes its grid place after the camera started, as in a race scene.
    Steps(1);
    // Moving the car after a frame has run shows that the idle camera reads the car's position
    // afresh and does not keep the place it saw at its start.
    target->SetPosition({35, 6.4f, 53});
    Steps(1);
    Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.y, 6.4f + camera->height, 1e-3);
    // The height is dropped from both points to measure the horizontal gap alone. The camera's
    // distance is negative for a place behind the car, hence the absolute value.
    EXPECT_NEAR((Vector3{p.x, 0, p.z} - Vector3{35, 0, 53}).magnitude(), std::fabs(camera->distance), 1e-3);
    // Once the swing is asked for, its start pose holds through the wait.
    camera->ShowStartAnim();
    const Vector3 swingStart = camera->transform()->position();
    // Three frames are 0.06 s, well inside the 0.2 s wait, so the camera is still held at the
    // start pose and the swing flag must be off.
    Steps(3);
    EXPECT_FALSE(camera->isStartAnim);
    p = camera->transform()->position();
    EXPECT_NEAR((p - swingStart).magnitude(), 0, 1e-4);
}

TEST_F(RaceCameraTest, FlyAroundOverARaisedStartStaysAboveTheRoad) {
    // Start lines sit up to 17 above the ground on the bridge levels.
    for (const float roadHeight : {0.0f, 6.4f, 16.8f}) {
        target->SetEulerAngles({0, 140, 0});
        target->SetPosition({35, roadHeight, 53});
        camera->ShowStartAnim();
        // The minimum starts from the pose before the swing and is then updated after every step,
        // so a dip in the middle of the flight is caught as well as a low landing.
        float lowest = camera->transform()->position().y;
        EXPECT_NEAR(lowest, roadHeight + 10, 1e-3) << "road at " << roadHeight;
        WaitForSwing();
        for (int i = 0; i < 200 && !camera->isStartRun; ++i) {
            Steps(1);
            lowest = std::min(lowest, camera->transform()->position().y);
        }
        EXPECT_TRUE(camera->isStartRun);
        EXPECT_GE(lowest, roadHeight + camera->height - 1e-3) << "road at " << roadHeight;
        // The flight loop above stops on this flag, so a value left over from one road height
        // would end the next height's loop at once.
        camera->isStartRun = false;
    }
}

TEST_F(RaceCameraTest, RaceFlowWaitsForTheSwingBeforeTheCountdown) {
    ASSERT_TRUE(GameController::cameraFlyAround) << "the camera installs the race flow's fly-around";
    bool landed = false;
    GameController::cameraFlyAround([&] { landed = true; });
    WaitForSwing();
    // Stopping one step short and then taking a single step pins the callback to the 180th step of
    // the swing, neither earlier nor later.
    Steps(179);
    EXPECT_FALSE(landed);
    Steps(1);
    EXPECT_TRUE(landed);
    // The frame that follows lets the destruction take effect before the hook is looked at. The
    // camera pointer must not be used from here on.
    GameObject::Destroy(camera->gameObject());
    Steps(1);
    EXPECT_FALSE(GameController::cameraFlyAround) << "a destroyed camera leaves no hook behind";
}

TEST_F(RaceCameraTest, HoldsStillWhileThePlayersCarCannotDriveThenCatchesUpSmoothly) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body set and clear a different flag of the same car in
        // each case.
        bool CarMove::*flag;
    };
    for (const Case c : {Case{"stunned", &CarMove::isLighting}, Case{"spinning", &CarMove::isSliping},
                         Case{"flipping", &CarMove::isCarExplode}}) {
        target->SetPosition({0, 0, 0});
        Following();
        carMove->*c.flag = true;
        const Vector3 held = camera->transform()->position();
        const Quaternion heldRotation = camera->transform()->rotation();
        // The car is moved 30 ahead and its direction turned by 45 degrees, so a camera that still
        // followed would show it in its position or its rotation. The checks below compare
        // exactly, without a tolerance, because a held camera must not drift at all.
        target->SetPosition({0, 0, 30});
        carMove->curCenterMoveDir = Vector3{1, 0, 1}.normalized();
        Steps(10);
        EXPECT_EQ(camera->transform()->position(), held) << c.name;
        EXPECT_EQ(camera->transform()->rotation(), heldRotation) << c.name;

        carMove->*c.flag = false;
        // No frame has run since the flag was cleared, so the gap must still be zero: clearing the
        // flag does not move the camera by itself.
        float gap = Vector3::Distance(camera->transform()->position(), held);
        EXPECT_EQ(gap, 0);
        float lastStep = 0;
        float previousDistance = 1e9f;
        for (int i = 0; i < 40; ++i) {
            const Vector3 before = camera->transform()->position();
            Steps(1);
            const float moved = Vector3::Distance(before, camera->transform()->position());
            const float distance = Vector3::Distance(camera->transform()->position(), camera->targetPos);
            if (i == 0) {
                // The first step after release may cover less than 60 percent of the way to the
                // target, which rules out a snap to the new place.
                EXPECT_LT(moved, Vector3::Distance(before, camera->targetPos) * 0.6f) << c.name << ": no jump";
            }
            // Below a thousandth of a unit, rounding can stop the distance from shrinking further,
            // so the strict comparison is left out there.
            if (distance > 1e-3f) {
                EXPECT_LT(distance, previousDistance) << c.name << " step " << i;
            }
            previousDistance = distance;
            lastStep = moved;
        }
        EXPECT_LT(previousDistance, 0.05f) << c.name << " caught up";
        EXPECT_LT(lastStep, 0.05f);
    }
}

TEST_F(RaceCameraTest, FollowsBehindAtItsHeightAndPitch) {
    target->SetPosition({10, 1, 20});
    carMove->curCenterMoveDir = Vector3{0, 0.2f, -1};  // downhill, driving along -z
    camera->isStartRun = true;
    Steps(120);
    const Vector3 p = camera->transform()->position();
    // Behind along the flattened direction (not normalised again), raised by height.
    const Vector3 flat{0, 0, -1.0f / std::sqrt(1.04f)};
    // The direction has length sqrt(1.04), about 1.02, so dropping its y leaves z at -0.981. With
    // a distance of -10 the camera would stand at z = 29.81, where a renormalised direction would
    // give 30; the 0.01 tolerance separates them.
    EXPECT_NEAR(p.x, 10, 1e-3);
    EXPECT_NEAR(p.z, 20 + flat.z * camera->distance, 1e-2);
    EXPECT_NEAR(p.y, 1 + camera->height, 1e-3);
    EXPECT_NEAR(camera->transform()->eulerAngles().x, camera->angle, 0.1f);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 180, 0.1f);
}

TEST_F(RaceCameraTest, ARunningShakeRestartsWithTheNewTime) {
    camera->ActiveShake(0.5f, 1.0f);
    // This uses up 0.3 s of the first 0.5 s, leaving about 0.2 s. The second call must bring the
    // remaining time back above 0.45 s, which tells a restart from a call that is ignored.
    Steps(15);  // 0.3 s
    EXPECT_TRUE(camera->shakeFlag);
    camera->ActiveShake(0.5f, 1.0f);
    EXPECT_GT(camera->shakeTime, 0.45f);  // its first frame counts at once
    Steps(20);                            // 0.4 s into the new shake: the first would have ended
    EXPECT_TRUE(camera->shakeFlag);
    // With these ten frames the second shake has had 0.6 s, more than its 0.5 s.
    Steps(10);
    EXPECT_FALSE(camera->shakeFlag);
}

TEST_F(RaceCameraTest, ShakePushesTheCameraSidewaysOnly) {
    Following();
    camera->ActiveShake(0.5f, 1.0f);
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        const Vector3 p = camera->transform()->position();
        // The car stands at the origin and drives along +z, so the camera's x is its sideways push
        // and its y is the follow height alone.
        widest = std::max(widest, std::fabs(p.x));
        EXPECT_NEAR(p.y, camera->height, 1e-3);
    }
    EXPECT_GT(widest, 0.05f);
    // Each push eases out again: after the shake the camera is back behind the car.
    Steps(90);
    EXPECT_FALSE(camera->shakeFlag);
    EXPECT_NEAR(camera->transform()->position().x, 0, 1e-3);
}

TEST_F(RaceCameraTest, ViewTweensReachTheirEndValues) {
    struct Case {
        std::function<void()> call;
        float seconds, followSpeed, angle, distance, height;
    };
    const Case cases[] = {
        {[&] { camera->SetSpeedUp(true); }, 0.2f, 10, 20, -10, 8.5f},
        {[&] { camera->SetSpeedUp(false); }, 1.0f, 20, 20, -10, 8.5f},
        {[&] { camera->SetChangeBig(true); }, 0.3f, 20, 15, -15.1f, 10.55f},
        {[&] { camera->SetChangeBig(false); }, 0.3f, 20, 10, -12.1f, 6.55f},
    };
    // The rows run in order on one camera, and each one checks all four fields, so the values a
    // row leaves are the starting point of the next. Reordering the rows can change what is
    // expected.
    for (const Case& c : cases) {
        c.call();
        // Stops two frames before the end and then runs two past it: 0.2 s is 10 frames, so 8 and
        // then 4. Rounding matters, because a quotient just below 10 would be cut to 9.
        Steps(static_cast<int>(std::lround(c.seconds / kStep)) - 2);
        const float before = camera->followSpeed + camera->angle + camera->distance + camera->height;
        Steps(4);
        EXPECT_FLOAT_EQ(camera->followSpeed, c.followSpeed);
        EXPECT_FLOAT_EQ(camera->angle, c.angle);
        EXPECT_FLOAT_EQ(camera->distance, c.distance);
        EXPECT_FLOAT_EQ(camera->height, c.height);
        EXPECT_NE(before, c.followSpeed + c.angle + c.distance + c.height) << "still moving near the end";
    }
    // A newer change of the same field takes over from the one under way.
    camera->SetSpeedUp(true);
    Steps(2);
    // The second change comes two frames into a ten-frame tween, and the 60 frames after it
    // outlast its own 50, so both tweens would have ended by the check.
    camera->SetSpeedUp(false);
    Steps(60);
    EXPECT_FLOAT_EQ(camera->followSpeed, 20);
}

TEST_F(RaceCameraTest, OverlaysFollowTheirSwitches) {
    camera->SpeedUpEffectGO = GameObject::Create("SpeedLines", camera->transform());
    camera->LightingEffectGO = GameObject::Create("Lightning", camera->transform());
    camera->SpeedUpEffectGO->SetActive(false);
    camera->LightingEffectGO->SetActive(false);
    camera->SetSpeedUpEffect(true);
    EXPECT_TRUE(camera->SpeedUpEffectGO->activeSelf());
    EXPECT_FALSE(camera->LightingEffectGO->activeSelf());
    camera->SetLightingEffect(true);
    // The speed lines go off while the lightning is on, which shows that neither switch touches
    // the other's overlay.
    camera->SetSpeedUpEffect(false);
    EXPECT_FALSE(camera->SpeedUpEffectGO->activeSelf());
    EXPECT_TRUE(camera->LightingEffectGO->activeSelf());
    EXPECT_FALSE(camera->speedUpEffectShown);
    EXPECT_TRUE(camera->lightingEffectShown);
}

using CameraEffectTest = RenderFixture;

TEST_F(CameraEffectTest, BlursAtAnEighthOfTheSourceOnlyWhileInUse) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* blur = cam->AddComponent<CameraEffect>();
    blur->RadialBlurMaterial = Material::Create(ShaderNames::RadialBlur);
    auto source = RenderTexture::Create(100, 75, 24);
    auto destination = RenderTexture::Create(100, 75, 0);
    using Kind = NullRenderBackend::Kind;
    // This index remembers how far the backend's growing list has been read, so each call to blits
    // returns the blits made since the previous call, with other record kinds left out.
    size_t seen = 0;  // records of this frame already looked at
    auto blits = [&] {
        std::vector<NullRenderBackend::Record> out;
        const auto& records = backend().records();
        for (size_t i = seen; i < records.size(); ++i)
            if (records[i].kind == Kind::Blit) out.push_back(records[i]);
        seen = records.size();
        return out;
    };

    blur->OnRenderImage(source.get(), destination.get());
    auto copy = blits();
    ASSERT_EQ(copy.size(), 1u) << "not in use: a plain copy";
    EXPECT_EQ(copy[0].shader, ShaderNames::BlitCopy);

    blur->StartEffect();
    blur->OnRenderImage(source.get(), destination.get());
    // An eighth of 100 by 75 is 12.5 by 9.375, cut down to 12 by 9.
    EXPECT_EQ(blur->lastBlurWidth, 12);
    EXPECT_EQ(blur->lastBlurHeight, 9);
    auto passes = blits();
    // The three blits are the shrink into the small target, the blur in pass 0, and pass 1, which
    // writes the result to the destination.
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].viewport, (RectInt{0, 0, 12, 9}));
    EXPECT_EQ(passes[1].pass, 0);
    EXPECT_EQ(passes[2].pass, 1);
    EXPECT_EQ(passes[2].target, destination.get());
    EXPECT_FLOAT_EQ(blur->RadialBlurMaterial->GetFloat("_SampleDist"), 0.17f);
    EXPECT_FLOAT_EQ(blur->RadialBlurMaterial->GetFloat("_SampleStrength"), 1.3f);
    EXPECT_FLOAT_EQ(blur->RadialBlurMaterial->GetFloat("_CenterX"), 0.5f);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0) << "both targets handed back";

    // The effect is still switched on here, so the plain copy comes from the strength alone.
    blur->SampleStrength = 0;
    blur->OnRenderImage(source.get(), destination.get());
    EXPECT_EQ(blits().size(), 1u) << "a zero strength draws no blur";
    blur->StopEffect();
}

TEST_F(CameraEffectTest, AsksForNothingUnlessItBlursAndThenDrawsOverTheFrame) {
    using Use = ImageEffect::Use;
    auto* blur = MakeCamera("Main Camera")->gameObject()->AddComponent<CameraEffect>();
    blur->RadialBlurMaterial = Material::Create(ShaderNames::RadialBlur);
    struct Case {
        const char* what;
        bool inUse;
        float dist, strength;
        Use want;
    };
    const Case cases[] = {
        {"not in use", false, 0.17f, 1.3f, Use::Skip},
        {"in use", true, 0.17f, 1.3f, Use::Over},
        {"no sample distance", true, 0, 1.3f, Use::Skip},
        {"no strength", true, 0.17f, 0, Use::Skip},
    };
    for (const Case& c : cases) {
        blur->isUse = c.inUse;
        blur->SampleDist = c.dist;
        blur->SampleStrength = c.strength;
        EXPECT_EQ(blur->use(), c.want) << c.what;
    }
    // The last table row left the strength at 0, which would make the effect skip, so both values
    // are put back before drawing.
    blur->SampleDist = 0.17f;
    blur->SampleStrength = 1.3f;
    blur->StartEffect();
    blur->OnRenderOver(100, 75);
    std::vector<int> passes;
    for (auto& r : backend().records())
        if (r.kind == NullRenderBackend::Kind::Blit && r.shader == ShaderNames::RadialBlur)
            passes.push_back(r.pass);
    // Drawing over the frame is given a size and no source texture. It ends in pass 2, where the
    // path with a source and a destination ends in pass 1.
    EXPECT_EQ(passes, (std::vector<int>{0, 2})) << "blurred, then laid over the frame";
    EXPECT_EQ(blur->lastBlurWidth, 12);
    EXPECT_EQ(blur->lastBlurHeight, 9);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0) << "both targets handed back";
}

TEST_F(CameraEffectTest, SwitchesItselfOffWithoutImageEffects) {
    // The rest of the test means something just on a device without image effects, so it stops
    // here on any other.
    ASSERT_FALSE(Graphics::supportsImageEffects());  // the null device
    auto* blur = MakeCamera("Main Camera")->gameObject()->AddComponent<CameraEffect>();
    // The component checks for support as the engine runs it, so a frame has to pass before its
    // enabled state is read.
    Frame();
    EXPECT_FALSE(blur->enabled());
    EXPECT_EQ(blur->RadialBlurMaterial, nullptr);
}
}  // namespace
