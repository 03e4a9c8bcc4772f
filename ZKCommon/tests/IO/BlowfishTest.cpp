#include "platform/Blowfish/blowFish.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> fromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(index, 2), nullptr, 16)));
    return bytes;
}

blowFish::Block blockFromHex(const std::string& hex)
{
    blowFish::Block block{};
    const std::vector<unsigned char> bytes = fromHex(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

struct Vector
{
    const char* key;
    const char* plain;
    const char* enciphered;
};

// From the published test vectors of the algorithm (Eric Young's set).
const Vector publishedVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
};

} // namespace

TEST(Blowfish, PublishedVectorsEncipherAndDecipherOneBlock)
{
    for (const Vector& vector : publishedVectors) {
        SCOPED_TRACE(vector.key);
        const blowFish cipher(fromHex(vector.key));
        EXPECT_EQ(cipher.encodeBlock(blockFromHex(vector.plain)), blockFromHex(vector.enciphered));
        EXPECT_EQ(cipher.decodeBlock(blockFromHex(vector.enciphered)), blockFromHex(vector.plain));
    }
}

TEST(Blowfish, RoundTripsEveryLengthWithOneKeyAndPadsToWholeBlocks)
{
    const blowFish cipher(std::string("a key of the caller"));
    for (std::size_t length = 0; length <= 33; ++length) {
        SCOPED_TRACE(length);
        std::vector<unsigned char> plain(length);
        for (std::size_t index = 0; index < length; ++index)
            plain[index] = static_cast<unsigned char>(index * 37 + 1);
        std::vector<unsigned char> enciphered;
        const unsigned char pad = cipher.encode(plain, enciphered);
        EXPECT_EQ(enciphered.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(pad, enciphered.size() - length);
        std::vector<unsigned char> back{9, 9, 9};
        cipher.decode(enciphered, back);
        EXPECT_EQ(back, plain);
    }
}

TEST(Blowfish, TextAndByteKeysOfTheSameBytesAgree)
{
    const std::vector<unsigned char> plain{'p', 'l', 'a', 'n'};
    std::vector<unsigned char> fromText;
    std::vector<unsigned char> fromBytes;
    blowFish(std::string("key")).encode(plain, fromText);
    blowFish(std::vector<unsigned char>{'k', 'e', 'y'}).encode(plain, fromBytes);
    EXPECT_EQ(fromText, fromBytes);
    EXPECT_EQ(blowFish(std::string("key")).decodeString(blowFish(std::string("key")).encodeString("plan")), "plan");
}

TEST(Blowfish, DecodeNeverGivesMoreThanItIsHanded)
{
    std::vector<unsigned char> enciphered;
    blowFish(std::string("right")).encode(std::vector<unsigned char>(20, 'x'), enciphered);
    const blowFish wrong(std::string("wrong"));
    std::vector<unsigned char> plain;
    wrong.decode(enciphered, plain);
    EXPECT_LE(plain.size(), enciphered.size());
    EXPECT_NE(plain, std::vector<unsigned char>(20, 'x'));

    // A trailing part of a block is not deciphered.
    const std::vector<unsigned char> ragged(13, 0x55);
    wrong.decode(ragged, plain);
    EXPECT_LE(plain.size(), 8u);
}

TEST(Blowfish, AnEmptyKeyIsRefused)
{
    EXPECT_THROW(blowFish(std::string()), std::invalid_argument);
    EXPECT_THROW(blowFish(std::vector<unsigned char>()), std::invalid_argument);
}
