#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace {

using model_test_support::TestDocument;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

class sPtrTest : public ::testing::Test
{
protected:
    // A line managed by the document.
    std::unique_ptr<Line> managedLine()
    {
        auto line = std::make_unique<Line>(pvector(location(0.0, 0.0), location(10.0, 0.0)));
        line->setManager(document);
        return line;
    }

    static std::vector<std::uint8_t> idBytes(const SmartID& id)
    {
        const TrelmUUID::Bytes bytes = id.getID().toBytes();
        return {bytes.begin(), bytes.end()};
    }

    sPtr readAt(int version, std::vector<std::uint8_t> bytes)
    {
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream in(data, version, baseIOStream::in);
        in.setManagedDocumentPtr(&document, false);
        ReadingContext context;
        context.currentBasePlan = &plan;
        in.setReadingContext(context);
        sPtr read;
        read.read(in);
        EXPECT_EQ(in.getPosition(), data.size()) << "the whole record is read";
        return read;
    }

    TestDocument document;
    TestPlan plan{document};
};

TEST_F(sPtrTest, WritesTheEdgeTheCountedPathAndTheLocation)
{
    auto outer = managedLine();
    auto middle = managedLine();
    auto inner = managedLine();
    sPtr ref(outer.get(), location(1.5, -2.0), &plan);
    ref.addMarkedObject(middle.get());
    ref.addMarkedObject(inner.get());
    ref.setEdgeIndex(3);

    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    ref.write(out);
    ByteBuilder expected;
    expected.i32(3).i32(3);
    for (const SmartID& id : ref.getIDs())
        expected.raw(idBytes(id));
    expected.f64(1.5).f64(-2.0);
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), expected.bytes());

    const sPtr read = readAt(currentStreamVersion, expected.bytes());
    ASSERT_EQ(read.getIDs().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read.getIDs()[i].getID(), ref.getIDs()[i].getID());
    EXPECT_EQ(read.getMarkedObject().get(), outer.get());
    EXPECT_EQ(read.getEdgeIndex(), 3);
    EXPECT_EQ(read.getLocation(), location(1.5, -2.0));
    EXPECT_EQ(read.getPlan(), &plan);
}

TEST_F(sPtrTest, FilesFrom1640To1655HoldOneIdentifier)
{
    auto line = managedLine();
    const SmartID id(*line);
    const sPtr read = readAt(1650, ByteBuilder().i32(-1).raw(idBytes(id)).f64(4.0).f64(5.0).bytes());
    ASSERT_EQ(read.getIDs().size(), 1u);
    EXPECT_EQ(read.getMarkedObject().get(), line.get());
    EXPECT_EQ(read.getLocation(), location(4.0, 5.0));
}

TEST_F(sPtrTest, OldFilesHoldTheObjectNumberKindAndBlockData)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> bytes;
        std::int16_t kind;
    };
    const Case cases[] = {
        // From 900: an int16 tag; from 439: int32 numbers; kind 8 stays from 1404.
        {1500, ByteBuilder().i16(0).i32(0).i16(8).i32(12).i32(2).i32(1).i32(2).i32(3).i32(4).bytes(), 8},
        {1000, ByteBuilder().i16(0).i32(0).i16(8).i32(12).i32(2).i32(1).i32(2).i32(3).i32(4).bytes(), 6},
        {400, ByteBuilder().u8(0).i16(0).i16(15).i16(12).i16(2).i16(1).i16(2).i16(3).i16(4).bytes(), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const sPtr read = readAt(c.version, c.bytes);
        EXPECT_EQ(read.getLegacyKind(), c.kind);
        EXPECT_EQ(read.getLegacyIndex(), 12);
        EXPECT_EQ(read.getEdgeIndex(), 2);
        EXPECT_EQ(read.getLegacyBlockInfo(), (std::array<std::int32_t, 4>{1, 2, 3, 4}));
        EXPECT_TRUE(read.getIDs().empty());
        EXPECT_EQ(read.getLocation(), location(0.0, 0.0));
    }
}

TEST_F(sPtrTest, OldReferencesAreHookedUpThroughTheLegacyLookup)
{
    auto wall = managedLine();
    std::vector<std::pair<std::int16_t, std::int32_t>> asked;
    sPtr::installLegacyObjectLookup([&](basePlan&, std::int16_t kind, std::int32_t number) -> lobject* {
        asked.emplace_back(kind, number);
        return number == 12 ? wall.get() : nullptr;
    });
    sPtr read = readAt(1500, ByteBuilder().i16(0).i32(0).i16(6).i32(12).i32(-1).i32(0).i32(0).i32(0).i32(0).bytes());
    read.hookUpMarkedObject(1829);
    EXPECT_TRUE(asked.empty()) << "nothing to do for current files";
    read.hookUpMarkedObject(1500);
    EXPECT_EQ(read.getMarkedObject().get(), wall.get());
    EXPECT_EQ(asked, (std::vector<std::pair<std::int16_t, std::int32_t>>{{6, 12}}));
    sPtr::installLegacyObjectLookup({});
}

TEST_F(sPtrTest, UnmanagedObjectsLeaveThePathEmptyAndResolveToNothing)
{
    Line loose(pvector(location(0.0, 0.0), location(1.0, 0.0)));
    sPtr ref(&loose, location(1.0, 1.0), &plan);
    EXPECT_TRUE(ref.getIDs().empty());
    EXPECT_EQ(ref.getMarkedObject(), nullptr);
    short ok = 7;
    EXPECT_EQ(ref.getPV(&plan, ok), pvector(location(0.0, 0.0), vector(0.0, 1.0, 0.0)));
    EXPECT_EQ(ok, 1);
    ref.setManager(document);
    ref.unManage();
    EXPECT_TRUE(ref.getIDs().empty());
}

TEST_F(sPtrTest, ResetMarkedObjectReplacesTheInnermostIdentifier)
{
    auto outer = managedLine();
    auto inner = managedLine();
    auto replacement = managedLine();
    sPtr ref(outer.get(), location(), &plan);
    ref.addMarkedObject(inner.get());
    ref.resetMarkedObject(replacement.get());
    ASSERT_EQ(ref.getIDs().size(), 2u);
    EXPECT_EQ(ref.getIDs()[0].getID(), outer->getID());
    EXPECT_EQ(ref.getIDs()[1].getID(), replacement->getID());

    sPtr empty;
    empty.resetMarkedObject(inner.get());
    ASSERT_EQ(empty.getIDs().size(), 1u);
    EXPECT_EQ(empty.getMarkedObject().get(), inner.get());
}

TEST_F(sPtrTest, BlockingAndUnblockingWithTheSameInstanceGivesThePathBack)
{
    auto line = managedLine();
    cadBlockInst instance;
    instance.setManager(document);
    sPtr ref(line.get(), location(), &plan);
    const std::vector<SmartID> before = ref.getIDs();

    ref.block(instance, *line);
    ASSERT_EQ(ref.getIDs().size(), 2u);
    EXPECT_EQ(ref.getMarkedObject().get(), &instance);
    ref.block(instance, *line);
    EXPECT_EQ(ref.getIDs().size(), 2u) << "the front no longer is the line";

    ref.unblock(instance);
    ASSERT_EQ(ref.getIDs().size(), 1u);
    EXPECT_EQ(ref.getIDs()[0].getID(), before[0].getID());
    EXPECT_EQ(ref.getMarkedObject().get(), line.get());
}

TEST_F(sPtrTest, BlockPrepareMovesTheFrontIdentifierWhenItIsTheObject)
{
    auto line = managedLine();
    auto other = managedLine();
    TestDocument blockDocument;
    sPtr ref(line.get(), location(), &plan);
    ref.blockPrepare(blockDocument, *other);
    EXPECT_EQ(&ref.getIDs()[0].getManager(), static_cast<managedDocument*>(&document));
    ref.blockPrepare(blockDocument, *line);
    EXPECT_EQ(&ref.getIDs()[0].getManager(), static_cast<managedDocument*>(&blockDocument));
}

} // namespace
