#pragma once
// Pauses without nested event loops.
//
// The table's procedures pause between steps (30 ms after each copy of a
// broadcast, 100 ms before a chat line is shown, a second before a computer
// seat acts), and whatever arrives meanwhile is handled at once. Each such
// procedure is a coroutine (a Task) that awaits `pause(ms)`; the scheduler
// resumes it when the clock reaches its deadline. All pauses come from one
// clock and are stretched by one pace factor: 1 plays at the table's pace,
// 0 runs every procedure straight through (tests, a headless seat).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "net/clock.h"

namespace tarvello::net {

// A procedure that may pause. It starts when awaited or spawned; awaiting
// it from another Task runs it to its end first. Take parameters by value:
// a Task outlives the caller's arguments.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

class Scheduler {
public:
    explicit Scheduler(Tick now = 0) : now_(now) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Tick now() const { return now_; }
    // Multiplies every pause; 0 = no pauses at all.
    void setPace(double pace) { pace_ = pace; }
    double pace() const { return pace_; }

    // Starts a procedure now; it runs until its first pause.
    void spawn(Task task);

    // Awaitable: resumes the procedure once ms × pace have passed.
    struct Pause {
        Scheduler& scheduler;
        uint32_t ms;
        bool await_ready() const noexcept { return ms == 0; }
        void await_suspend(std::coroutine_handle<> h) {
            scheduler.paused_ += ms;
            scheduler.wake(scheduler.now_ + ms, h);
        }
        void await_resume() const noexcept {}
    };
    Pause pause(uint32_t ms) { return Pause{*this, static_cast<uint32_t>(ms * pace_ + 0.5)}; }

    // Calls fn once `ms` real milliseconds have passed (not stretched by the
    // pace: connection timeouts stay what they are).
    void after(uint32_t ms, std::function<void()> fn);

    // Moves the clock on and runs everything that has come due, in the order
    // of the deadlines.
    void advance(Tick now);
    std::optional<Tick> nextDeadline() const;
    bool idle() const { return timers_.empty(); }
    // Every pause taken so far, added up (as stretched by the pace).
    uint64_t pausedMs() const { return paused_; }

private:
    struct Timer {
        Tick deadline;
        uint64_t order;
        std::coroutine_handle<> resume;
        std::function<void()> call;
    };
    void wake(Tick deadline, std::coroutine_handle<> h);
    void reap();

    Tick now_;
    double pace_ = 1.0;
    uint64_t paused_ = 0;
    uint64_t order_ = 0;
    std::vector<Timer> timers_;
    std::vector<Task::Handle> roots_;
};

}  // namespace tarvello::net
