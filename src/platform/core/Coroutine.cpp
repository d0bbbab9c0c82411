/*
 * Implements how timed steps nest, fail and wait. An awaited inner step takes over the outer
 * step's record, runs in its place, and hands control back through its continuation when it
 * finishes. The waits only note in the record when to resume; the engine does the resuming.
 */
#include "platform/core/Coroutine.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A failed inner step ends the whole chain: its outer steps do not go on.
    if (p.continuation && !p.failed) return p.continuation;
    // With nothing to continue, control returns to the resume() call in Engine::Step.
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    failed = true;
    const char* what = "unknown exception";
    std::string text;
    try {
        throw;
    } catch (const std::exception& e) {
        // Copied, because the exception object may be gone once the handler ends.
        text = e.what();
        what = text.c_str();
    } catch (...) {
    }
    std::string hook = "timed step";
    if (record) {
        // Engine::Step reads this after resume() and then destroys the whole chain from its root.
        record->failed = true;
        if (!record->name.empty()) hook += " '" + record->name + "'";
    }
    Engine::ReportException(record ? record->owner : nullptr, hook.c_str(), what);
}

std::coroutine_handle<> Coroutine::await_suspend(Handle outer) noexcept {
    CoroutineRecord* record = outer.promise().record;
    handle_.promise().record = record;
    handle_.promise().continuation = outer;
    if (record) record->current = handle_;
    return handle_;
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Arm(h, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Arm(h, WaitKind::Realtime, Time::realtimeSinceStartupAsDouble() + seconds);
}
