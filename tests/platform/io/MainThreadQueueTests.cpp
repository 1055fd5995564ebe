/*
 * Drives a queue that accepts work from other threads and runs it on whichever thread calls Drain.
 * Post only stores the work, Drain runs what is waiting and returns how many items it ran, and
 * WaitForWork blocks until something is posted or its timeout passes. The tests pin down the order
 * of the work, what happens to work that throws or posts more, and what each thread is told about
 * the drain.
 */
#include "platform/io/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/io/Log.h"

namespace delve::io {
namespace {

TEST(MainThreadQueueTests, RunsWorkFromOtherThreadsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            queue.Post([&order, &ranOn, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first puts all 100 posts in the queue before the checks. The vectors need no lock,
    // since only the draining thread touches them.
    poster.join();
    EXPECT_TRUE(order.empty());  // nothing runs before a Drain
    EXPECT_EQ(queue.Pending(), 100u);
    EXPECT_EQ(queue.Drain(), 100u);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTests, WorkPostedDuringADrainWaitsForTheNextOne) {
    MainThreadQueue queue;
    int runs = 0;
    // Work that posts itself again: a Drain that looped until the queue was empty would never
    // return.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTests, ThrowingWorkIsLoggedAndTheRestStillRuns) {
    MainThreadQueue queue;
    LogCapture log;
    bool after = false;
    queue.Post([] { throw std::runtime_error("broken callback"); });
    queue.Post([&] { after = true; });
    queue.Post({});  // ignored
    // The throwing item counts as run and the empty function does not, so three posts give 2.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("broken callback"));
}

TEST(MainThreadQueueTests, WaitForWorkWakesOnPostAndTimesOutWhenIdle) {
    MainThreadQueue queue;
    EXPECT_FALSE(queue.WaitForWork(std::chrono::milliseconds(10)));
    std::thread poster([&] { queue.Post([] {}); });
    // The post may land before or after the wait starts, and both must give true. The long timeout
    // is only reached when the wake-up fails.
    EXPECT_TRUE(queue.WaitForWork(std::chrono::seconds(10)));
    poster.join();
    EXPECT_EQ(queue.Drain(), 1u);
}

TEST(MainThreadQueueTests, TheDrainingThreadKnowsItIsDrainingAndTheMainThreadKnowsItIsMain) {
    MainThreadQueue queue;
    std::vector<bool> draining;
    // Both flags start as true, so the false expected below can only have been written by the
    // worker.
    bool seenFromWorker = true;
    bool mainOnWorker = true;
    queue.Post([&] {
        draining.push_back(queue.Draining());
        // Another thread asking while this one drains is not draining.
        std::thread other([&] {
            seenFromWorker = queue.Draining();
            mainOnWorker = MainThreadQueue::IsMainThread();
        });
        // Joined inside the callback, so the worker asks while the drain is still in progress.
        other.join();
    });
    EXPECT_FALSE(queue.Draining());
    queue.Drain();
    EXPECT_EQ(draining, std::vector<bool>{true});
    EXPECT_FALSE(queue.Draining()) << "the drain is over";
    EXPECT_FALSE(seenFromWorker);
    EXPECT_FALSE(mainOnWorker);
    EXPECT_TRUE(MainThreadQueue::IsMainThread());
}

}  // namespace
}  // namespace delve::io
