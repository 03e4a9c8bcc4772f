#include "ZKCommon/GeneralUtils/EventPair.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace event_pair_test {

TEST(EventPair, StartRunsAtOnceAndEndWhenDestroyed)
{
    std::vector<std::string> steps;
    {
        EventPair pair([&] { steps.push_back("start"); }, [&] { steps.push_back("end"); });
        EXPECT_EQ(steps, std::vector<std::string>{"start"});
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "end"}));
}

TEST(EventPair, OnlyAnEndActionRunsExactlyOnce)
{
    int ends = 0;
    {
        EventPair pair(nullptr, [&] { ++ends; });
        EXPECT_EQ(ends, 0);
    }
    EXPECT_EQ(ends, 1);
}

TEST(EventPair, EmptyActionsDoNothing)
{
    EXPECT_NO_THROW(EventPair(nullptr, nullptr));
}

TEST(EventPair, EndActionRunsWhenAnExceptionLeavesTheScope)
{
    int ends = 0;
    try {
        EventPair pair(nullptr, [&] { ++ends; });
        throw std::runtime_error("leaving");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ends, 1);
}

TEST(EventPair, ThrowingEndActionIsReportedNotPassedOn)
{
    // Even when the report itself throws, nothing may leave the destructor (that would end the process).
    for (error::MessageBehavior behavior : {error::BehaviorIgnore, error::BehaviorThrow}) {
        error::LocalBehavioralChange quiet(behavior);
        int ends = 0;
        EXPECT_NO_THROW({
            EventPair pair(nullptr, [&] {
                ++ends;
                throw std::runtime_error("end failed");
            });
        });
        EXPECT_EQ(ends, 1);
    }
}

} // namespace event_pair_test
