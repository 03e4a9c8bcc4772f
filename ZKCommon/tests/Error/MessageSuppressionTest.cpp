#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/Error/MessagingSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace message_suppression_test {

using error::MessageSuppressor;
using error::SpecificMessageSuppressor;
using error::SuppressErrorOptional;

constexpr long first = 272050001;
constexpr long second = 272050002;

TEST(MessageSuppressionTest, EachSuppressorDropsOnlyItsNumberWhileItLives)
{
    std::optional<SpecificMessageSuppressor> suppressFirst(first);
    {
        SpecificMessageSuppressor suppressSecond(second);
        EXPECT_TRUE(MessageSuppressor::isMessageSuppressed(first));
        EXPECT_TRUE(MessageSuppressor::isMessageSuppressed(second));
        EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(first + 100));
    }
    EXPECT_TRUE(MessageSuppressor::isMessageSuppressed(first));
    EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(second));
    suppressFirst.reset();
    EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(first));
}

TEST(MessageSuppressionTest, OptionalSuppressionActsOnlyWhenEnabled)
{
    {
        SuppressErrorOptional disabled(first, false);
        EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(first));
    }
    {
        SuppressErrorOptional enabled(first, true);
        EXPECT_TRUE(MessageSuppressor::isMessageSuppressed(first));
    }
    EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(first));
}

TEST(MessageSuppressionTest, SuppressedMessageIsNeitherShownNorLogged)
{
    messaging_test_support::RecordingScene scene;
    SpecificMessageSuppressor suppress(first);
    const auto answer = error::MessagingSystem::control().notifyImmediately(__FILE__, __LINE__, error::questionTrait,
                                                                            first, error::yesNoLayout);
    EXPECT_EQ(answer, error::ButtonNone);
    EXPECT_TRUE(scene.shown().empty());
    EXPECT_TRUE(scene.log().empty());
}

TEST(MessageSuppressionTest, SuppressorsComeAndGoOnOtherThreadsWhileMessagesAreTested)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> churners;
    for (long id : {first, second})
        churners.emplace_back([id, &stop] {
            while (!stop)
                SpecificMessageSuppressor passing(id);
        });
    SpecificMessageSuppressor steady(first + 100);
    for (int test = 0; test < 20000; ++test)
        ASSERT_TRUE(MessageSuppressor::isMessageSuppressed(first + 100));
    stop = true;
    for (std::thread& churner : churners)
        churner.join();
    EXPECT_FALSE(MessageSuppressor::isMessageSuppressed(first));
}

} // namespace message_suppression_test
