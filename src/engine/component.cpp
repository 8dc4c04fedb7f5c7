/*
 * Queues and times a component's deferred work: coroutine tasks in tasks_ and delayed calls in
 * invokes_. A task runs up to its first wait inside StartCoroutine; each await_transform then
 * notes the kind of wait, the frame it began and, for timed waits, when it ends.
 */
#include "platform/component.h"

#include "engine/lifecycle.h"
#include "engine/operations.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/time.h"

#include <string>

namespace platform {

// The copy begins with no tasks or delayed calls of its own; only the Object part and the enabled
// flag carry over.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() = default;

void Component::StartCoroutine(Task task) {
    if (task.done()) return;
    if (!owner_ || !owner_->activeInHierarchy() || !engine::IsLive(*owner_)) {
        LogWarning("runtime", std::string("StartCoroutine on ") + TypeName() + " of '" +
                                  (owner_ ? owner_->name : std::string("?")) +
                                  "': object is not active in a running scene");
        return;
    }
    // Taken before the move, since the vector then owns the task. The handle also stays good if
    // the body starts another coroutine and the vector reallocates.
    auto handle = task.handle();
    tasks_.push_back(std::move(task));
    handle.resume(); // up to the first wait, as the caller expects
    // Finished ones are dropped in the next sequence phase, not here: the vector may be in use.
}

void Component::StopAllCoroutines() { engine::RetireTasks(*this); }

void Component::Invoke(std::function<void()> call, float delaySec) {
    invokes_.push_back({GetTime().timeAsDouble() + delaySec, std::move(call)});
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->NoteInvoke();
}

void Component::Invoke(const char* operation, float delaySec) {
    // Copied because the call runs later, when the caller's pointer may be gone.
    std::string op = operation;
    Invoke(
        [this, op] {
            if (!engine::CallOperation(*this, op))
                LogError("runtime", std::string("Invoke: ") + TypeName() + " has no operation '" + op + "'");
        },
        delaySec);
}

void Component::CancelInvoke() { invokes_.clear(); }

std::suspend_always Task::promise_type::await_transform(WaitSeconds w) {
    waitKind = WaitKind::Scaled;
    suspendedFrame = GetTime().frameCount();
    resumeAt = GetTime().timeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitRealtime w) {
    waitKind = WaitKind::Realtime;
    suspendedFrame = GetTime().frameCount();
    resumeAt = GetTime().realtimeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
    // No resumeAt here: the recorded frame alone marks the wait.
    waitKind = WaitKind::NextFrame;
    suspendedFrame = GetTime().frameCount();
    return {};
}

} // namespace platform
