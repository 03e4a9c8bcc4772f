#include "source/DocumentStream.h"

#include "ZKCommon/Geometry/devTrans.h"
#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using document_stream_support::Bytes;
using document_stream_support::Reader;
using document_stream_support::written;
using model_test_support::EmptyCadPlan;
using testsupport::ByteBuilder;

Bytes defaultTransformRecord()
{
    devTrans transform;
    return written([&](baseIOStream& stream) { transform.write(stream); });
}

Bytes asBytes(const ByteBuilder& builder)
{
    return Bytes(builder.bytes().begin(), builder.bytes().end());
}

// The head of a plan document: its magic and version.
ByteBuilder documentHead(std::int32_t version)
{
    return ByteBuilder().i16(Document::kFileMagic).i32(version);
}

class DocumentStreamTest : public document_test_support::DocumentTest
{
protected:
    // A document of floors by number, without plan information.
    std::shared_ptr<Document> documentWithFloors(std::initializer_list<std::int32_t> numbers)
    {
        std::shared_ptr<Document> document = documentWithInfo();
        for (std::int32_t number : numbers)
            document->setFloor(number, std::make_shared<plan>(*document));
        return document;
    }

    Bytes writtenDocument(Document& document)
    {
        return written([&](baseIOStream& stream) { document.write(stream); });
    }

    // The floor record that a floor of the document writes.
    Bytes floorRecord(Document& document, std::int32_t number)
    {
        return written([&](baseIOStream& stream) {
            stream.setManagedDocumentPtr(&document, false);
            document.getFloorPlan(number)->writeObject(stream, true);
        });
    }

    // Reads the bytes into a new document; the version is the one the stream starts with.
    std::shared_ptr<Document> readDocument(const Bytes& bytes, bool layout = false, bool undo = false)
    {
        std::shared_ptr<Document> document = Document::create();
        document->setLayout(layout);
        document->setUndoFileActive(undo);
        Reader reader(bytes);
        document->read(reader.stream);
        return document;
    }

    document_stream_support::DocumentFactory factory;
};

TEST_F(DocumentStreamTest, APlanDocumentWithoutFloorsOrPlanInformationHasTheFixedLayout)
{
    std::shared_ptr<Document> document = Document::create();
    std::bitset<32> flags;
    flags.set(0).set(31);
    document->setDocumentFlags(flags);

    ByteBuilder expected;
    expected.u8(0x01).u8(0x9E).raw({0x25, 0x07, 0, 0}).i32(1).i32(1).u8(0).raw(defaultTransformRecord());
    expected.i32(0).i32(1).i32(0).i32(0).raw({0x01, 0x00, 0x00, 0x80});
    EXPECT_EQ(writtenDocument(*document), asBytes(expected));
}

TEST_F(DocumentStreamTest, AStreamWithAnotherMagicIsRefusedBeforeAnythingElseIsRead)
{
    for (std::uint16_t magic : {0x0000, 0x9E00, 0x019E, 0xABCD}) {
        Bytes const bytes = asBytes(ByteBuilder().u16(magic).i32(1829));
        std::shared_ptr<Document> document = Document::create();
        Reader reader(bytes);
        EXPECT_EQ(document_test_support::internalErrors(shown).size(), 0U);
        try {
            document->read(reader.stream);
            ADD_FAILURE() << "read a document of magic " << magic;
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, baseIOStream::wrongFileKind);
        }
        EXPECT_EQ(reader.stream.getPosition(), 2U);
        EXPECT_EQ(shown.ids().back(), 272030116);
    }
}

TEST_F(DocumentStreamTest, RefusedVersionsThrowAfterTheVersion)
{
    for (std::int32_t version : {151, 1830}) {
        std::shared_ptr<Document> document = Document::create();
        Reader reader(asBytes(documentHead(version)));
        EXPECT_THROW(document->read(reader.stream), baseIOStream::exception);
        EXPECT_EQ(reader.stream.getPosition(), 6U);
    }
    EXPECT_EQ(shown.ids(), (std::vector<long>{272011608, 272011613}));
}

TEST_F(DocumentStreamTest, AVersion1098FileHasNoKindAndItsCurrentFloorBecomesOne)
{
    ByteBuilder bytes = documentHead(1098);
    bytes.u8(0).raw(defaultTransformRecord()).i32(0).i32(42);
    std::shared_ptr<Document> document = Document::create();
    document->setCurrentFloor(5);
    Reader reader(asBytes(bytes));
    document->read(reader.stream);

    EXPECT_FALSE(document->isLayout());
    EXPECT_EQ(document->getCurrentFloor(), 1);
    EXPECT_EQ(document->getDocumentValue(), 42);
    EXPECT_EQ(document->getFileVersion(), 1098);
    EXPECT_EQ(reader.stream.getPosition(), reader.stream.size());
}

TEST_F(DocumentStreamTest, TheKindReadDecidesBetweenAPlanFloorAndALayoutPage)
{
    struct Case
    {
        bool openedAsLayout;
        std::int32_t kind;
        bool layout;
    };
    for (const Case& c : {Case{true, 1, false}, Case{false, 2, true}, Case{false, 1, false}}) {
        ByteBuilder bytes = documentHead(1829);
        bytes.i32(c.kind);
        if (c.layout)
            bytes.i16(3);
        else
            bytes.i32(7);
        bytes.u8(0).raw(defaultTransformRecord()).i32(0).i32(1).i32(0).i32(0).u32(0);
        std::shared_ptr<Document> document = readDocument(asBytes(bytes), c.openedAsLayout);
        EXPECT_EQ(document->isLayout(), c.layout);
        EXPECT_EQ(document->getCurrentFloor(), c.layout ? 1 : 7);
    }
}

TEST_F(DocumentStreamTest, WritingAndReadingKeepsFloorsKindCurrentFloorValueAndFlags)
{
    std::shared_ptr<Document> source = documentWithFloors({0, 2});
    source->setGenInfo(nullptr);
    source->setCurrentFloor(2);
    source->setDocumentValue(-77);
    std::bitset<32> flags;
    flags.set(0).set(9).set(31);
    source->setDocumentFlags(flags);

    std::shared_ptr<Document> copy = readDocument(writtenDocument(*source));

    ASSERT_EQ(copy->getFloors().size(), 3U);
    EXPECT_NE(copy->getFloorPlan(0), nullptr);
    EXPECT_EQ(copy->getFloorPlan(1), nullptr);
    ASSERT_NE(copy->getFloorPlan(2), nullptr);
    EXPECT_EQ(copy->getFloorPlan(2)->getID(), source->getFloorPlan(2)->getID());
    EXPECT_EQ(copy->getFloorPlan(2)->getFloorNumber(), 2);
    EXPECT_FALSE(copy->isLayout());
    EXPECT_EQ(copy->getCurrentFloor(), 2);
    EXPECT_EQ(copy->getDocumentValue(), -77);
    EXPECT_EQ(copy->getDocumentFlags(), flags);
    EXPECT_EQ(copy->getFileVersion(), 1829);
}

TEST_F(DocumentStreamTest, SavedCadPlansAreWrittenWithTheDocumentAndUnsavedOnesOnlyIntoUndoFiles)
{
    std::shared_ptr<Document> source = documentWithFloors({1});
    source->setGenInfo(nullptr);
    for (bool saved : {true, false}) {
        auto item = std::make_unique<cadPlan>(*source);
        item->setSaveFlag(saved);
        item->setCameraID(SmartID(*source->getFloorPlan(1)));
        source->addCadPlan(std::move(item), true);
    }

    Document::AccumulateInactiveUnsavedCadPlans inactive;
    source->forEachCadPlan(std::ref(inactive));
    EXPECT_EQ(inactive.plans, std::vector<cadPlan*>{source->getCadPlans().back()});

    std::shared_ptr<Document> copy = readDocument(writtenDocument(*source));

    ASSERT_EQ(copy->getCadPlans().size(), 1U);
    EXPECT_EQ(copy->getCadPlans().front()->getCadPlanID(), 1);
    EXPECT_TRUE(copy->getCadPlans().front()->getSaveFlag());
    EXPECT_EQ(copy->getCadPlans().front()->getOwner(), copy.get());
    EXPECT_EQ(copy->getNextCadPlanID(), 3);

    source->setUndoFileActive(true);
    copy = readDocument(writtenDocument(*source), false, true);
    EXPECT_EQ(copy->getCadPlans().size(), 2U);
}

TEST_F(DocumentStreamTest, AFloorNumberMetTwiceKeepsItsFirstFloorAndAnAbsentEntryLeavesNoFloor)
{
    std::shared_ptr<Document> source = documentWithFloors({1, 2});
    ByteBuilder table;
    table.i32(3).i32(1).u8(1).raw(floorRecord(*source, 1)).i32(1).u8(1).raw(floorRecord(*source, 2));
    table.i32(4).u8(0);
    source.reset();

    std::shared_ptr<Document> document = Document::create();
    Reader reader(asBytes(table));
    reader.stream.setManagedDocumentPtr(document.get(), false);
    Document::FloorMap floors;
    readFloorMap(reader.stream, floors);

    ASSERT_EQ(floors.size(), 2U);
    EXPECT_NE(floors.at(1), nullptr);
    EXPECT_EQ(floors.at(4), nullptr);
    EXPECT_EQ(reader.stream.getPosition(), reader.stream.size());
    EXPECT_EQ(shown.ids(), std::vector<long>{-1});
}

TEST_F(DocumentStreamTest, DamagedFloorTablesAreReportedAsRecordFaultsAndTheEarlierFloorsKept)
{
    std::shared_ptr<Document> source = documentWithFloors({1});
    Bytes const floor = floorRecord(*source, 1);
    struct Case
    {
        const char* what;
        ByteBuilder table;
    };
    std::vector<Case> cases{
        {"huge count", ByteBuilder().i32(0x7FFFFFFF)},
        {"negative count", ByteBuilder().i32(-1)},
        {"floor number 2^30", ByteBuilder().i32(2).i32(1).u8(1).raw(floor).i32(1 << 30).u8(0)},
        {"negative floor number", ByteBuilder().i32(2).i32(1).u8(1).raw(floor).i32(-3).u8(0)},
    };
    for (Case& c : cases) {
        model_test_support::ShownMessages messages;
        ByteBuilder bytes = documentHead(1829);
        bytes.i32(1).i32(1).u8(0).raw(defaultTransformRecord()).raw(c.table.bytes());
        std::shared_ptr<Document> document = Document::create();
        Reader reader(asBytes(bytes));
        EXPECT_THROW(document->read(reader.stream), baseIOStream::exception) << c.what;
        EXPECT_EQ(messages.ids().front(), 272030113) << c.what;
    }
}

TEST_F(DocumentStreamTest, FlagSetsAreStoredByteByByteWithTheLowFlagsFirst)
{
    std::bitset<32> flags;
    flags.set(0).set(8).set(23).set(31);
    Bytes const bytes = written([&](baseIOStream& stream) { writeBitSet32(stream, flags); });
    EXPECT_EQ(bytes, (Bytes{0x01, 0x01, 0x80, 0x80}));
    std::bitset<32> read;
    Reader reader(bytes);
    readBitSet32(reader.stream, read);
    EXPECT_EQ(read, flags);
}

// ---- The CAD plan list

class CadPlanListTest : public DocumentStreamTest
{
protected:
    std::vector<cadPlan*> plansNumbered(std::initializer_list<std::int32_t> numbers)
    {
        std::vector<cadPlan*> plans;
        for (std::int32_t number : numbers) {
            plans.push_back(new CountedCadPlan(*document, destroyed));
            plans.back()->setCadPlanID(number);
        }
        return plans;
    }

    static std::vector<std::int32_t> numbers(const std::vector<cadPlan*>& plans)
    {
        std::vector<std::int32_t> found;
        for (const cadPlan* item : plans)
            found.push_back(item->getCadPlanID());
        return found;
    }

    static void deleteAll(std::vector<cadPlan*>& plans)
    {
        for (cadPlan* item : plans)
            delete item;
        plans.clear();
    }

    class CountedCadPlan : public EmptyCadPlan
    {
    public:
        CountedCadPlan(Document& document, int& destroyed) : EmptyCadPlan(document), mDestroyed(destroyed) {}
        ~CountedCadPlan() override { ++mDestroyed; }

    private:
        int& mDestroyed;
    };

    std::shared_ptr<Document> document = Document::create();
    int destroyed = 0;
};

TEST_F(CadPlanListTest, DuplicateNumbersGetTheNextNumbersAboveTheLargest)
{
    struct Case
    {
        std::initializer_list<std::int32_t> before;
        std::vector<std::int32_t> after;
        std::int32_t result;
    };
    for (const Case& c : {Case{{3, 3, 5, 3}, {3, 6, 5, 7}, 7}, Case{{0, 0, 0}, {0, 2, 3}, 3},
                          Case{{}, {}, 1}, Case{{4, 2}, {4, 2}, 4}}) {
        std::vector<cadPlan*> plans = plansNumbered(c.before);
        EXPECT_EQ(renumberDuplicateCadPlans(plans), c.result);
        EXPECT_EQ(numbers(plans), c.after);
        deleteAll(plans);
    }
}

TEST_F(CadPlanListTest, PruningDeletesWhatTheTestAcceptsAndKeepsTheOrderOfTheRest)
{
    std::vector<cadPlan*> plans = plansNumbered({1, 2, 3, 4, 5});
    pruneOwnedPointers(plans, [](cadPlan*) { return false; });
    EXPECT_EQ(numbers(plans), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    pruneOwnedPointers(plans, [](cadPlan* item) { return item->getCadPlanID() % 2 == 0; });
    EXPECT_EQ(numbers(plans), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_EQ(destroyed, 2);
    pruneOwnedPointers(plans, [](cadPlan*) { return true; });
    EXPECT_TRUE(plans.empty());
    EXPECT_EQ(destroyed, 5);
}

TEST_F(CadPlanListTest, TheOlderListReadsItsCountAndSkipsAbsentEntries)
{
    Bytes const bytes = asBytes(ByteBuilder().i32(2).u8(0).u8(0).i32(0));
    Reader reader(bytes);
    document->readCadPlanList(reader.stream, CadPlanOwner::CadPlanInserter(*document));
    EXPECT_EQ(reader.stream.getPosition(), 6U);
    EXPECT_TRUE(document->getCadPlans().empty());
    document->readCadPlanList(reader.stream, CadPlanOwner::CadPlanInserter(*document));
    EXPECT_EQ(reader.stream.getPosition(), 10U);

    Reader huge(asBytes(ByteBuilder().i32(std::numeric_limits<std::int32_t>::max())));
    EXPECT_THROW(document->readCadPlanList(huge.stream, CadPlanOwner::CadPlanInserter(*document)),
                 baseIOStream::exception);
}

TEST_F(CadPlanListTest, APlanWithoutAKnownCameraHasNoCamera)
{
    std::vector<cadPlan*> plans = plansNumbered({1});
    EXPECT_TRUE(document->hasNoCamera(*plans.front()));
    auto camera = std::make_shared<EmptyCadPlan>(*document);
    plans.front()->setCameraID(SmartID(*camera));
    EXPECT_FALSE(document->hasNoCamera(*plans.front()));
    deleteAll(plans);
}

} // namespace
