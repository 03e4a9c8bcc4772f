#include "ZKCommon/Security/SHA1.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sha1_test {

TEST(SHA1Test, HexGivesThePublishedDigests)
{
    struct Case
    {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        // 56 bytes: the padding needs a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string(64, 'x'), "bb2fa3ee7afb9f54c6dfb5d021f14b1ffe40c163"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SHA1::hex(c.text), c.digest) << c.text.size() << " bytes";
}

TEST(SHA1Test, PiecewiseCollectionGivesTheSameDigest)
{
    SHA1::reset();
    SHA1::collect("a");
    SHA1::collect("bc");
    EXPECT_EQ(SHA1::hex(), SHA1::hex("abc"));
    EXPECT_EQ(SHA1::hex(), "a9993e364706816aba3e25717850c26c9cd0d89d"); // finalised once, given again
}

TEST(SHA1Test, CollectingAfterTheDigestCorruptsUntilReset)
{
    SHA1::reset();
    SHA1::collect("abc");
    SHA1::hex();
    try {
        SHA1::collect("d");
        FAIL() << "collect after hex() must fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Expression !mComputed failed in .\\ZKCommon\\Security\\SHA1, line: 167");
    }
    EXPECT_THROW(SHA1::collect("d"), std::runtime_error); // "!mCorrupted" from now on
    try {
        SHA1::hex();
    } catch (const std::runtime_error& failure) {
        ADD_FAILURE() << "the finalised digest is still given: " << failure.what();
    }
    EXPECT_EQ(SHA1::hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"); // its own state
    SHA1::reset();
    SHA1::collect("abc");
    EXPECT_EQ(SHA1::hex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(SHA1Test, CorruptedStateReportsOnCollect)
{
    SHA1::reset();
    SHA1::hex();
    EXPECT_THROW(SHA1::collect("x"), std::runtime_error);
    try {
        SHA1::collect("x");
        FAIL();
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Expression !mCorrupted failed in .\\ZKCommon\\Security\\SHA1, line: 163");
    }
    SHA1::reset();
}

TEST(SHA1Test, GuidIsAVersionFiveIdentifier)
{
    const std::string id = SHA1::guid("abc");
    // a9993e36 4706 816a ba3e 25717850c26c, version and variant bits set.
    EXPECT_EQ(id, "{a9993e36-4706-516a-ba3e-25717850c26c}");
    EXPECT_EQ(id.size(), 38u);
    EXPECT_EQ(id[15], '5');
    EXPECT_NE(std::string("89ab").find(id[20]), std::string::npos);
    EXPECT_NE(SHA1::guid("abd"), id);
}

TEST(SHA1Test, TextDigestsFromManyThreadsAgree)
{
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (std::size_t index = 0; index < results.size(); ++index) {
        threads.emplace_back([&results, index] {
            for (int round = 0; round < 200; ++round)
                results[index] = SHA1::hex("abc");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<std::string>(results.begin(), results.end()),
              std::set<std::string>{"a9993e364706816aba3e25717850c26c9cd0d89d"});
}

} // namespace sha1_test
