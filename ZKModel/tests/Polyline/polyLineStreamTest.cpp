// Polyline records of older stream versions, hand-built field by field: every version must be read to the
// last byte, with the values landing where the current record keeps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace polyline_stream_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

// An edge whose own record is a single 32-bit value, so that the tests see only the polyline's framing.
class StubEdge : public Line
{
public:
    baseIOStream& read(baseIOStream& stream) override { return stream >> tag; }
    std::int32_t tag = 0;
};

// Creates stub edges and plain polylines for any hole type code, remembering the codes asked for.
class RecordingFactory : public stream_test_support::LenientTestFactory
{
public:
    RecordingFactory() { setFactory(this); }
    ~RecordingFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new StubEdge;
        requestedTypes.push_back(type);
        return new polyLine;
    }

    std::vector<std::int16_t> requestedTypes;
};

using namespace legacy_polyline_record;

std::vector<std::int32_t> edgeTags(const polyLine& p)
{
    std::vector<std::int32_t> tags;
    for (Line* edge : p.getLines())
        if (edge != nullptr)
            tags.push_back(static_cast<StubEdge*>(edge)->tag);
    return tags;
}

// Each version just at and just below a threshold where the record changed.
TEST(polyLineStreamTest, everyOldVersionIsReadToTheEndOfItsData)
{
    const int versions[] = {299,  300,  331,  332,  403,  404,  411,  412,  484,  485,  660,  899,  900,  925,
                            926,  928,  929,  942,  943,  945,  946,  973,  974,  1048, 1049, 1102, 1103, 1238,
                            1239, 1412, 1413, 1601, 1602, 1616, 1617, 1618, 1619, 1633, 1634, 1637, 1638,
                            1700, 1766, 1767, 1768, 1769};
    for (const int version : versions) {
        RecordingFactory factory;
        const int edges = version >= 404 ? 2 : 0;
        Reader reader(oldRecord({version, edges, false, std::nullopt}), version);
        polyLine p;
        EXPECT_NO_THROW(p.read(reader.stream)) << version;
        EXPECT_TRUE(reader.atEnd()) << version;
        EXPECT_EQ(p.getObjectPVector(), pvector(location(1, 2), vector(0.6, 0.8, 5.0))) << version;
        EXPECT_EQ(p.getFrameWidth(), kFrameWidth) << version;
        EXPECT_EQ(p.getReservedA(), 1.5f) << version;
        EXPECT_EQ(p.getReservedB(), -2.5f) << version;
        EXPECT_EQ(p.getReservedInteger(), kReservedInteger) << version;
        EXPECT_TRUE(p.isClosed()) << version;
        EXPECT_EQ(p.isAreaValid(), version >= 1239) << version;
        EXPECT_EQ(p.getFill().getStyle(), kFillStyle) << version;
        EXPECT_EQ(p.getFill().getAngle(), 45) << version;
        EXPECT_EQ(p.getFill().getSpacing(), 12) << version;
        EXPECT_EQ(p.getFill().getFlags() & FillObject::kPatternOption, FillObject::kPatternOption) << version;
        EXPECT_EQ(edgeTags(p), (version >= 404 ? std::vector<std::int32_t>{100, 101} : std::vector<std::int32_t>{}))
            << version;
        EXPECT_FALSE(p.isHole()) << version;
        EXPECT_EQ(p.getContained(), nullptr) << version;
    }
}

// Old display flags: from bits 8 to 10 and 11 of the flag word before 926, from bits 3 and 4 of a byte until
// 1049, dropped afterwards.
TEST(polyLineStreamTest, oldDisplayFlags)
{
    const struct
    {
        int version;
        bool flagsSet;
    } cases[] = {{925, true}, {926, true}, {1048, true}, {1049, false}, {1769, false}};
    for (const auto& item : cases) {
        RecordingFactory factory;
        Reader reader(oldRecord({item.version, 0, false, std::nullopt}), item.version);
        polyLine p;
        EXPECT_NO_THROW(p.read(reader.stream)) << item.version;
        EXPECT_EQ(p.hasFlagB(CADObject::kModelFlag1), item.flagsSet) << item.version;
        EXPECT_EQ(p.hasFlagB(CADObject::kModelFlag2), item.flagsSet) << item.version;
    }
}

// The contained record: its type code (213 stood for 255 up to version 484), and the fill of a hole cleared
// up to version 660.
TEST(polyLineStreamTest, containedRecordOfOldVersions)
{
    const struct
    {
        int version;
        std::int16_t storedType;
        std::int16_t createdType;
        std::uint16_t holeFillStyle;
    } cases[] = {
        {404, 213, 255, 0},
        {484, 213, 255, 0},
        {485, 213, 213, 0},
        {484, 48, 48, 0},
        {660, 48, 48, 0},
        {661, 48, 48, kFillStyle},
        {1769, 213, 213, kFillStyle},
    };
    for (const auto& item : cases) {
        RecordingFactory factory;
        Reader reader(oldRecord({item.version, 1, false, item.storedType}), item.version);
        polyLine container;
        container.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << item.version;
        EXPECT_EQ(factory.requestedTypes, std::vector<std::int16_t>{item.createdType}) << item.version;
        const polyLine* hole = container.getContained();
        ASSERT_NE(hole, nullptr) << item.version;
        EXPECT_EQ(hole->getContainer(), &container) << item.version;
        EXPECT_EQ(hole->getContained(), nullptr) << item.version;
        EXPECT_EQ(edgeTags(*hole), std::vector<std::int32_t>{100}) << item.version;
        EXPECT_EQ(hole->getFill().getStyle(), item.holeFillStyle) << item.version;
        EXPECT_EQ(container.getFill().getStyle(), kFillStyle) << item.version;
        EXPECT_TRUE(hole->isHole()) << item.version;
    }
}

// Record files before 404 said in the record whether a polyline was a hole; such a hole loses its fill.
TEST(polyLineStreamTest, recordFileHoleLosesItsFill)
{
    RecordingFactory factory;
    Reader reader(oldRecord({400, 0, true, std::nullopt}), 400);
    polyLine hole;
    hole.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(hole.isHole());
    EXPECT_EQ(hole.getFill().getStyle(), 0);
}

// Before version 943 an edge is read as an object header and a body: a record of another class stops the
// reading as bad data, before its body is taken for an edge's.
TEST(polyLineStreamTest, oldEdgeOfAnotherClassStopsTheReading)
{
    class SecondEdgeIsNoLine : public RecordingFactory
    {
    public:
        Streamable* createObject(short type, Document* document) override
        {
            if (type == Line::kLineType && ++lines == 2)
                return new polyLine;
            return RecordingFactory::createObject(type, document);
        }
        int lines = 0;
    };
    stream_test_support::ReportRecorder reports;
    SecondEdgeIsNoLine factory;
    Reader reader(oldRecord({900, 2, false, std::nullopt}), 900);
    polyLine p;
    try {
        p.read(reader.stream);
        ADD_FAILURE() << "the record was read";
    } catch (baseIOStream::exception fault) {
        EXPECT_EQ(fault, baseIOStream::badFormat);
    }
    EXPECT_EQ(reports.ids(), std::vector<long>{polyLine::kBadOldEdgeWarning});
    EXPECT_EQ(edgeTags(p), std::vector<std::int32_t>{100});
}

// An edge count that the data cannot hold ends the reading at once instead of reading nothing that often.
TEST(polyLineStreamTest, anEdgeCountBeyondTheDataIsABadRecord)
{
    for (const int version : {900, 1769}) {
        SCOPED_TRACE(version);
        RecordingFactory factory;
        const OldPolyline record{version, 1, false, std::nullopt};
        ByteBuilder bytes;
        bytes.raw(legacy_cad_record::legacyRecordBytes({version, 2, 3, 0, 0, 0, 0}));
        if (version >= 1638)
            libraryItem(bytes, version);
        if (version >= 1413)
            bytes.f64(1).f64(2).f64(0.6).f64(0.8).f64(5);
        framing(bytes, record);
        reservedAndArea(bytes, version);
        bytes.i32(0x7FFFFFFF);
        edgeBytes(bytes, version, 100);
        Reader reader(bytes.bytes(), version);
        polyLine p;
        try {
            p.read(reader.stream);
            ADD_FAILURE() << "the record was read";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat);
        }
    }
}

// A hole read with a container of the picture list goes back to the picture slot it was saved in, or waits on
// the picture's deferred list when that slot is taken or cannot be.
class polyLineHoleSlotTest : public ::testing::Test
{
protected:
    // The bytes of a container saved at `containerSlot` with one hole saved at `holeSlot`.
    static Bytes containerBytes(std::int32_t containerSlot, std::int32_t holeSlot)
    {
        auto container = polyline_test_support::square(0, 0, 20);
        polyLine* hole = polyline_test_support::square(5, 5, 5).release();
        hole->reversePoly(false);
        container->connectPoly(hole, 1);
        container->setSequence(containerSlot);
        hole->setSequence(holeSlot);
        return written([&](baseIOStream& s) { container->write(s); });
    }
    // Reads the bytes into `into`, a polyline of the picture.
    void readInto(polyLine& into, const Bytes& bytes, bool inPicture = true)
    {
        if (inPicture)
            into.setPicture(&pic, false);
        Reader reader(bytes);
        into.read(reader.stream);
    }
    const polyLine* slot(long index) const { return dynamic_cast<const polyLine*>(pic.getCADList().at(index)); }

    polyline_test_support::PolylineFactory factory;
    stream_test_support::ReportRecorder reports;
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
    picture pic{plan};
};

TEST_F(polyLineHoleSlotTest, AFreeSlotTakesTheHole)
{
    polyLine container;
    readInto(container, containerBytes(2, 7));
    ASSERT_NE(container.getContained(), nullptr);
    EXPECT_EQ(slot(7), container.getContained());
    EXPECT_EQ(container.getContained()->getSequence(), 7);
    EXPECT_TRUE(pic.getDeferredReadList().empty());
}

TEST_F(polyLineHoleSlotTest, ATakenOrImplausibleSlotDefersTheHole)
{
    for (const std::int32_t holeSlot : {0, 2147483647}) {
        SCOPED_TRACE(holeSlot);
        auto taken = std::make_unique<polyLine>();
        polyLine* occupant = taken.release();
        pic.addA(occupant, 0, false);
        polyLine container;
        readInto(container, containerBytes(2, holeSlot));
        ASSERT_NE(container.getContained(), nullptr);
        const std::vector<CADObject*> deferred = pic.getDeferredReadList();
        EXPECT_NE(std::find(deferred.begin(), deferred.end(), container.getContained()), deferred.end());
        EXPECT_EQ(container.getContained()->getSequence(), CADObject::kNoSequence);
        EXPECT_EQ(slot(0), occupant);
        pic.deleteFromCadList(0);
    }
}

TEST_F(polyLineHoleSlotTest, AContainerOutsideTheListPlacesNothing)
{
    polyLine container;
    readInto(container, containerBytes(-1, 7));
    ASSERT_NE(container.getContained(), nullptr);
    EXPECT_EQ(container.getContained()->getSequence(), CADObject::kNoSequence);
    EXPECT_EQ(slot(7), nullptr);
    EXPECT_TRUE(reports.ids().empty());
}

TEST_F(polyLineHoleSlotTest, AContainerWithoutAPictureIsReported)
{
    polyLine container;
    readInto(container, containerBytes(2, 7), false);
    ASSERT_NE(container.getContained(), nullptr);
    EXPECT_EQ(container.getContained()->getSequence(), CADObject::kNoSequence);
    EXPECT_EQ(reports.ids().size(), 1u);
    EXPECT_EQ(slot(7), nullptr);
}

} // namespace polyline_stream_test
