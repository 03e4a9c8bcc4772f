#include "ZKCommon/Thread/ProducerConsumerQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace work_queue_test {

using namespace std::chrono_literals;
using Queue = ProducerConsumerQueue<std::string>;

// How long a taker is watched to show that it waits, and the most a wake-up may take.
constexpr auto stillWaiting = 50ms;
constexpr auto wakeUpLimit = 5s;

std::future<std::pair<int, std::string>> takeLater(Queue& queue)
{
    return std::async(std::launch::async, [&queue] {
        std::string item = "untouched";
        const int result = queue.pop(item);
        return std::make_pair(result, item);
    });
}

TEST(WorkQueue, HandsOutInPushOrderThenReportsTheEndOfAFinishedQueue)
{
    Queue queue;
    queue.push("A");
    queue.push("B");
    queue.finish();
    std::string item = "untouched";
    EXPECT_EQ(queue.pop(item), 0);
    EXPECT_EQ(item, "A");
    EXPECT_EQ(queue.pop(item), 0);
    EXPECT_EQ(item, "B");
    item = "untouched";
    EXPECT_EQ(queue.pop(item), 1);
    EXPECT_EQ(item, "untouched");
    EXPECT_EQ(queue.pop(item), 1) << "the end is reported again";
}

TEST(WorkQueue, TakerOfAnEmptyQueueWaitsUntilAPush)
{
    Queue queue;
    auto taken = takeLater(queue);
    EXPECT_EQ(taken.wait_for(stillWaiting), std::future_status::timeout);
    queue.push("late");
    ASSERT_EQ(taken.wait_for(wakeUpLimit), std::future_status::ready);
    EXPECT_EQ(taken.get(), std::make_pair(0, std::string("late")));
}

TEST(WorkQueue, FinishWakesAWaitingTakerWithTheEnd)
{
    Queue queue;
    auto taken = takeLater(queue);
    EXPECT_EQ(taken.wait_for(stillWaiting), std::future_status::timeout);
    queue.finish();
    ASSERT_EQ(taken.wait_for(wakeUpLimit), std::future_status::ready);
    EXPECT_EQ(taken.get(), std::make_pair(1, std::string("untouched")));
}

TEST(WorkQueue, ResetDropsTheItemsAndMakesTakersWaitAgain)
{
    Queue queue;
    queue.push("dropped");
    queue.finish();
    queue.reset();
    auto taken = takeLater(queue);
    EXPECT_EQ(taken.wait_for(stillWaiting), std::future_status::timeout);
    queue.push("after reset");
    ASSERT_EQ(taken.wait_for(wakeUpLimit), std::future_status::ready);
    EXPECT_EQ(taken.get(), std::make_pair(0, std::string("after reset")));
}

TEST(WorkQueue, TryPopNeverWaits)
{
    Queue queue;
    std::string item = "untouched";
    EXPECT_FALSE(queue.tryPop(item));
    EXPECT_EQ(item, "untouched");
    queue.push("A");
    EXPECT_TRUE(queue.tryPop(item));
    EXPECT_EQ(item, "A");
}

// Several producers and takers at once: every item reaches exactly one taker, and the items of one producer
// come out in the order that producer pushed them.
TEST(WorkQueue, EveryItemReachesOneTakerInPushOrder)
{
    constexpr int producers = 4;
    constexpr int takers = 4;
    constexpr int itemsEach = 2000;
    ProducerConsumerQueue<std::pair<int, int>> queue;
    std::mutex resultsMutex;
    std::vector<std::vector<std::vector<int>>> seen(takers, std::vector<std::vector<int>>(producers));

    std::vector<std::thread> threads;
    for (int taker = 0; taker < takers; ++taker)
        threads.emplace_back([&, taker] {
            std::pair<int, int> item;
            while (queue.pop(item) == 0) {
                std::lock_guard<std::mutex> lock(resultsMutex);
                seen[taker][item.first].push_back(item.second);
            }
        });
    std::vector<std::thread> pushers;
    for (int producer = 0; producer < producers; ++producer)
        pushers.emplace_back([&queue, producer] {
            for (int index = 0; index < itemsEach; ++index)
                queue.push({producer, index});
        });
    for (std::thread& pusher : pushers)
        pusher.join();
    queue.finish();
    for (std::thread& thread : threads)
        thread.join();

    for (int producer = 0; producer < producers; ++producer) {
        std::vector<int> all;
        for (int taker = 0; taker < takers; ++taker) {
            const std::vector<int>& got = seen[taker][producer];
            EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << "producer " << producer << ", taker " << taker;
            all.insert(all.end(), got.begin(), got.end());
        }
        std::sort(all.begin(), all.end());
        ASSERT_EQ(all.size(), static_cast<std::size_t>(itemsEach)) << "producer " << producer;
        for (int index = 0; index < itemsEach; ++index)
            ASSERT_EQ(all[index], index);
    }
}

} // namespace work_queue_test
