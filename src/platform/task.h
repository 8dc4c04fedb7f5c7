#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

/// Waits in scaled time: stands still while the time scale is 0. 0 seconds resumes next frame.
struct WaitSeconds {
    float seconds;
};
/// Waits in real time: runs on while the game is held.
struct WaitRealtime {
    float seconds;
};
/// Resumes in the next frame's sequence phase.
struct NextFrame {};
// No "wait until a condition": GCC 12 destroys a co_await temporary that owns a std::function twice
// when the sequence ends while it waits. Loop instead: `while (!done) co_await NextFrame{};`.
// Every awaitable here is trivially destructible for that reason.

enum class WaitKind { None, NextFrame, Scaled, Realtime };

/// A timed sequence: a coroutine a component starts with `StartCoroutine`. It runs at once up to its
/// first wait, is resumed by the runtime between frames, and ends when its component's object is
/// destroyed or deactivated.
class Task {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0;    // scaled or real seconds, by waitKind
        int suspendedFrame = 0; // never resumed in the frame it waited in

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtime w);
        std::suspend_always await_transform(NextFrame);
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    std::coroutine_handle<promise_type> handle() const { return handle_; }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

} // namespace platform

static_assert(std::is_trivially_destructible_v<platform::WaitSeconds> &&
                  std::is_trivially_destructible_v<platform::WaitRealtime> &&
                  std::is_trivially_destructible_v<platform::NextFrame>,
              "awaitables must stay trivially destructible (see the note above WaitKind)");
