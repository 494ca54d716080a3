#pragma once
// Timed steps that animate a window, played one after another from a
// QTimer: no sleeping and no nested event loop, so a click that arrives
// mid-animation is handled once, by the window, in its own time.
//
// Steps come in groups, one for each thing shown (a deal, a card played).
// A group's `finish` draws where it ends; a group cut short (the speed 0,
// the window too far behind) ends there all the same.
#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class QTimer;

namespace tarvello::ui {

class AnimationQueue : public QObject {
public:
    struct Step {
        std::function<void()> action;  // what changes on screen
        uint32_t ms = 0;               // then held this long (at speed 1)
    };
    struct Group {
        std::vector<Step> steps;
        std::function<void()> finish;  // draws the end of the group
        void add(std::function<void()> action, uint32_t ms = 0) { steps.push_back({std::move(action), ms}); }
        void pause(uint32_t ms) { steps.push_back({{}, ms}); }
    };

    // Groups queued behind the one playing before the oldest are cut short.
    static constexpr size_t kMostWaiting = 3;

    explicit AnimationQueue(QObject* parent = nullptr);
    ~AnimationQueue() override;

    // Plays `group` after those before it; at speed 0 (or less) it and
    // every group still queued end at once.
    void add(Group group, double speed);
    // Every queued group ends now.
    void finishAll();
    bool busy() const { return !groups_.empty(); }
    // Called each time the last group has ended.
    void setOnIdle(std::function<void()> fn) { onIdle_ = std::move(fn); }

private:
    void run();
    void finishFront();

    QTimer* timer_;
    std::deque<Group> groups_;
    size_t next_ = 0;  // the next step of the front group
    double speed_ = 1;
    bool running_ = false;
    std::function<void()> onIdle_;
};

}  // namespace tarvello::ui
