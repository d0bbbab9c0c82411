// A steady UI frame (nothing changed) allocates nothing: widgets, batching,
// hit boxes and the null backend's records all reuse their buffers. The
// counting replacement of operator new counts only while a test asks it to.
#include <atomic>
#include <cstdlib>
#include <new>

#include "UIFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/art/SpriteFrame.h"
#include "support/SanitizedAllocator.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// Sanitizers own the allocator: the count is only taken in plain builds.

#ifndef MK_SANITIZED_ALLOCATOR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {
TEST_F(UIFixture, ASteadyUIFrameAllocatesNothing) {
#ifdef MK_SANITIZED_ALLOCATOR
    GTEST_SKIP() << "allocations are counted in builds without a sanitizer";
#endif
    auto page = Texture::Solid(Color::white(), 4, 4);
    SpriteFrame frame;
    frame.name = "plate";
    frame.page = page.get();
    frame.uvMax = {1, 1};
    frame.size = {40, 40};
    frame.border = {10, 10, 10, 10};
    MakeCamera("Cam", 0, ~0);
    GameObject* list = Node("List");
    auto* panel = list->AddComponent<UIPanel>();
    panel->SetSize(600, 400);
    panel->clipping = true;
    for (int i = 0; i < 50; ++i) {
        const Vector2 at{float(i % 10) * 55 - 250, float(i / 10) * 70 - 150};  // all inside the panel
        UIButton* b = MakeButton("B" + std::to_string(i), at, {50, 50}, 0, list->transform());
        auto* s = b->GetComponent<UISprite>();
        s->SetFrame(&frame);
        s->type = UISpriteType::Sliced;
        auto* rt = b->gameObject()->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
    }
    for (int i = 0; i < 10; ++i) Frame({Mouse(SDL_MOUSEMOTION, {0, 0})});

    g_allocations = 0;
    g_counting = true;
    int* volatile probe = new int(7);  // the counter sees an allocation when there is one
    delete probe;
    g_counting = false;
    ASSERT_EQ(g_allocations.load(), 1);
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 20; ++i) Frame();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "allocations in 20 steady UI frames";
    EXPECT_EQ(ui->batcher().stats().quads, 50 * 9);
}
}  // namespace
