// A race step allocates nothing once the race has settled: the budget that keeps
// the fixed step free of allocator stalls. The counting replacement of operator
// new is global to this test binary and only counts while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "race/support/DrivingTestBed.h"
#include "platform/core/Random.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replacement pairs malloc with free; the compiler cannot see that new does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
class RaceStepAllocationTest : public DrivingTestBed {};

TEST_F(RaceStepAllocationTest, ASettledRaceStepAllocatesNothing) {
    Random::InitState(11);
    BuildRace(1, 0);
    // Let the contact lists and every other buffer reach their working sizes.
    int step = 0;
    for (; step < 3000; ++step) Step(step);
    // The counter sees an allocation when there is one.
    g_allocations = 0;
    g_counting = true;
    int* volatile probe = new int(7);  // volatile: the allocation cannot be elided
    delete probe;
    g_counting = false;
    ASSERT_EQ(g_allocations.load(), 1);
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 500; ++i) Step(step++);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "allocations in 500 race steps";
}
}  // namespace
