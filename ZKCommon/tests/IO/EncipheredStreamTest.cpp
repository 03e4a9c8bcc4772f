#include "ZKCommon/IO/BlowFish.h"
#include "ZKCommon/IO/buffIOStream.h"
#include "platform/Blowfish/blowFish.h"

#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Reaches the private operations and switches of BlowFishDecode.
struct BlowFishDecodeAccess
{
    static bool isEncrypted(const BlowFishDecode& decoder, std::vector<unsigned char>& data)
    {
        return decoder.isEncrypted(data);
    }
    static void decrypt(const BlowFishDecode& decoder, std::vector<unsigned char>& enciphered,
                        std::vector<unsigned char>& plain)
    {
        decoder.decrypt(enciphered, plain);
    }
    static void setFlags(BlowFishDecode& decoder, bool endsWithCountByte, bool notEnciphered)
    {
        decoder.mEndsWithCountByte = endsWithCountByte;
        decoder.mNotEnciphered = notEnciphered;
    }
};

namespace {

const std::string testKey = "record key";

std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<unsigned char> encipher(const std::vector<unsigned char>& plain)
{
    std::vector<unsigned char> enciphered;
    blowFish(testKey).encode(plain, enciphered);
    return enciphered;
}

} // namespace

TEST(EncipheredStream, HeaderLineIsTheTextAndOneLineFeed)
{
    EXPECT_EQ(BlowFishCommon::getEncryptMagicNum(), std::string("TRELM ENCRYPTED\n"));
    EXPECT_EQ(BlowFishCommon::getEncryptMagicNum().size(), 16u);
}

TEST(EncipheredStream, IsEncryptedRecognisesAndRemovesTheWholeHeaderOnly)
{
    const BlowFishDecode decoder(testKey);

    std::vector<unsigned char> withoutLineFeed = bytesOf("TRELM ENCRYPTED");
    EXPECT_FALSE(BlowFishDecodeAccess::isEncrypted(decoder, withoutLineFeed));
    EXPECT_EQ(withoutLineFeed, bytesOf("TRELM ENCRYPTED"));

    std::vector<unsigned char> otherText = bytesOf("TRELM ENCRYPTEX\n12345678");
    EXPECT_FALSE(BlowFishDecodeAccess::isEncrypted(decoder, otherText));
    EXPECT_EQ(otherText.size(), 24u);

    std::vector<unsigned char> marked = bytesOf(BlowFishCommon::getEncryptMagicNum() + "12345678");
    EXPECT_TRUE(BlowFishDecodeAccess::isEncrypted(decoder, marked));
    EXPECT_EQ(marked, bytesOf("12345678"));
}

TEST(EncipheredStream, DecryptDropsTheCountedBytesFromThePlainResult)
{
    BlowFishDecode decoder(std::vector<unsigned char>(testKey.begin(), testKey.end()));
    const std::vector<unsigned char> plain = bytesOf("ten bytes!");

    std::vector<unsigned char> plainOut;
    std::vector<unsigned char> enciphered = encipher(plain);
    BlowFishDecodeAccess::decrypt(decoder, enciphered, plainOut);
    EXPECT_EQ(plainOut, plain);

    BlowFishDecodeAccess::setFlags(decoder, true, false);
    enciphered = encipher(plain);
    enciphered.push_back(3);
    plainOut.clear();
    BlowFishDecodeAccess::decrypt(decoder, enciphered, plainOut);
    EXPECT_EQ(plainOut, bytesOf("ten byt"));

    enciphered = encipher(plain);
    enciphered.push_back(200);
    plainOut.clear();
    BlowFishDecodeAccess::decrypt(decoder, enciphered, plainOut);
    EXPECT_TRUE(plainOut.empty());

    // Data that are not enciphered are appended as they are, less the counted bytes.
    BlowFishDecodeAccess::setFlags(decoder, true, true);
    std::vector<unsigned char> asIs = bytesOf("abcdef");
    asIs.push_back(2);
    plainOut = bytesOf(">");
    BlowFishDecodeAccess::decrypt(decoder, asIs, plainOut);
    EXPECT_EQ(plainOut, bytesOf(">abcd"));
}

TEST(EncipheredStream, DecryptBufferPutsThePlainBytesAtTheStartAndLeavesTheRest)
{
    const std::vector<unsigned char> plain = bytesOf("thirteen byte");
    std::vector<unsigned char> block = encipher(plain);
    ASSERT_EQ(block.size(), 16u);
    const std::vector<unsigned char> original = block;

    buffIOStream stream(block.data(), static_cast<unsigned>(block.size()), currentStreamVersion, baseIOStream::in);
    stream.setPosition(5);
    stream.decryptBuffer(testKey);

    EXPECT_EQ(std::vector<unsigned char>(block.begin(), block.begin() + 13), plain);
    EXPECT_EQ(std::vector<unsigned char>(block.begin() + 13, block.end()),
              std::vector<unsigned char>(original.begin() + 13, original.end()));
    EXPECT_EQ(stream.getPosition(), 5u);
    EXPECT_EQ(stream.size(), 16u);
}

TEST(EncipheredStream, EncryptBufferLeavesThePositionAtTheEncipheredCount)
{
    std::vector<unsigned char> block(64, 0xEE);
    buffIOStream stream(block.data(), 64, currentStreamVersion, baseIOStream::inout);
    const std::vector<unsigned char> plain = bytesOf("0123456789");
    stream.writeByteArray(plain.data(), 10);

    stream.encryptBuffer(testKey);

    const std::vector<unsigned char> expected = encipher(plain);
    EXPECT_EQ(stream.getPosition(), expected.size());
    EXPECT_EQ(std::vector<unsigned char>(block.begin(), block.begin() + 16), expected);
    EXPECT_EQ(block[16], 0xEE);

    stream.decryptBuffer(testKey);
    EXPECT_EQ(std::vector<unsigned char>(block.begin(), block.begin() + 10), plain);
}

TEST(EncipheredStream, EncryptBufferThatWouldNotFitReportsAndLeavesTheBlock)
{
    stream_test_support::ReportRecorder reports;
    std::vector<unsigned char> block = bytesOf("twelve bytes");
    const std::vector<unsigned char> original = block;
    buffIOStream stream(block.data(), 12, currentStreamVersion, baseIOStream::inout);
    stream.setPosition(12);

    stream.encryptBuffer(testKey);

    EXPECT_EQ(block, original);
    EXPECT_EQ(stream.getPosition(), 12u);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("encryptedData.size() <= length"), std::string::npos);
}
