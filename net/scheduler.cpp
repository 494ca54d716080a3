/*
 * Runs paused coroutines and plain callbacks when a moved-on clock reaches their deadlines, and
 * owns the root coroutines started by spawn. Timers sit unsorted in one vector; each step of
 * advance searches it for the earliest due entry, ties going to the one queued first by order_.
 * Root frames are destroyed by reap once done, after spawn and after advance, or all together when
 * the scheduler goes away.
 */
#include "net/scheduler.h"

#include <algorithm>

namespace tarvello::net {

Scheduler::~Scheduler() {
    timers_.clear();
    // A root's frame owns the Tasks it awaits, so destroying the roots frees
    // every procedure still paused.
    for (Task::Handle h : roots_) h.destroy();
}

void Scheduler::spawn(Task task) {
    Task::Handle h = task.release();
    if (!h) return;
    roots_.push_back(h);
    h.resume();
    reap();
}

void Scheduler::wake(Tick deadline, std::coroutine_handle<> h) {
    timers_.push_back(Timer{deadline, order_++, h, {}});
}

void Scheduler::after(uint32_t ms, std::function<void()> fn) {
    timers_.push_back(Timer{now_ + ms, order_++, {}, std::move(fn)});
}

std::optional<Tick> Scheduler::nextDeadline() const {
    if (timers_.empty()) return std::nullopt;
    Tick best = timers_.front().deadline;
    for (const Timer& t : timers_) best = earlier(best, t.deadline);
    return best;
}

void Scheduler::advance(Tick now) {
    now_ = now;
    // What runs may add timers, also ones already due (a zero pause).
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (!reached(now_, it->deadline)) continue;
            // Deadlines are compared by their signed 32-bit difference; equal deadlines go by
            // order, so two pauses of the same length resume in the order they were taken.
            if (due == timers_.end() || static_cast<int32_t>(it->deadline - due->deadline) < 0 ||
                (it->deadline == due->deadline && it->order < due->order))
                due = it;
        }
        if (due == timers_.end()) break;
        // The timer leaves the vector before it runs, and the search starts over afterwards,
        // because what runs may add timers and so move the vector's storage.
        Timer t = std::move(*due);
        timers_.erase(due);
        if (t.resume) t.resume.resume();
        else t.call();
    }
    reap();
}

void Scheduler::reap() {
    // Running roots are kept at the front; the done ones behind them are destroyed, which frees
    // their frames, and then dropped from the list.
    auto finished = std::partition(roots_.begin(), roots_.end(), [](Task::Handle h) { return !h.done(); });
    for (auto it = finished; it != roots_.end(); ++it) it->destroy();
    roots_.erase(finished, roots_.end());
}

}  // namespace tarvello::net
