#include "ZKCommon/IDManager/TrelmUUID.h"

#include "tests/support/ByteBuilder.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace trelm_uuid_test {

using id_test_support::Bytes;
using id_test_support::MessageRecorder;
using id_test_support::readFromBytes;
using id_test_support::TestDocument;
using id_test_support::writtenBytes;
using testsupport::ByteBuilder;

TrelmUUID fixedID()
{
    return TrelmUUID(0x01234567, 0x89ab, 0x4cde, {0xf0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77});
}

Bytes fixedIDBytes()
{
    return ByteBuilder().u32(0x01234567).u16(0x89ab).u16(0x4cde).raw({0xf0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77})
        .bytes();
}

// A legacy identifier as a file before version 1634 stores it.
Bytes legacyBytes(simpleID value)
{
    return ByteBuilder().u32(value).bytes();
}

// Counts the calls that move bytes, so that one block and single bytes can be told apart.
class CountingStream : public Dyn_BuffIOStream
{
public:
    CountingStream(std::vector<unsigned char>& bytes, bool buffered)
        : Dyn_BuffIOStream(bytes, currentStreamVersion, baseIOStream::inout), mBuffered(buffered)
    {
    }
    bool isBuffered() const override { return mBuffered; }
    unsigned readBytes(void* destination, unsigned count) override
    {
        ++mCalls;
        return Dyn_BuffIOStream::readBytes(destination, count);
    }
    unsigned writeBytes(const void* source, unsigned count) override
    {
        ++mCalls;
        return Dyn_BuffIOStream::writeBytes(source, count);
    }
    int calls() const { return mCalls; }

private:
    bool mBuffered;
    int mCalls = 0;
};

TEST(TrelmUUIDTest, NilIsNoIDAndNewIdentifiersAreDistinct)
{
    EXPECT_TRUE(TrelmUUID::getNoID().isNoID());
    const TrelmUUID first;
    const TrelmUUID second;
    EXPECT_FALSE(first.isNoID());
    EXPECT_NE(first, second);
}

TEST(TrelmUUIDTest, FlagNamedOperationsBehaveLikeThePlainOnes)
{
    const TrelmUUID ids[] = {TrelmUUID::getNoID(), fixedID(), TrelmUUID(), TrelmUUID()};
    for (const TrelmUUID& a : ids) {
        EXPECT_EQ(a.stripFlags(), a);
        for (const TrelmUUID& b : ids) {
            EXPECT_EQ(a.equalWithFlags(b), a == b);
            EXPECT_EQ(a.equalNoFlags(b), a == b);
            EXPECT_EQ(a.lessWithFlags(b), a < b);
            EXPECT_EQ(a.lessNoFlags(b), a < b);
            EXPECT_EQ(a > b, b < a);
        }
    }
}

TEST(TrelmUUIDTest, OrdersFieldByFieldAsUnsignedNumbers)
{
    using Tail = std::array<std::uint8_t, 8>;
    const Tail zeros{};
    const Tail ones{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    struct Case
    {
        TrelmUUID lower;
        TrelmUUID higher;
    };
    const Case cases[] = {
        // The first field decides whatever the other bytes hold.
        {TrelmUUID(0x00000001, 0xffff, 0xffff, ones), TrelmUUID(0x00000002, 0, 0, zeros)},
        // Unsigned, not signed: the top bit makes a field larger.
        {TrelmUUID(0x7fffffff, 0, 0, zeros), TrelmUUID(0x80000000, 0, 0, zeros)},
        {TrelmUUID(5, 0x0001, 0xffff, ones), TrelmUUID(5, 0x8000, 0, zeros)},
        {TrelmUUID(5, 7, 0x7fff, ones), TrelmUUID(5, 7, 0x8000, zeros)},
        {TrelmUUID(5, 7, 9, {0x01, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}),
         TrelmUUID(5, 7, 9, {0x80, 0, 0, 0, 0, 0, 0, 0})},
        // With everything else equal the eighth final byte decides last.
        {TrelmUUID(5, 7, 9, {1, 2, 3, 4, 5, 6, 7, 8}), TrelmUUID(5, 7, 9, {1, 2, 3, 4, 5, 6, 7, 9})},
        // Nil sorts first.
        {TrelmUUID::getNoID(), TrelmUUID(0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.lower < c.higher) << c.lower.toString() << " < " << c.higher.toString();
        EXPECT_FALSE(c.higher < c.lower) << c.higher.toString() << " < " << c.lower.toString();
        EXPECT_TRUE(c.higher > c.lower);
    }
}

TEST(TrelmUUIDTest, StringFormIsLowerCaseGroupsWithTheFieldsAsNumbers)
{
    EXPECT_EQ(fixedID().toString(), "01234567-89ab-4cde-f011-223344556677");
    EXPECT_EQ(TrelmUUID::getNoID().toString(), "00000000-0000-0000-0000-000000000000");

    const std::regex randomVersion4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 20; ++i) {
        const std::string text = TrelmUUID().toString();
        EXPECT_TRUE(std::regex_match(text, randomVersion4)) << text;
    }
}

TEST(TrelmUUIDTest, NewIdentifiersNeverRepeatWithinNorAcrossThreads)
{
    // Each thread draws from a generator of its own, seeded once: the threads must not draw the same sequence.
    constexpr int perThread = 5000;
    std::vector<std::vector<TrelmUUID>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& list : drawn)
        threads.emplace_back([&list] {
            for (int i = 0; i < perThread; ++i)
                list.push_back(TrelmUUID());
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<TrelmUUID> all;
    for (const auto& list : drawn)
        all.insert(list.begin(), list.end());
    EXPECT_EQ(all.size(), drawn.size() * perThread);
}

TEST(TrelmUUIDTest, HashIsTheHashCombineChainOverTheStoredBytes)
{
    EXPECT_EQ(TrelmUUIDHash()(fixedID()), 0x10631c2au);
    EXPECT_EQ(TrelmUUIDHash()(TrelmUUID::getNoID()), 0xd48509afu);
}

TEST(TrelmUUIDTest, WritesTheFieldsLittleEndianInFieldOrder)
{
    TrelmUUID id = fixedID();
    EXPECT_EQ(writtenBytes(id), fixedIDBytes());
    EXPECT_EQ(TrelmUUID::fromBytes(id.toBytes()), id);
}

TEST(TrelmUUIDTest, BufferedStreamsMoveSingleBytesOthersOneBlock)
{
    for (const bool buffered : {false, true}) {
        std::vector<unsigned char> bytes;
        CountingStream writer(bytes, buffered);
        fixedID().write(writer);
        EXPECT_EQ(writer.calls(), buffered ? 16 : 1);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), fixedIDBytes());

        CountingStream reader(bytes, buffered);
        TrelmUUID read = TrelmUUID::getNoID();
        read.read(reader);
        EXPECT_EQ(reader.calls(), buffered ? 16 : 1);
        EXPECT_EQ(read, fixedID());
    }
}

TEST(TrelmUUIDTest, CurrentVersionsReadSixteenBytesBack)
{
    const TrelmUUID written;
    TrelmUUID read = TrelmUUID::getNoID();
    TrelmUUID copy = written;
    EXPECT_EQ(readFromBytes(writtenBytes(copy), TrelmUUID::firstFullIDVersion, nullptr, read), 16u);
    EXPECT_EQ(read, written);
}

TEST(TrelmUUIDTest, LegacyNoObjectValueReadsAsNoIDFromFourBytes)
{
    TestDocument document;
    TrelmUUID read;
    EXPECT_EQ(readFromBytes(legacyBytes(0xFFFFFFFF), 1633, &document, read), 4u);
    EXPECT_TRUE(read.isNoID());

    EXPECT_EQ(readFromBytes(legacyBytes(0x7FFFFFFF), 1633, &document, read), 4u);
    EXPECT_FALSE(read.isNoID());
    EXPECT_EQ(read, document.getIDManager().lookupSimpleID(0x7FFFFFFF));
}

TEST(TrelmUUIDTest, LegacyNumbersConvertOncePerDocument)
{
    TestDocument document;
    TestDocument other;
    TrelmUUID first;
    TrelmUUID second;
    TrelmUUID inOther;
    readFromBytes(legacyBytes(17), 1633, &document, first);
    readFromBytes(legacyBytes(17), 1633, &document, second);
    readFromBytes(legacyBytes(17), 1633, &other, inOther);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, inOther);
    EXPECT_FALSE(first.isNoID());
}

TEST(TrelmUUIDTest, LegacyNumbersWithoutDocumentAreReportedFromVersion1401)
{
    struct Case
    {
        int version;
        bool reported;
    };
    for (const Case c : {Case{1401, true}, Case{1633, true}, Case{1400, false}, Case{300, false}}) {
        MessageRecorder messages;
        TrelmUUID read;
        EXPECT_EQ(readFromBytes(legacyBytes(17), c.version, nullptr, read), 4u);
        EXPECT_TRUE(read.isNoID()) << c.version;
        const std::vector<std::string> expected =
            c.reported ? std::vector<std::string>{id_test_support::assertionText("doc != NULL")}
                       : std::vector<std::string>{};
        EXPECT_EQ(messages.texts(), expected) << c.version;
    }
}

} // namespace trelm_uuid_test
