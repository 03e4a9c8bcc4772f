#pragma once
// A blocking first-in, first-out queue of work with a finished mark. Takers wait while the queue is empty and
// not finished; a finished queue still hands out what it holds and reports the end only when it is empty.

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

template <class T>
class ProducerConsumerQueue
{
public:
    // What pop reports.
    static constexpr std::int32_t itemTaken = 0;
    static constexpr std::int32_t queueEnded = 1;

    ProducerConsumerQueue() = default;
    ProducerConsumerQueue(const ProducerConsumerQueue&) = delete;
    ProducerConsumerQueue& operator=(const ProducerConsumerQueue&) = delete;

    // Appends a copy at the back and wakes one waiting taker.
    void push(const T& item)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mItems.push_back(item);
        }
        mCondition.notify_one();
    }

    // Moves the oldest item into `out` and answers itemTaken; answers queueEnded (leaving `out` alone) when the
    // queue is finished and empty; otherwise waits for either.
    std::int32_t pop(T& out)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mCondition.wait(lock, [this] { return !mItems.empty() || mFinished; });
        if (mItems.empty())
            return queueEnded;
        takeFront(out);
        return itemTaken;
    }

    // Moves the oldest item into `out` when there is one; never waits.
    bool tryPop(T& out)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mItems.empty())
            return false;
        takeFront(out);
        return true;
    }

    // Sets the finished mark and wakes every waiting taker.
    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mFinished = true;
        }
        mCondition.notify_all();
    }

    // Clears the finished mark and discards every item, to use the queue again; wakes nobody.
    void reset()
    {
        std::list<T> discarded;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mFinished = false;
            discarded.swap(mItems);
        }
        // The items are destroyed here, without the lock: destroying one may push onto this queue.
    }

private:
    void takeFront(T& out)
    {
        out = std::move(mItems.front());
        mItems.pop_front();
    }

    bool mFinished = false;
    std::mutex mMutex;
    std::condition_variable mCondition;
    std::list<T> mItems;
};
