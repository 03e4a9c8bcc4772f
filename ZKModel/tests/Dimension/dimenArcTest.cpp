#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/tests/support/DimensionStreamTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RecordMutation.h"
#include "tests/support/ByteBuilder.h"

namespace {

using dimension_test_support::DefaultsTable;
using dimension_test_support::InfoDocument;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

class dimenArcTest : public ::testing::Test
{
protected:
    const sPtr noMarks[2]{};
    InfoDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
};

// The bytes of an sPtr with an empty path.
ByteBuilder& emptyReference(ByteBuilder& bytes, std::int32_t edge, double x, double y)
{
    return bytes.i32(edge).i32(0).f64(x).f64(y);
}

// A marked line that offers itself to angular dimensions, or reports failure.
class ArmLine : public Line
{
public:
    ArmLine(const pvector& segment, managedDocument& document, bool valid = true) : Line(segment), mValid(valid)
    {
        setManager(document);
    }
    pvector dimensionArcPVector(sPtr&, bool& valid) override
    {
        valid = mValid;
        return getObjectPVector();
    }

private:
    bool mValid;
};

TEST_F(dimenArcTest, GapsMeasureHowFarTheMarkedSegmentsLieBeyondTheArc)
{
    struct Case
    {
        double from, to, gap;
    };
    const cirArc arcAt10(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false);
    for (const Case c : {Case{12.0, 20.0, 2.0}, Case{20.0, 12.0, 2.0}, Case{2.0, 8.0, -2.0}, Case{5.0, 15.0, 0.0}}) {
        ArmLine along(pvector(location(c.from, 0.0), location(c.to, 0.0)), document);
        ArmLine up(pvector(location(0.0, c.from), location(0.0, c.to)), document);
        sPtr marks[2];
        marks[0].setMarkedObject(&along);
        marks[1].setMarkedObject(&up);
        const dimenArc arc(marks, arcAt10, nullptr);
        EXPECT_NEAR(arc.getGap(0), c.gap, 1e-9) << c.from << " to " << c.to;
        EXPECT_NEAR(arc.getGap(1), c.gap, 1e-9) << c.from << " to " << c.to;
    }
}

TEST_F(dimenArcTest, AFailingMarkStopsTheGapsAndKeepsTheLaterOnes)
{
    ArmLine along(pvector(location(12.0, 0.0), location(20.0, 0.0)), document);
    ArmLine failing(pvector(location(0.0, 12.0), location(0.0, 20.0)), document, false);
    sPtr marks[2];
    marks[0].setMarkedObject(&failing);
    marks[1].setMarkedObject(&along);
    dimenArc arc(marks, cirArc(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false), nullptr);
    arc.setGap(1, 7.0);
    EXPECT_FALSE(arc.setupD());
    EXPECT_EQ(arc.getGap(1), 7.0);
}

TEST_F(dimenArcTest, ExtensionLinesStartInsideTheArcOnlyForGapsBeyondAnInch)
{
    dimenArc measured(noMarks, cirArc(location(0.0, 0.0), 100.0 * sm_in, 0.0, std::numbers::pi / 2.0, false), nullptr);
    const double reach = 5.0 * sm_in;
    struct Case
    {
        double gap, offset;
    };
    for (const Case c : {Case{2.0 * sm_in, -reach}, Case{0.5 * sm_in, 0.0}, Case{0.0, 0.0}, Case{-2.0 * sm_in, reach}}) {
        measured.setGap(0, c.gap);
        EXPECT_DOUBLE_EQ(measured.getExtensionOffset(0), c.offset) << c.gap;
    }
    dimenArc small(noMarks, cirArc(location(0.0, 0.0), 1.0, 0.0, std::numbers::pi / 2.0, false), nullptr);
    small.setGap(1, 2.0 * sm_in);
    EXPECT_NEAR(small.getExtensionOffset(1), -small.getObjectPVector().vec.getVectorLength(), 1e-12)
        << "a short arc limits the offset to its own line";
}

TEST_F(dimenArcTest, ParallelArmsLeaveAnArcOfRadiusZeroAtTheFirstPick)
{
    const location ends[2]{location(3.0, 1.0), location(8.0, 5.0)};
    const pvector arms[2]{pvector(location(0.0, 0.0), location(20.0, 0.0)),
                          pvector(location(0.0, 5.0), location(20.0, 5.0))};
    const dimenArc arc(noMarks, ends, arms, &plan);
    EXPECT_EQ(arc.getArc().radius, 0.0);
    EXPECT_NEAR(arc.getArc().center.DistToLoc(ends[0]), 0.0, 1e-12);
}

// An arc of radius 10 about the origin from +x to +y, marking two lines.
dimenArc* quarterMarking(lobject& first, lobject& second)
{
    sPtr marks[2];
    marks[0].setMarkedObject(&first);
    marks[1].setMarkedObject(&second);
    return new dimenArc(marks, cirArc(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false), nullptr);
}

TEST_F(dimenArcTest, RefittingMovesTheArcToTheCrossingOfItsMarks)
{
    ArmLine along(pvector(location(0.0, 5.0), location(30.0, 5.0)), document);
    ArmLine up(pvector(location(5.0, 0.0), location(5.0, 30.0)), document);
    std::unique_ptr<dimenArc> arc(quarterMarking(along, up));
    EXPECT_TRUE(arc->fitToMarks(&plan, false, false, &along));
    EXPECT_NEAR(arc->getCenter().DistToLoc(location(5.0, 5.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc->getArcRadius(), 10.0, 1e-9);
    EXPECT_NEAR(arc->getLoc(0).DistToLoc(location(15.0, 5.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc->getLoc(1).DistToLoc(location(5.0, 15.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc->getGap(0), 0.0, 1e-9);

    // A removed cause refits nothing and answers whether the arc itself was removed.
    EXPECT_FALSE(arc->fitToMarks(&plan, true, false, &along));
    EXPECT_TRUE(arc->fitToMarks(&plan, true, false, arc.get()));
}

TEST_F(dimenArcTest, UpdatingThePlanRefitsOrDeletesTheArcsThatMarkTheObject)
{
    ArmLine along(pvector(location(0.0, 0.0), location(30.0, 0.0)), document);
    ArmLine up(pvector(location(0.0, 0.0), location(0.0, 30.0)), document);
    ArmLine other(pvector(location(0.0, 0.0), location(0.0, -30.0)), document);
    dimenArc* const overUp = quarterMarking(along, up);
    dimenArc* const unrelated = quarterMarking(other, up);
    plan.addAngularDimensionList(overUp);
    plan.addAngularDimensionList(unrelated);

    up.setPvector(pvector(location(0.0, 3.0), location(30.0, 3.0))); // now parallel to `along`
    const std::vector<lobject*> skip{unrelated};
    EXPECT_EQ(dimenArc::updateDimenArc(&up, &plan, 0, &skip), 0);
    EXPECT_EQ(plan.angularDimensions.size(), 1u) << "the arc over parallel marks is deleted, the skipped one kept";
    EXPECT_EQ(plan.angularDimensions.front(), unrelated);

    EXPECT_EQ(dimenArc::updateDimenArc(&other, &plan, 1, nullptr), 0);
    EXPECT_TRUE(plan.angularDimensions.empty()) << "a removed marked object takes its arcs along";
    EXPECT_EQ(dimenArc::updateDimenArc(&other, nullptr, 1, nullptr), 0);
}

TEST_F(dimenArcTest, OldFilesPlaceEachMarkAtItsArcEnd)
{
    dimenArc arc(noMarks, cirArc(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false), nullptr);
    arc.hookUpMarkedObjects(dimenArc::kLastVersionWithNumberedMarks + 1);
    EXPECT_EQ(arc.getMark(0).getLocation(), location(0.0, 0.0)) << "newer files need nothing";
    arc.hookUpMarkedObjects(dimenArc::kLastVersionWithNumberedMarks);
    EXPECT_NEAR(arc.getMark(0).getLocation().DistToLoc(arc.getLoc(0)), 0.0, 1e-12);
    EXPECT_NEAR(arc.getMark(1).getLocation().DistToLoc(arc.getLoc(1)), 0.0, 1e-12);
}

TEST_F(dimenArcTest, TheAngleIsTheArcLengthOverTheRadiusInDegrees)
{
    const cirArc quarter(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false);
    const dimenArc arc(noMarks, quarter, nullptr);
    EXPECT_NEAR(quarter.getArc().calcArcLength(), 15.7079632679, 1e-9);
    EXPECT_NEAR(arc.getDimensionAngle(), 90.0, 1e-9);
}

TEST_F(dimenArcTest, ArmsMeetingAtARightAngleGiveTheMeanRadius)
{
    const location ends[2]{location(10.0, 0.0), location(0.0, 12.0)};
    const pvector arms[2]{pvector(location(0.0, 0.0), location(20.0, 0.0)),
                          pvector(location(0.0, 0.0), location(0.0, 20.0))};
    defaults.current->layer = LayerID(-7);
    const dimenArc arc(noMarks, ends, arms, &plan);
    EXPECT_DOUBLE_EQ(arc.getArc().radius, 11.0);
    EXPECT_NEAR(arc.getArc().center.DistToLoc(location(0.0, 0.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc.getLoc(0).DistToLoc(location(11.0, 0.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc.getLoc(1).DistToLoc(location(0.0, 11.0)), 0.0, 1e-9);
    EXPECT_NEAR(arc.getDimensionAngle(), 90.0, 1e-9);
    EXPECT_EQ(arc.getLayerIndex(), LayerID(-7));
    EXPECT_EQ(arc.getBasePlanPtr(), &plan);
    EXPECT_TRUE(arc.getArrowBothEnds());

    document.hasInfo = false;
    EXPECT_THROW(dimenArc(noMarks, ends, arms, &plan), ArtException);
}

TEST_F(dimenArcTest, ACopyHasNoPlanAndLeavesThePlanListAlone)
{
    dimenArc placed;
    plan.addAngularDimensionList(&placed);
    ASSERT_EQ(placed.getBasePlanPtr(), &plan);
    {
        const dimenArc copy(placed);
        EXPECT_EQ(copy.getBasePlanPtr(), nullptr);
    }
    EXPECT_EQ(plan.angularDimensions.size(), 1u);
    dimenArc assigned;
    assigned = placed;
    EXPECT_EQ(assigned.getBasePlanPtr(), &plan) << "assignment copies the plan";
    assigned.setBasePlanPtr(nullptr);
}

TEST_F(dimenArcTest, DestroyingAPlacedArcTakesItOutOfThePlanList)
{
    struct PlaceableArc : dimenArc
    {
        using dimenArc::placeInPlanImpl;
    };
    auto arc = std::make_unique<PlaceableArc>();
    arc->placeInPlanImpl(plan, dimension_test_support::untouchedArgument<AssociatedData>(), nullptr);
    EXPECT_EQ(plan.angularDimensions.size(), 1u);
    EXPECT_TRUE(arc->isManaged());
    arc.reset();
    EXPECT_TRUE(plan.angularDimensions.empty());
}

TEST_F(dimenArcTest, ArrowsStoreTheSentinelsAndFollowTheDefaults)
{
    const cirArc quarter(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi / 2.0, false);
    dimenArc arc(noMarks, quarter, &plan);
    EXPECT_EQ(arc.getArrowSize(&plan), 80);
    arc.setArrowSize(&plan, 50);
    EXPECT_EQ(arc.getArrowSize(&plan), 50);
    arc.setArrowSize(&plan, 80);
    EXPECT_EQ(arc.Line::getArrowSize(&plan), dimenArc::kArrowSizeFollowsDefaults);
    defaults.current->arrowSize = 90;
    EXPECT_EQ(arc.getArrowSize(&plan), 90);

    arc.setArrowType(&plan, 3);
    EXPECT_EQ(arc.Line::getArrowType(&plan), dimenArc::kArrowTypeFollowsDefaults);
    arc.setArrowType(&plan, 5);
    EXPECT_EQ(arc.getArrowType(&plan), 5);

    arc.setArrowFillColor(&plan, ColorInfo(RGBColor(10, 20, 30), false));
    EXPECT_TRUE(arc.Line::getArrowFillColor(&plan).isDefaultColor());
    defaults.current->arrowFillColor = ColorInfo(RGBColor(1, 2, 3), false);
    EXPECT_EQ(arc.getArrowFillColor(&plan).getColorRGB(), RGBColor(1, 2, 3));

    EXPECT_THROW(arc.getArrowTypeDefault(nullptr), ArtException);
}

TEST_F(dimenArcTest, TheNumberHeightIsTheOwnOrTheDefaults)
{
    dimenArc arc;
    EXPECT_THROW(arc.getNumberHeight(), ArtException) << "no plan";
    plan.addAngularDimensionList(&arc);
    EXPECT_EQ(arc.getNumberHeight(), 9.0);
    arc.setOwnNumberHeight(4.5);
    EXPECT_EQ(arc.getNumberHeight(), 4.5);
    arc.setBasePlanPtr(nullptr);
    plan.angularDimensions.clear();
}

TEST_F(dimenArcTest, WritesTheMarksGapsHeightAndStyleAfterTheArc)
{
    dimenArc arc;
    arc.getMark(0).setEdgeIndex(2);
    arc.getMark(1).setLocation(location(1.0, 2.0));
    arc.setGap(0, -1.5);
    arc.setGap(1, 0.25);
    arc.setOwnNumberHeight(6.0);
    arc.setAngleNumberStyle(3);
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    arc.writeDimensionFields(out);
    ByteBuilder expected;
    emptyReference(expected, 2, 0.0, 0.0);
    emptyReference(expected, -1, 1.0, 2.0);
    expected.f64(-1.5).f64(0.25).u8(1).f64(6.0).i32(3);
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), expected.bytes());

    arc.setOwnNumberHeight(std::nullopt);
    data.clear();
    Dyn_BuffIOStream again(data, currentStreamVersion, baseIOStream::out);
    arc.writeDimensionFields(again);
    EXPECT_EQ(data.size(), expected.bytes().size() - 8) << "no height after a zero presence byte";
}

TEST_F(dimenArcTest, OldRecordsNarrowTheGapsHeightAndStyle)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> tail; // after the two references
        std::optional<double> height;
        std::int32_t style;
    };
    const Case cases[] = {
        {1700, ByteBuilder().f64(1.0).f64(2.0).u8(1).f64(7.0).i32(4).bytes(), 7.0, 4},
        {1500, ByteBuilder().f64(1.0).f64(2.0).i16(96).u8(4).bytes(), 96 * sm_frac, 4},
        {1200, ByteBuilder().f64(1.0).f64(2.0).i16(32766).bytes(), std::nullopt, 0},
        {899, ByteBuilder().f32(1.0F).f32(2.0F).i16(32766).i16(0).bytes(), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Old references: numbers and block data only (four int32 values from 439, an int16 tag from 900).
        ByteBuilder bytes;
        for (int end = 0; end < 2; ++end) {
            if (c.version >= sPtr::kFirstVersionWithPath) {
                emptyReference(bytes, end, 0.0, 0.0);
                continue;
            }
            if (c.version < 900)
                bytes.u8(0);
            else
                bytes.i16(0);
            bytes.i32(0).i16(6).i32(end).i32(-1).i32(0).i32(0).i32(0).i32(0);
        }
        bytes.raw(c.tail);
        std::vector<unsigned char> data(bytes.bytes().begin(), bytes.bytes().end());
        Dyn_BuffIOStream in(data, c.version, baseIOStream::in);
        dimenArc arc;
        arc.setAngleNumberStyle(0);
        arc.readDimensionFields(in);
        EXPECT_EQ(in.getPosition(), data.size());
        EXPECT_EQ(arc.getGap(0), 1.0);
        EXPECT_EQ(arc.getGap(1), 2.0);
        EXPECT_EQ(arc.getOwnNumberHeight(), c.height);
        EXPECT_EQ(arc.getAngleNumberStyle(), c.style);
        EXPECT_EQ(c.version >= sPtr::kFirstVersionWithPath ? arc.getMark(1).getEdgeIndex()
                                                           : arc.getMark(1).getLegacyIndex(),
                  1);
    }
}

TEST_F(dimenArcTest, AWholeRecordReadsBackAtTheCurrentVersion)
{
    const cirArc quarter(location(3.0, 4.0), 10.0, 0.0, std::numbers::pi / 2.0, false);
    dimenArc arc;
    arc.setArc(quarter.getArc());
    arc.setGap(1, 2.5);
    arc.setAngleNumberStyle(2);
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    out.setManagedDocumentPtr(&document, false);
    arc.write(out);
    Dyn_BuffIOStream in(data, currentStreamVersion, baseIOStream::in);
    in.setManagedDocumentPtr(&document, false);
    dimenArc read;
    read.read(in);
    EXPECT_EQ(in.getPosition(), data.size());
    EXPECT_EQ(read.getArc().radius, 10.0);
    EXPECT_EQ(read.getGap(1), 2.5);
    EXPECT_EQ(read.getAngleNumberStyle(), 2);
}

// A dimension arc of version 226 that draws arrows: the CAD part (arrow flag in the packed byte), the line
// part whose joist values held the arrow colour index, type and size, the arc, its marks, gaps and height.
std::vector<unsigned char> arrowArcRecord226()
{
    constexpr int version = 226;
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 1, 1, 0, 0, 0x02, 0}));
    bytes.i32(0).i16(0).u8(0);          // owner pointer, fillet size, skipped byte
    bytes.i16(0x0305).i16(60);          // arrow type 3, colour index 5; arrow size 60
    bytes.u32(0).f64(3.0).f64(4.0);     // centre, behind its old header
    bytes.f64(10.0).f64(0.0).f64(std::numbers::pi / 2.0).i16(1).u16(0);
    for (std::int16_t end = 0; end < 2; ++end)
        bytes.u8(0).i16(0).i16(6).i16(end).i16(end).i16(-1).i16(0).i16(0).i16(0);
    bytes.f32(1.0F).f32(2.0F).i16(32766).u16(0);
    return {bytes.bytes().begin(), bytes.bytes().end()};
}

// The arrow settings that an old arc brings along are written as a record of their own type inside the
// arc's record: its reader reads them back whole, and a factory that does not know their type stops the read
// with an error instead of taking their bytes for the arc's fields.
TEST_F(dimenArcTest, AnOldArcWithArrowsReadsBackWholeAfterWriting)
{
    std::vector<unsigned char> data = arrowArcRecord226();
    Dyn_BuffIOStream in(data, 226, baseIOStream::in);
    in.setManagedDocumentPtr(&document, false);
    dimenArc read;
    read.read(in);
    ASSERT_EQ(in.getPosition(), data.size());
    ASSERT_TRUE(read.hasArrowData());
    EXPECT_EQ(read.getArrowData().getArrowSize(), 60);
    EXPECT_EQ(read.getArrowData().getArrowType(), 3);
    std::vector<unsigned char> written = record_mutation::writtenRecord(read, &document);

    InfoDocument otherDocument;
    auto readBack = [&](dimenArc& arc) {
        Dyn_BuffIOStream again(written, currentStreamVersion, baseIOStream::in);
        again.setManagedDocumentPtr(&otherDocument, false);
        arc.read(again);
        return again.getPosition();
    };
    {
        dimension_stream_test_support::DimensionFactory withoutArrows;
        dimenArc arc;
        EXPECT_THROW(readBack(arc), baseIOStream::exception);
    }
    dimension_stream_test_support::ArrowDimensionFactory withArrows;
    dimenArc arc;
    EXPECT_EQ(readBack(arc), written.size());
    ASSERT_TRUE(arc.hasArrowData());
    EXPECT_EQ(arc.getArrowData().getArrowSize(), 60);
    EXPECT_EQ(arc.getArrowData().getArrowType(), 3);
    EXPECT_EQ(arc.getGap(1), 2.0);
    EXPECT_EQ(arc.getMark(1).getEdgeIndex(), 1);
}

} // namespace
