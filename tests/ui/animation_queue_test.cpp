// The window's animation queue: steps in order, each group ending where it
// should, at once at speed 0, and a queue far behind catching up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <string>
#include <vector>

#include "ui/animation_queue.h"

namespace tarvello::ui {
namespace {

struct Log {
    std::vector<std::string> lines;
    int idle = 0;
};

// A group named `name` of two steps held `ms` each; finishing it writes "name.".
AnimationQueue::Group group(Log& log, const std::string& name, uint32_t ms) {
    AnimationQueue::Group g;
    g.add([&log, name] { log.lines.push_back(name + "1"); }, ms);
    g.add([&log, name] { log.lines.push_back(name + "2"); }, ms);
    g.finish = [&log, name] { log.lines.push_back(name + "."); };
    return g;
}

bool runUntilIdle(const AnimationQueue& q) {
    QElapsedTimer clock;
    clock.start();
    while (q.busy()) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

TEST(AnimationQueue, GroupsPlayTheirStepsInOrderAndEndOnTheirFinish) {
    Log log;
    AnimationQueue q;
    q.setOnIdle([&log] { ++log.idle; });
    q.add(group(log, "a", 2), 1);
    q.add(group(log, "b", 2), 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1"})) << "the first step at once, the rest on the timer";
    ASSERT_TRUE(runUntilIdle(q));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1", "a2", "a.", "b1", "b2", "b."}));
    EXPECT_EQ(log.idle, 1);
}

TEST(AnimationQueue, AtSpeedZeroEveryGroupEndsAtOnce) {
    Log log;
    AnimationQueue q;
    q.setOnIdle([&log] { ++log.idle; });
    q.add(group(log, "a", 1000), 1);
    q.add(group(log, "b", 1000), 0);
    EXPECT_FALSE(q.busy());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1", "a.", "b."}));
    EXPECT_EQ(log.idle, 1);
}

TEST(AnimationQueue, FarBehindTheOldestGroupsJumpToTheirEnds) {
    Log log;
    AnimationQueue q;
    const size_t groups = AnimationQueue::kMostWaiting + 3;
    for (size_t i = 0; i < groups; ++i) q.add(group(log, std::string(1, static_cast<char>('a' + i)), 1000), 1);
    // One playing and kMostWaiting waiting; the two oldest were cut short.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1", "a.", "b."}));
    EXPECT_TRUE(q.busy());
    q.finishAll();
    EXPECT_FALSE(q.busy());
    EXPECT_EQ(log.lines.back(), std::string(1, static_cast<char>('a' + groups - 1)) + ".");
    EXPECT_EQ(log.lines.size(), 1 + groups) << "no step of the later groups played";
}

}  // namespace
}  // namespace tarvello::ui
