#pragma once
// Timed steps: C++20 coroutines owned by a component and resumed by the loop.
//
//   Coroutine IEBlink() {
//       for (;;) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine("IEBlink", IEBlink());
//
// A started step runs at once up to its first wait. Where each wait resumes:
//   NextFrame()            after Update of the next frame
//   WaitForSeconds(s)      after Update of the first later frame whose scaled time
//                          has reached start + s
//   WaitForSecondsRealtime after Update, by real time
//   WaitUntil(pred)        after Update of the first frame where pred() holds (no wait
//                          at all when it already holds)
//   WaitWhile(pred)        the converse
//   WaitForFixedUpdate()   after the physics (and trigger callbacks) of the next step
//   WaitForEndOfFrame()    after rendering of this frame (the next one when already there)
//   co_await OtherStep()   runs the inner step to its end, then continues
// Steps end when their object is deactivated or destroyed; an exception ends
// only the step that threw.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

struct CoroutineRecord;

class Coroutine {
public:
    struct promise_type {
        CoroutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        bool failed = false;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Coroutine() { Destroy(); }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a step nests it: it runs to its end before the outer step goes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind : uint8_t { None, Frame, Seconds, Realtime, Until, While, FixedUpdate, EndOfFrame };

// What a suspended step waits for; kept in its record.
struct WaitState {
    WaitKind kind = WaitKind::None;
    int armedFrame = 0;        // frame count at suspension
    int64_t armedPass = 0;     // fixed or end-of-frame pass count at suspension
    double resumeAt = 0;       // scaled or real time
    const std::function<bool()>* predicate = nullptr;  // lives in the suspended frame
};

struct CoroutineRecord {
    class Component* owner = nullptr;
    std::string name;          // empty when started without a name
    Coroutine::Handle root;
    std::coroutine_handle<> current;  // innermost running step
    WaitState wait;
    bool running = false;
    bool stopRequested = false;  // stopped while running; ends at its next wait
    bool failed = false;
    bool finished = false;     // ran to its end, failed or was stopped
    uint64_t id = 0;
    std::shared_ptr<LifeToken> token = std::make_shared<LifeToken>();
};

// A handle to a started step, for StopCoroutine; reads as stopped once it ends.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(CoroutineRecord* r) : record_(r), token_(r ? r->token : nullptr) {}
    bool IsRunning() const { return token_ && token_->alive; }
    CoroutineRecord* record() const { return IsRunning() ? record_ : nullptr; }
    explicit operator bool() const { return IsRunning(); }

private:
    CoroutineRecord* record_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

namespace coroutine_detail {
CoroutineRecord& RecordOf(std::coroutine_handle<Coroutine::promise_type> h);
void Arm(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double resumeAt = 0,
         const std::function<bool()>* predicate = nullptr);
}  // namespace coroutine_detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { coroutine_detail::Arm(h, WaitKind::Frame); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle h) const { coroutine_detail::Arm(h, WaitKind::Until, 0, &predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::Handle h) const { coroutine_detail::Arm(h, WaitKind::While, 0, &predicate); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { coroutine_detail::Arm(h, WaitKind::FixedUpdate); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { coroutine_detail::Arm(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};
