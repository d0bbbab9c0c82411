/*
 * Runs the component loop: schedules components, calls their hooks in a fixed order, resumes timed
 * steps, fires delayed calls and carries out queued destruction. Frame drives all of it, from the
 * time update through fixed steps, Update, LateUpdate, rendering and OnGUI to cleanup. Callbacks
 * may create, enable or destroy things mid-pass, so additions go to side lists merged later, and
 * removals leave null holes or flags swept at the end of the frame. Hook calls go through Guard,
 * and ReportException describes an exception by component and hook.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {
// The schedule order: lower executionOrder first, then registration sequence. Sequence numbers are
// unique, so two components never tie and binary searches over the hook lists find one exact
// place.
bool ScheduleBefore(const Component* a, const Component* b, uint64_t seqA, uint64_t seqB) {
    if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
    return seqA < seqB;
}
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine() = default;

// A null component is allowed and leaves just the hook name as the location. An observer that
// returns true has dealt with the exception, which then isn't logged; false falls through to the
// log.
void Engine::ReportException(Component* component, const char* hook, const char* what) {
    std::string where = component ? component->TypeName() + "." + hook : std::string(hook);
    if (component && component->gameObject()) where += " on '" + component->gameObject()->Path() + "'";
    if (Engine& engine = Get(); engine.exceptionObserver && engine.exceptionObserver(where, what)) return;
    Log::Error("Engine", "exception in " + where + ": " + what);
}

// Adding a system again moves it instead of duplicating it, because the old entry is removed
// first. upper_bound puts equal priorities in order of arrival: adding a 10 to 0, 10, 20 places it
// after the existing 10. The list holds plain pointers, so a system must be removed before it is
// freed.
void Engine::AddSystem(EngineSystem* system, int priority) {
    RemoveSystem(system);
    auto at = std::upper_bound(systems_.begin(), systems_.end(), priority,
                               [](int p, const SystemEntry& e) { return p < e.priority; });
    systems_.insert(at, SystemEntry{system, priority});
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase_if(systems_, [&](const SystemEntry& e) { return e.system == system; });
}

void Engine::BroadcastApplicationPause(bool paused) {
    // The callback returns false so that the walk goes on; true would end it at the first
    // component.
    engine_detail::ForEachComponent([paused](Component* c) {
        if (c->isActiveAndEnabled()) Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        return false;
    });
}

void Engine::BroadcastApplicationFocus(bool focused) {
    engine_detail::ForEachComponent([focused](Component* c) {
        if (c->isActiveAndEnabled()) Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
        return false;
    });
}

// ---- registry -------------------------------------------------------------

void Engine::Register(Component* component) {
    // The sequence number is given at registration, not at the merge, so the order among equal
    // executionOrder values stays that of creation however late the merge happens.
    component->sequence_ = nextSequence_++;
    component->scheduled_ = true;
    pendingAdd_.push_back(component);
}

void Engine::Unregister(Component* component) {
    // Makes a second call harmless, which matters because destruction can reach a component by
    // more than one path.
    if (!component->scheduled_) return;
    component->scheduled_ = false;
    auto pending = std::find(pendingAdd_.begin(), pendingAdd_.end(), component);
    if (pending != pendingAdd_.end()) {
        pendingAdd_.erase(pending);
    } else {
        // A hole keeps the indices of a callback pass in progress valid; holes are
        // swept at the end of the frame.
        auto it = std::find(scheduled_.begin(), scheduled_.end(), component);
        if (it != scheduled_.end()) {
            *it = nullptr;
            ++removedEntries_;
        }
    }
    // merged_ must drop before SyncHooks, which then sees the component as no longer live and
    // takes it out of the hook lists. Its pending Start is nulled instead of erased, since
    // RunPendingStarts may be walking that list by index.
    component->merged_ = false;
    SyncHooks(component);
    for (auto& c : pendingStart_)
        if (c == component) c = nullptr;
}

void Engine::MergePendingComponents() {
    // Never reorder under a running pass: its indices must stay valid.
    if (pendingAdd_.empty() || iterating_ > 0) return;
    auto before = [](const Component* a, const Component* b) { return ScheduleBefore(a, b, a->sequence_, b->sequence_); };
    for (Component* c : pendingAdd_) {
        // Holes are skipped here because the comparison dereferences both of its arguments.
        auto last = std::find_if(scheduled_.rbegin(), scheduled_.rend(), [](Component* p) { return p != nullptr; });
        if (last == scheduled_.rend() || before(*last, c)) {
            scheduled_.push_back(c);  // the usual case: newest and default order
        } else {
            // A component with a lower execution order than the newest ones.
            std::erase(scheduled_, nullptr);
            // The search needs the holes gone for the same reason. With orders 0, 0 scheduled, a
            // newcomer of order -5 lands at the front, while one of order 0 would have taken the
            // append branch.
            scheduled_.insert(std::upper_bound(scheduled_.begin(), scheduled_.end(), c, before), c);
        }
        c->merged_ = true;
        SyncHooks(c);
    }
    pendingAdd_.clear();
    // A list holds at most one entry per scheduled component: with this room,
    // enabling and disabling pooled objects never allocates.
    for (auto& list : hookLists_)
        if (list.capacity() < scheduled_.capacity()) list.reserve(scheduled_.capacity());
}

// Brings the hook lists in line with the component's state: it belongs in a list when it is
// merged, enabled and has that hook's bit in hooks_. The bit is 1 shifted by the list index, so
// LateUpdate, list 2, is bit 4. hookLists_ on the component records where it currently is, which
// makes repeated calls do nothing.
void Engine::SyncHooks(Component* c) {
    const bool live = c->merged_ && c->enabledCalled_;
    for (int h = 0; h < kHookLists; ++h) {
        const auto bit = static_cast<uint8_t>(1u << h);
        if (!(c->hooks_ & bit)) continue;
        const bool in = (c->hookLists_ & bit) != 0;
        if (live && !in)
            InsertHook(h, c);
        else if (!live && in)
            RemoveHook(h, c);
    }
}

namespace {
// Search key for the hook lists. Entries carry their own order and sequence, so a binary search
// still works across holes whose component pointer is null.
struct HookKey {
    int order;
    uint64_t seq;
};
// Must give the same order as ScheduleBefore, or hooks would run in a different order from the
// schedule.
template <class Entry>
bool EntryBefore(const Entry& e, const HookKey& k) {
    return e.order != k.order ? e.order < k.order : e.seq < k.seq;
}
}  // namespace

void Engine::InsertHook(int h, Component* c) {
    auto& list = hookLists_[h];
    const HookKey key{c->executionOrder, c->sequence_};
    auto it = std::lower_bound(list.begin(), list.end(), key, EntryBefore<HookEntry>);
    c->hookLists_ = static_cast<uint8_t>(c->hookLists_ | (1u << h));
    // Taken out and put back within the frame: its old place is still there.
    if (it != list.end() && it->seq == c->sequence_) {
        // removedEntries_ still counts the refilled hole. That is harmless: the sweep erases null
        // entries only, so a count that is too high costs one extra scan.
        it->c = c;
        return;
    }
    // Example: the pass is at index 3 and an entry goes in at 2. The component being called shifts
    // to 4, and walkAt_ follows it, so the loop continues at 5 instead of calling the same
    // component twice. An insertion at 4 needs no correction and is reached next.
    const auto at = static_cast<size_t>(it - list.begin());
    list.insert(it, HookEntry{key.order, key.seq, c});
    // As in a walk over the whole schedule: one enabled behind the pass's
    // position waits for the next pass, one ahead of it is still called.
    if (walkingList_ == h && at <= walkAt_) ++walkAt_;
}

void Engine::RemoveHook(int h, Component* c) {
    auto& list = hookLists_[h];
    // The entry is found by executionOrder and sequence, so executionOrder must be the same as
    // when the entry was inserted.
    const HookKey key{c->executionOrder, c->sequence_};
    auto it = std::lower_bound(list.begin(), list.end(), key, EntryBefore<HookEntry>);
    c->hookLists_ = static_cast<uint8_t>(c->hookLists_ & ~(1u << h));
    if (it != list.end() && it->c == c) {
        it->c = nullptr;  // no erase: a pass's position stays valid
        ++removedEntries_;
    }
}

// Erasing shifts indices, so this may run only when no pass is walking the lists; Frame calls it
// last. The counter spares frames without removals the scan.
void Engine::SweepRemoved() {
    if (removedEntries_ == 0) return;
    removedEntries_ = 0;
    std::erase(scheduled_, nullptr);
    for (auto& list : hookLists_) std::erase_if(list, [](const HookEntry& e) { return e.c == nullptr; });
}

// Visits scheduled components and then those waiting to be merged, so the overall order isn't
// strictly the schedule order. Holes, dead components and those without an object are passed over,
// and fn ends the walk by returning true.
void engine_detail::ForEachComponent(const std::function<bool(Component*)>& fn) {
    Engine& engine = Engine::Get();
    // Copy: fn may create components.
    std::vector<Component*> all = engine.scheduled();
    all.insert(all.end(), engine.pending().begin(), engine.pending().end());
    for (Component* c : all)
        if (c && c->IsAlive() && c->gameObject() && fn(c)) return;
}

void Engine::QueueStart(Component* component) {
    if (component->started_) return;
    pendingStart_.push_back(component);
}

void Engine::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Holds back merges while Start handlers run; the merge at the end of this method picks up
    // what they registered.
    ++iterating_;
    // Start may create components that queue their own Start; those run in this pass too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Copied out of the list before the call, as Start may queue more entries and make the
        // vector reallocate. The loop rereads the size for the same reason.
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        // Set before the call, so a Start that throws isn't tried again and the component still
        // gets its other hooks.
        c->started_ = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
    --iterating_;
    MergePendingComponents();
}

// h must match the hook: 0 FixedUpdate, 1 Update, 2 LateUpdate, 3 OnGUI. A component whose Start
// hasn't run yet is skipped.
void Engine::CallAll(int h, void (Component::*hook)(), const char* hookName) {
    MergePendingComponents();
    ++iterating_;
    // Nothing is merged while iterating, so every entry put in during the pass
    // belongs to a component that was scheduled when it began.
    auto& list = hookLists_[h];
    // walkingList_ and walkAt_ are members so that InsertHook can correct the position when a
    // callback enables a component in this same list.
    walkingList_ = h;
    for (walkAt_ = 0; walkAt_ < list.size(); ++walkAt_) {
        Component* c = list[walkAt_].c;
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        Guard(c, hookName, [c, hook] { (c->*hook)(); });
    }
    walkingList_ = -1;
    --iterating_;
}

// ---- destruction -------------------------------------------------------------

void Engine::QueueDestroy(GameObject* object) { destroyObjects_.emplace_back(object); }
void Engine::QueueDestroy(Component* component) { destroyComponents_.emplace_back(component); }

void Engine::ProcessDestroyQueue() {
    // Destroying may destroy more (OnDestroy handlers); keep going until quiet.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // The queues are swapped out first, so handlers that destroy more append to the now empty
        // members and not to the vectors being walked. Those entries are handled in the next
        // round. A target queued twice is freed once, as its second reference then yields null.
        std::vector<Ref<Component>> components;
        std::vector<Ref<GameObject>> objects;
        components.swap(destroyComponents_);
        objects.swap(destroyObjects_);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject* owner = c->gameObject_;
            if (c->enabledCalled_) {
                c->SetEnabledCalled(false);
                Guard(c, "OnDisable", [c] { c->OnDisable(); });
            }
            StopRoutines(c, nullptr);
            CancelInvokes(c, nullptr);
            if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
            Unregister(c);
            // Looked up again because the hooks above may already have led to its removal. Erasing
            // the owner's list entry frees the component, so it has to be unregistered before this
            // point.
            if (Component* still = ref.get()) {
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == still; });
                if (it != list.end()) list.erase(it);
            }
        }
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(o);
    }
}

namespace {
// Parents come before their children, which is also the order of the OnDestroy calls. References
// are collected instead of pointers because handlers may free components before their turn.
void CollectSubtree(GameObject* o, std::vector<Ref<Component>>& out) {
    for (auto& c : o->components()) out.emplace_back(c.get());
    for (auto& child : o->children()) CollectSubtree(child.get(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject* object) {
    Ref<GameObject> self(object);
    // OnDisable across the subtree, as a deactivation would do.
    if (object->activeInHierarchy_) object->RefreshActive(false);
    // An OnDisable handler may have destroyed the object already. The subtree is collected after
    // those handlers, so it includes components they added.
    if (!self) return;
    std::vector<Ref<Component>> components;
    CollectSubtree(object, components);
    for (auto& ref : components) {
        if (Component* c = ref.get()) {
            StopRoutines(c, nullptr);
            CancelInvokes(c, nullptr);
        }
    }
    // OnDestroy runs across the whole subtree before anything in it is unregistered or freed here,
    // so handlers can still reach siblings and children. destroyPending_ keeps a nested
    // destruction from calling OnDestroy twice.
    for (auto& ref : components) {
        Component* c = ref.get();
        if (c && c->awoken_ && !c->destroyPending_) {
            c->destroyPending_ = true;
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    for (auto& ref : components)
        if (Component* c = ref.get()) Unregister(c);
    if (!self) return;
    // Detach from the owner container; the unique_ptr's release frees the subtree.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object->parent()) {
        auto& list = parent->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
        if (it != list.end()) {
            // Ownership moves to a local before the entry is erased, so the container is already
            // consistent when the destructors run at the reset below.
            owned = std::move(*it);
            list.erase(it);
        }
    } else if (Scene* scene = object->scene_) {
        auto& list = scene->roots_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    }
    owned.reset();
}

// ---- timed steps -------------------------------------------------------------

CoroutineRecord* Engine::StartRoutine(Component* owner, std::string name, std::coroutine_handle<> root) {
    auto record = std::make_unique<CoroutineRecord>();
    record->owner = owner;
    record->name = std::move(name);
    record->root = Coroutine::Handle::from_address(root.address());
    record->current = root;
    record->id = nextRoutineId_++;
    // Needed before the first resume: a wait finds its record through the promise.
    record->root.promise().record = record.get();
    CoroutineRecord* raw = record.get();
    // A new record goes to the side list because a step can be started while ResumeRoutines walks
    // routines_. Records are held by unique_ptr, so the raw pointer survives the later move
    // between lists.
    newRoutines_.push_back(std::move(record));
    ++owner->coroutineCount_;
    Step(raw);  // run to the first wait
    // Reading the record is valid even when the step has finished, because finished records are
    // kept until the end-of-frame release.
    return raw->finished ? nullptr : raw;
}

// Resumes the innermost waiting step, not the root. While running is set, StopRoutine just leaves
// a request, which is honoured here once control comes back.
void Engine::Step(CoroutineRecord* record) {
    record->running = true;
    record->current.resume();
    record->running = false;
    if (record->failed || record->stopRequested || record->root.done()) StopRoutine(record);
}

void Engine::StopRoutine(CoroutineRecord* record) {
    if (record->finished) return;
    // A coroutine may be destroyed only while suspended, so a step that stops itself carries on to
    // its next wait and ends there.
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    // The state is final before the frame is destroyed, because destructors of the step's locals
    // run then and may call back in; the check at the top turns a repeated stop away. Destroying
    // the root also frees nested steps, whose Coroutine objects live in the frames awaiting them.
    record->finished = true;
    record->token->alive = false;
    if (record->owner) --record->owner->coroutineCount_;
    Coroutine::Handle root = record->root;
    record->root = {};
    record->current = {};
    if (root) root.destroy();
}

// A null name stops all of the owner's steps; otherwise only steps started under that name match,
// never unnamed ones. Records stay in their lists, marked finished, so a pass in progress keeps
// its indices.
void Engine::StopRoutines(Component* owner, const std::string* name) {
    if (owner->coroutineCount_ == 0) return;
    for (auto* list : {&routines_, &newRoutines_}) {
        for (size_t i = 0; i < list->size(); ++i) {
            CoroutineRecord* r = (*list)[i].get();
            if (r->owner != owner || r->finished) continue;
            if (name && (r->name.empty() || r->name != *name)) continue;
            StopRoutine(r);
        }
    }
}

int Engine::RunningRoutines(const Component* owner) const { return owner->coroutineCount_; }

void Engine::ResumeRoutines(Pass pass) {
    // Steps started since the last pass join here. Ones started during this pass go to
    // newRoutines_ and are first looked at by the next pass.
    for (auto& r : newRoutines_) routines_.push_back(std::move(r));
    newRoutines_.clear();
    const int frame = Time::frameCount();
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineRecord* r = routines_[i].get();
        if (r->finished || r->running) continue;
        const WaitState& w = r->wait;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::Frame:
                // armedFrame must lie before the current frame, so a loop that waits again right
                // after being resumed gets one turn per frame.
                ready = pass == Pass::Frame && w.armedFrame < frame;
                break;
            case WaitKind::Seconds:
                // The small tolerance absorbs rounding in the summed time: a wait due at 2.5 still
                // resumes in a frame whose time came out as 2.4999999 instead of one frame later.
                ready = pass == Pass::Frame && w.armedFrame < frame && Time::timeAsDouble() >= w.resumeAt - 1e-6;
                break;
            case WaitKind::Realtime:
                ready = pass == Pass::Frame && w.armedFrame < frame &&
                        Time::realtimeSinceStartupAsDouble() >= w.resumeAt - 1e-6;
                break;
            case WaitKind::Until:
            case WaitKind::While:
                if (pass == Pass::Frame && w.armedFrame < frame) {
                    bool value = false;
                    // Guard keeps an exception from leaving this pass, so threw starts as true and
                    // is cleared only when the predicate returns. A predicate that throws ends its
                    // step.
                    bool threw = true;
                    Guard(r->owner, "WaitUntil", [&] {
                        value = (*w.predicate)();
                        threw = false;
                    });
                    if (threw) {
                        StopRoutine(r);
                        continue;
                    }
                    ready = w.kind == WaitKind::Until ? value : !value;
                }
                break;
            case WaitKind::FixedUpdate:
                ready = pass == Pass::Fixed && w.armedPass < fixedPasses_;
                break;
            case WaitKind::EndOfFrame:
                // The counter is raised just before this pass. A wait armed during Update at count
                // 7 sees 8 and resumes in the same frame; one armed in the pass itself records 8
                // and waits for 9. Fixed waits count the same way.
                ready = pass == Pass::EndOfFrame && w.armedPass < endOfFramePasses_;
                break;
            case WaitKind::None:
                break;
        }
        if (ready) Step(r);
    }
}

// Frees records whose step has ended. It must not run during a pass, which still holds pointers to
// them.
void Engine::ReleaseFinishedRoutines() {
    std::erase_if(routines_, [](auto& r) { return r->finished; });
}

namespace coroutine_detail {
CoroutineRecord& RecordOf(std::coroutine_handle<Coroutine::promise_type> h) {
    MK_ASSERT(h.promise().record != nullptr, "a timed step must be started with StartCoroutine");
    return *h.promise().record;
}

int64_t PassCount(WaitKind kind);

// Records what the suspended step waits for. h may be a nested step; storing it as current lets
// Step resume it directly. The predicate pointer is valid just as long as that step stays
// suspended.
void Arm(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double resumeAt,
         const std::function<bool()>* predicate) {
    CoroutineRecord& r = RecordOf(h);
    r.current = h;
    r.wait.kind = kind;
    r.wait.armedFrame = Time::frameCount();
    r.wait.armedPass = PassCount(kind);
    r.wait.resumeAt = resumeAt;
    r.wait.predicate = predicate;
}
}  // namespace coroutine_detail

// ---- invokes -------------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string name, float delay, float period, std::function<void()> call) {
    Invocation inv{owner, std::move(name), Time::timeAsDouble() + delay, period, std::move(call)};
    ++owner->invokeCount_;
    (invokesRunning_ ? newInvokes_ : invokes_).push_back(std::move(inv));
}

void Engine::CancelInvokes(Component* owner, const std::string* name) {
    if (owner->invokeCount_ == 0) return;
    for (auto* list : {&invokes_, &newInvokes_})
        for (auto& inv : *list)
            if (!inv.cancelled && inv.owner == owner && (!name || inv.name == *name)) {
                // Marked, not erased, because a running call may be cancelling entries of the list
                // being walked. RunInvokes drops them at its end.
                inv.cancelled = true;
                --owner->invokeCount_;
            }
}

bool Engine::HasInvoke(const Component* owner, const std::string* name) const {
    if (owner->invokeCount_ == 0) return false;
    for (auto* list : {&invokes_, &newInvokes_})
        for (auto& inv : *list)
            if (!inv.cancelled && inv.owner == owner && (!name || inv.name == *name)) return true;
    return false;
}

void Engine::RunInvokes() {
    for (auto& inv : newInvokes_) invokes_.push_back(std::move(inv));
    newInvokes_.clear();
    if (invokes_.empty()) return;
    invokesRunning_ = true;
    const double now = Time::timeAsDouble();
    for (size_t i = 0; i < invokes_.size() && i < invokes_.size(); ++i) {
        Invocation& inv = invokes_[i];
        if (inv.cancelled || now < inv.nextAt - 1e-6) continue;
        Component* owner = inv.owner;
        std::function<void()> call;
        if (inv.period < 0) {
            // A single call is retired before it runs, so its callback can cancel or query invokes
            // without this one being counted, and can schedule itself anew under the same name.
            inv.cancelled = true;
            --owner->invokeCount_;
            call = std::move(inv.call);
        } else {
            // Counted from the due time, not from now, so late frames don't add up: with period
            // 0.5, a call due at 2.0 but run at 2.03 is next due at 2.5. An entry fires at most
            // once per frame, and a zero period becomes 0.0001 so that nextAt still advances.
            inv.nextAt += std::max(inv.period, 1e-4f);
            call = inv.call;
        }
        Guard(owner, ("Invoke " + inv.name).c_str(), call);
    }
    invokesRunning_ = false;
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- the loop ------------------------------------------------------------------

void Engine::RunFixedSteps() {
    const double step = Time::fixedDeltaTime_;
    while (Time::fixedTime_ + step <= Time::time_ + 1e-7) {
        Time::fixedTime_ += step;
        ++Time::fixedStepCount_;
        Time::inFixedTimeStep_ = true;
        // Run before each step so that components created in the previous one get Start ahead of
        // their first FixedUpdate.
        RunPendingStarts();
        CallAll(0, &Component::FixedUpdate, "FixedUpdate");
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(static_cast<float>(step));
        ++fixedPasses_;
        ResumeRoutines(Pass::Fixed);
        Time::inFixedTimeStep_ = false;
    }
}

void Engine::Frame(float frameSeconds) {
    // Written as a negation so that NaN, which fails any comparison, becomes 0 along with negative
    // values.
    if (!(frameSeconds >= 0)) frameSeconds = 0;
    // The clamp bounds how much game time, and so how many fixed steps, one long stall can bring.
    // Real time below uses the unclamped value.
    const float clamped = std::min(frameSeconds, Time::maximumDeltaTime_);
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = clamped;
    Time::deltaTime_ = clamped * Time::timeScale_;
    Time::unscaledTime_ += clamped;
    Time::time_ += Time::deltaTime_;
    Time::realtime_ = realtimeClock ? realtimeClock() : Time::realtime_ + frameSeconds;
    // A ring of the last eight scaled deltas. Until it fills, the average covers just the samples
    // present: after three frames it divides by 3, and the ninth overwrites the first.
    smoothingWindow_[smoothingCount_++ % 8] = Time::deltaTime_;
    int n = std::min(smoothingCount_, 8);
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += smoothingWindow_[i];
    Time::smoothDeltaTime_ = sum / static_cast<float>(n);

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FrameBegin();
    SceneManager::Advance();
    MergePendingComponents();
    RunPendingStarts();

    RunFixedSteps();

    // Repeated because fixed steps may have created components, which need Start before Update.
    // One created during Update isn't started yet and so gets no LateUpdate in this frame.
    RunPendingStarts();
    CallAll(1, &Component::Update, "Update");
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Update();
    RunInvokes();
    ResumeRoutines(Pass::Frame);

    CallAll(2, &Component::LateUpdate, "LateUpdate");
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->LateUpdate();

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
    // Raised before the resume, so that waits armed earlier in this frame qualify.
    ++endOfFramePasses_;
    ResumeRoutines(Pass::EndOfFrame);
    CallAll(3, &Component::OnGUI, "OnGUI");
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Present();

    // Destruction comes first because it ends steps and leaves holes, which the two calls after it
    // then clear in the same frame.
    ProcessDestroyQueue();
    ReleaseFinishedRoutines();
    SweepRemoved();
}

// Returns the engine to an empty state but keeps the registered systems. The queue is processed
// again after the scenes are gone, as their handlers may have queued more.
void Engine::Reset() {
    ProcessDestroyQueue();
    SceneManager::Reset();  // destroys every scene's objects, persistent ones last
    ProcessDestroyQueue();
    // Steps still alive must be stopped before their records go: a record holds a bare handle and
    // wouldn't free the coroutine frame itself.
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& r : *list) StopRoutine(r.get());
    routines_.clear();
    newRoutines_.clear();
    invokes_.clear();
    newInvokes_.clear();
    scheduled_.clear();
    for (auto& list : hookLists_) list.clear();
    removedEntries_ = 0;
    walkingList_ = -1;
    pendingAdd_.clear();
    pendingStart_.clear();
    fixedPasses_ = endOfFramePasses_ = 0;
    smoothingCount_ = 0;
    realtimeClock = nullptr;
    Time::Reset();
    // Called last, so systems see cleared lists and reset time.
    for (auto& e : systems_) e.system->OnEngineReset();
}

// Frame and time waits don't compare passes, so they get 0.
int64_t coroutine_detail::PassCount(WaitKind kind) {
    if (kind == WaitKind::FixedUpdate) return Engine::Get().fixedPasses();
    if (kind == WaitKind::EndOfFrame) return Engine::Get().endOfFramePasses();
    return 0;
}
