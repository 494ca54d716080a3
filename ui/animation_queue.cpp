#include "ui/animation_queue.h"

#include <QTimer>
#include <cmath>

namespace tarvello::ui {

AnimationQueue::AnimationQueue(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { run(); });
}

AnimationQueue::~AnimationQueue() { timer_->stop(); }

void AnimationQueue::add(Group group, double speed) {
    if (speed <= 0) {
        finishAll();
        if (group.finish) group.finish();
        if (onIdle_) onIdle_();
        return;
    }
    speed_ = speed;
    groups_.push_back(std::move(group));
    // Far behind the game (a client catching up): the older groups jump to
    // their ends, the latest ones still play.
    while (groups_.size() > kMostWaiting + 1) finishFront();
    if (!timer_->isActive() && !running_) run();
}

void AnimationQueue::finishFront() {
    Group g = std::move(groups_.front());
    groups_.pop_front();
    next_ = 0;
    if (g.finish) g.finish();
}

void AnimationQueue::finishAll() {
    timer_->stop();
    while (!groups_.empty()) finishFront();
}

void AnimationQueue::run() {
    // A step may queue another group; that one waits for the loop here.
    running_ = true;
    while (!groups_.empty()) {
        Group& g = groups_.front();
        if (next_ >= g.steps.size()) {
            finishFront();
            continue;
        }
        const Step step = g.steps[next_++];
        const int ms = static_cast<int>(std::lround(step.ms * speed_));
        if (step.action) step.action();
        if (ms > 0) {
            timer_->start(ms);
            running_ = false;
            return;
        }
    }
    running_ = false;
    if (onIdle_) onIdle_();
}

}  // namespace tarvello::ui
