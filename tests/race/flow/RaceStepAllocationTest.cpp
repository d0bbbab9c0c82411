// A race step allocates nothing once the race has settled: the budget that keeps
// the fixed step free of allocator stalls. Every form of operator new and delete
// is replaced for this test binary (plain, array, nothrow, aligned, sized), all
// over malloc and free so that any new pairs with any delete; the replacement
// counts only while a test opens its window.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "race/cars/CarAssembly.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/looks/LooksRaceScene.h"
#include "race/support/DrivingTestBed.h"
#include "race/support/RaceFlowFixture.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
// MK_ALLOC_TRAP_STEP=n stops a debugger at the allocations of step n of the
// whole race (the step the failure names); 0: of the race frames drawn.
const long g_trapStep = std::getenv("MK_ALLOC_TRAP_STEP") ? std::atol(std::getenv("MK_ALLOC_TRAP_STEP")) : -1;
std::atomic<bool> g_trap{false};

void* Allocate(std::size_t size, std::size_t alignment) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_trap.load(std::memory_order_relaxed)) std::raise(SIGTRAP);
    }
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}
void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
constexpr std::size_t kPlain = alignof(std::max_align_t);
std::size_t Align(std::align_val_t a) { return static_cast<std::size_t>(a); }
}  // namespace

// The replacement pairs malloc with free; the compiler cannot see that new does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, Align(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, Align(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, Align(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, Align(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
// Counts the allocations of what runs inside.
template <class F>
long AllocationsOf(F work) {
    g_allocations = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocations.load();
}

TEST(AllocationCounterTest, SeesEveryFormOfNew) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    const auto once = [](auto make) { return AllocationsOf(make); };
    // volatile: the compiler may not elide the allocations
    EXPECT_EQ(once([] {
                  int* volatile p = new int(7);
                  delete p;
              }),
              1);
    EXPECT_EQ(once([] {
                  int* volatile p = new int[3];
                  delete[] p;
              }),
              1);
    EXPECT_EQ(once([] {
                  int* volatile p = new (std::nothrow) int(1);
                  delete p;
              }),
              1);
    EXPECT_EQ(once([] {
                  Wide* volatile p = new Wide[2];
                  delete[] p;
              }),
              1);
    Wide* volatile wide = nullptr;
    EXPECT_EQ(once([&] { wide = new Wide; }), 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
    delete wide;
}

class RaceStepAllocationTest : public DrivingTestBed {};

TEST_F(RaceStepAllocationTest, ASettledRaceStepAllocatesNothing) {
    Random::InitState(11);
    BuildRace(1, 0);
    // Let the contact lists and every other buffer reach their working sizes.
    int step = 0;
    for (; step < 3000; ++step) Step(step);
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 500; ++i) Step(step++);
              }),
              0)
        << "allocations in 500 race steps";
}

// A whole race through its flow: the player's driver and the opponents look
// ahead with their rays, traffic is in the way (looks off), the referee ranks
// and balances; from the end of the warm-up until the player is through the
// line, no step allocates. A traffic car blasted off the road is the one
// exception: it starts its timed watch in the step of the blast and becomes a
// falling physics body in the next, so those two steps are counted apart.
class WholeRaceAllocationTest : public RaceFlowFixture {};

TEST_F(WholeRaceAllocationTest, NoStepOfAWholeRaceAllocatesAfterTheWarmUp) {
    // As a release build races: its log is off (a development build's log lines
    // are text made on the spot).
    const bool logWasOn = Log::Enabled();
    Log::SetEnabled(false);
    struct LogBack {
        bool on;
        ~LogBack() { Log::SetEnabled(on); }
    } logBack{logWasOn};
    SelectLevel(6);  // five cars, two laps
    BuildRace();
    ASSERT_NE(cars(), nullptr);
    ASSERT_EQ(cars()->carMoveList.size(), 5u);
    // Traffic in the outer and inner lanes, as the pick-up spawner will place it.
    GameObject* trafficRoot = GameObject::Create("Traffic");
    const float lap = RoadPathManager::Instance->pathLen;
    const float lanes[] = {13.5f, -13.5f, 4.5f, -4.5f};
    std::vector<CarMove*> traffic;
    for (int i = 0; i < 8; ++i) {
        CarMove* car = CarAssembly::Build("NormalCar" + std::to_string(i % 5 + 1), 0, CarType::NormalCar,
                                          trafficRoot->transform());
        car->startPosLen = 90 + (lap - 130) * static_cast<float>(i) / 8;
        car->xOffset = lanes[i % 4];
        car->StartRun();
        traffic.push_back(car);
    }
    std::vector<bool> running(traffic.size(), true);
    // Whether a traffic car was blasted since the last call.
    auto blasted = [&] {
        bool any = false;
        for (size_t i = 0; i < traffic.size(); ++i) {
            if (running[i] && !traffic[i]->isRunning) any = true;
            running[i] = traffic[i]->isRunning;
        }
        return any;
    };
    GameController::Instance->StartGo();
    constexpr int kWarmUpSteps = 1500;  // 30 s: every buffer has met a crowd by then
    int steps = 0, measured = 0, blastSteps = 0, allocatingSteps = 0, firstAllocatingStep = -1;
    long allocations = 0;
    int blastStepsLeft = 0;  // of the blast just seen: its step and the next
    size_t missionsSeen = 0;
    int missionSteps = 0;
    while (steps < 20000 && player()->moveLen < cars()->totalPathLen) {
        const bool warmingUp = steps < kWarmUpSteps;
        g_trap = steps + 1 == g_trapStep;
        const long n = warmingUp ? (Engine::Get().Frame(kStep), 0)
                                 : AllocationsOf([] { Engine::Get().Frame(kStep); });
        if (blasted()) blastStepsLeft = 2;
        // A mission completing (at most three a race) pops its mark with a tween.
        const size_t missionsDone = data()->completeMissionIds.size();
        const bool missionStep = missionsDone != missionsSeen;
        missionsSeen = missionsDone;
        if (missionStep) ++missionSteps;
        const bool blast = blastStepsLeft > 0 || missionStep;
        if (blast) --blastStepsLeft;
        ++steps;
        if (warmingUp) continue;
        // The step that brings the player over the line starts the finish.
        if (player()->moveLen >= cars()->totalPathLen) break;
        ++measured;
        if (blast) {
            ++blastSteps;
        } else if (n > 0) {
            allocations += n;
            if (allocatingSteps++ == 0) firstAllocatingStep = steps;
        }
    }
    EXPECT_GE(player()->moveLen, cars()->totalPathLen) << "the player finished within the step budget";
    EXPECT_GT(measured, 2000) << "the race was measured for a long stretch";
    EXPECT_EQ(allocatingSteps, 0) << allocations << " allocations; first at step " << firstAllocatingStep;
    EXPECT_LT(blastSteps, 20) << "traffic was in the way, not the race";
    EXPECT_LE(missionSteps, 3);
}

// A race frame with its looks and the boost blur on the camera: the renderer's
// camera and image-effect lists and its sort buffers keep their storage, so
// drawing a settled frame allocates nothing.
class RaceFrameAllocationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RenderSystem::Install(nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        RenderSystem::Uninstall();
    }
};

TEST_F(RaceFrameAllocationTest, DrawingASettledRaceFrameAllocatesNothing) {
    LooksRaceScene scene;
    scene.Build(1, "Road_Oval", "Scene_City", true);
    auto* blur = scene.camera->gameObject()->AddComponent<CameraEffect>();
    blur->StartEffect();
    for (int i = 0; i < 60; ++i) {
        Engine::Get().Frame(0.02f);
        scene.PlaceChaseCamera();
    }
    RenderSystem* renderer = RenderSystem::Get();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->nullBackend(), nullptr);
    renderer->nullBackend()->recording = false;  // the test device's own records aside
    renderer->Render();
    ASSERT_GT(renderer->stats().cameras, 0);
    ASSERT_GT(renderer->drawCalls(), 10) << "the frame draws the race";
    g_trap = g_trapStep == 0;  // MK_ALLOC_TRAP_STEP=0: the frames here
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 5; ++i) renderer->Render();
              }),
              0)
        << "allocations in five race frames";
}
}  // namespace
