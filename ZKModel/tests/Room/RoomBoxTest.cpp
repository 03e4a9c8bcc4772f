#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Room/RoomTypeTable.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace room_box_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using material_test_support::reported;
using model_test_support::ShownMessages;
using room_test_support::FloorDocument;
using room_test_support::FloorPlan;

// ---- Room types

TEST(RoomTypeTableTest, NamesComeFromTheListOfTypesAndTheUnspecifiedText)
{
    const std::vector<std::pair<std::int16_t, std::string>> cases{
        {0, "Living Area"}, {1, "Unknown"},    {4, "Deck"},       {11, "Kitchen"},      {12, "Nook"},
        {15, "Master Bdrm"}, {24, "Laundry"},  {29, "Other"},     {31, "Unknown"},      {32, "Stairs"},
        {33, "Stairwell"},  {255, "Unspecified"}, {34, ""},       {200, ""},            {-1, ""},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(getRoomTypeName(type), name) << "type " << type;
}

TEST(RoomTypeTableTest, UnusedCodesBecomeUnknown)
{
    const std::vector<std::pair<std::int16_t, RoomType>> cases{
        {0, kLivingArea}, {1, kUnknownRoom},  {2, kCourt},        {5, kUnknownRoom},   {6, kBalcony},
        {29, kOtherRoom}, {30, kUnknownRoom}, {31, kUnknownRoom}, {32, kStairs},       {33, kStairwell},
        {34, kUnknownRoom}, {200, kInternalRoomA}, {201, kInternalRoomB}, {202, kUnknownRoom},
        {255, kUnspecifiedRoom}, {-3, kUnknownRoom},
    };
    for (const auto& [value, type] : cases)
        EXPECT_EQ(shortToRoomType(value), type) << "value " << value;
}

// ---- Construction and streams

class UnitsTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { Units::changeUnits(GetParam()); }
    void TearDown() override { Units::changeUnits(false); }
};

struct StandardSize
{
    std::int16_t type;
    std::uint16_t fill;
    double verticalFeet;
    double verticalInches;
    double horizontalFeet;
    double horizontalInches;
};

class CreateBoxTest : public UnitsTest
{
};

TEST_P(CreateBoxTest, StandardSizesAreCentredOnTheOriginWithFourInchesForTheWalls)
{
    const std::vector<StandardSize> cases{
        {603, 4, 7, 0, 10, 0},  {604, 5, 16, 0, 10, 0}, {608, 4, 12, 0, 16, 0}, {613, 4, 9, 0, 5, 0},
        {616, 4, 12, 0, 12, 0}, {620, 4, 10, 0, 0, 40}, {621, 5, 6, 0, 1.5, 0}, {626, 4, 22, 0, 22, 0},
        {632, 5, 14.142857142857142, 0, 0, 40},          {633, 5, 14.142857142857142, 0, 0, 40},
    };
    FloorDocument floors;
    for (const StandardSize& size : cases) {
        roomBox* const box = roomBox::createBox(floors.floor(1), size.type);
        ASSERT_NE(box, nullptr) << size.type;
        const double vertical = size.verticalFeet * sm_foot + (size.verticalInches + 4) * sm_in;
        const double horizontal = size.horizontalFeet * sm_foot + (size.horizontalInches + 4) * sm_in;
        EXPECT_NEAR(box->getLength(), vertical, 1e-9) << size.type;
        EXPECT_NEAR(box->getWidth(), horizontal, 1e-9) << size.type;
        EXPECT_NEAR(box->getCenter().pGetx(), 0.0, 1e-9) << size.type;
        EXPECT_NEAR(box->getCenter().pGety(), 0.0, 1e-9) << size.type;
        EXPECT_NEAR(box->getObjectPVector().vec.vGety(), 1.0, 1e-12) << size.type;
        EXPECT_EQ(box->getBoxType(), size.type);
        EXPECT_EQ(box->getFillType(), size.fill);
        EXPECT_EQ(box->getPatternSpacing(), 6 * sm_inch);
        EXPECT_EQ(box->getRawLineWeight(), 2);
        EXPECT_DOUBLE_EQ(box->getCornerRadius(), 9 * sm_in);
        EXPECT_DOUBLE_EQ(box->getLastWidth(), horizontal);
        EXPECT_EQ(box->getPicture(), floors.floor(1).getPicture());
    }
    EXPECT_EQ(floors.floor(1).roomBoxes().size(), cases.size());
}

TEST_P(CreateBoxTest, ATypeWithoutAStandardSizeIsReportedAndMakesNoBox)
{
    FloorDocument floors;
    ShownMessages shown;
    for (std::int16_t type : {605, 629, 16, 0}) {
        EXPECT_EQ(roomBox::createBox(floors.floor(1), type), nullptr) << type;
    }
    EXPECT_EQ(reported(shown), (std::vector<std::string>(4, "314008887")));
    EXPECT_TRUE(floors.floor(1).roomBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(ImperialAndMetric, CreateBoxTest, ::testing::Values(false, true));

TEST(RoomBoxStreamTest, TheRecordIsTheBoxBodyThenTypeAndLastSizes)
{
    FloorDocument floors;
    roomBox* const box = roomBox::newRoomBox(pvector(location(10, 20), vector(0, 1, 100)), 50,
                                             *floors.floor(1).getPicture(), 615, 4, 13);
    const Bytes record = written([&](baseIOStream& stream) { box->write(stream); });

    const FillObject& fill = box->getFillObject();
    testsupport::ByteBuilder body;
    body.f64(35).f64(20).f64(0).f64(1).f64(100); // the centre line: start, unit vector, length
    body.f64(50).f64(9).u8(0x10);
    body.i16(fill.getSpacing()).i16(fill.getAngle()).u16(fill.getStyle());
    body.raw(written([&](baseIOStream& stream) { fill.getStoredColor().write(stream); }));
    body.u8(fill.getFlags()).i16(fill.getWeight());
    body.i16(615).f64(50).f64(0);
    const Bytes expected = body.bytes();

    ASSERT_GT(record.size(), expected.size());
    EXPECT_EQ(Bytes(record.end() - static_cast<long>(expected.size()), record.end()), expected);
    EXPECT_EQ(fill.getSpacing(), 96);
    EXPECT_EQ(fill.getStyle(), 4);
}

TEST(RoomBoxStreamTest, ReadingTakesTheStoredGeometryTypeAndLastSizes)
{
    roomBox plain;
    const Bytes plainRecord = written([&](baseIOStream& stream) { plain.write(stream); });
    const Bytes plainBody = written([&](baseIOStream& stream) {
        plain.getObjectPVector().write(stream);
        stream << plain.getWidth() << plain.getCornerRadius() << plain.getBoxFlags();
        plain.getFillObject().write(stream);
        stream << plain.getBoxType() << plain.getLastWidth() << plain.getLastLength();
    });
    const Bytes commonFields(plainRecord.begin(), plainRecord.end() - static_cast<long>(plainBody.size()));

    testsupport::ByteBuilder bytes;
    bytes.raw(commonFields);
    bytes.f64(1).f64(2).f64(1).f64(0).f64(144).f64(120).f64(3).u8(0x13);
    bytes.raw(written([&](baseIOStream& stream) { FillObject().write(stream); }));
    bytes.i16(626).f64(120).f64(144);
    Reader reader(bytes.bytes());
    roomBox box;
    box.read(reader.stream);

    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(box.getObjectPVector(), pvector(location(1, 2), vector(1, 0, 144)));
    EXPECT_EQ(box.getWidth(), 120);
    EXPECT_EQ(box.getCornerRadius(), 3);
    EXPECT_EQ(box.getBoxFlags(), 0x13);
    EXPECT_EQ(box.getBoxType(), 626);
    EXPECT_EQ(box.getLastWidth(), 120);
    EXPECT_EQ(box.getLastLength(), 144);
}

TEST(RoomBoxStreamTest, ARecordFileBoxIsReadFromItsRecord)
{
    FloorDocument floors;
    roomBox* const stored = roomBox::newRoomBox(pvector(location(0, 0), vector(0, 1, 88)), 124,
                                                *floors.floor(1).getPicture(), 603, 4, 12);
    const Bytes body = written([&](baseIOStream& stream) { stored->write(stream); });
    material_test_support::RecordFile file(material_test_support::record(roomBox::kTypeCode, body),
                                           currentStreamVersion);
    file.next();
    const std::unique_ptr<roomBox> box(roomBox::readRoomBox(file.io));
    EXPECT_EQ(box->getBoxType(), 603);
    EXPECT_EQ(box->getObjectPVector(), stored->getObjectPVector());
    EXPECT_EQ(box->getWidth(), 124);
    EXPECT_EQ(box->getLastWidth(), 124);
}

TEST(RoomBoxTest, ADefaultBoxIsOfTypeSixTwentyNineOnLayerEighteen)
{
    roomBox box;
    EXPECT_EQ(box.which(), 246);
    EXPECT_EQ(box.getBoxType(), 629);
    EXPECT_EQ(box.getDefaultLayerIndex(), LayerID(18));
    EXPECT_EQ(box.getObjectName(), "Room Box");
    EXPECT_EQ(box.getLastWidth(), 0);
    std::unique_ptr<lobject> copy(box.makeCopy());
    EXPECT_EQ(dynamic_cast<roomBox*>(copy.get())->getBoxType(), 629);
}

TEST(RoomBoxTest, NothingIsEditableInViewerMode)
{
    roomBox box;
    EXPECT_TRUE(box.canEdit());
    ApplicationStates::setViewerMode(true);
    EXPECT_FALSE(box.canEdit());
    ApplicationStates::setViewerMode(false);
}

TEST(RoomBoxTest, TheFillIsEditedThroughTheBoxUnlessItIsInsulation)
{
    roomBox box;
    lobject& asObject = box;
    FillInterface* fill = asObject.getFillInterface();
    ASSERT_EQ(static_cast<FillInterface*>(&box), fill);
    FillObject hatch;
    hatch.setStyle(4);
    fill->setFillObject(hatch);
    EXPECT_EQ(4, box.getFillType());

    box.setBoxFlag(BoxInterface::insulationBox, true);
    EXPECT_EQ(nullptr, asObject.getFillInterface()) << "even with a fill type";
}

TEST(RoomBoxTest, TheCursorSnapsOnlyToAnglesAndTheGrid)
{
    roomBox box;
    SnapAlgorithmList algorithms;
    algorithms.push_back(new GenericSnapAlgorithm(kEndPointSnap));
    box.adjustSnapAlgorithms(algorithms);
    ASSERT_EQ(algorithms.size(), 2u);
    EXPECT_EQ(algorithms[0].getSnapFilter(), kAngleSnap);
    EXPECT_EQ(algorithms[1].getSnapFilter(), kGridSnap);
}

TEST(RoomBoxTest, APointInsideIsScoredByItsDistanceToTheCentre)
{
    roomBox box;
    box.setAxis(pvector(location(0, 0), vector(0, 1, 100)));
    box.setWidth(60);
    const std::vector<std::pair<location, double>> cases{
        {location(0, 50), 0.0},
        {location(10, 50), 0.2},
        {location(-29, 10), 0.02 * location(-29, 10).DistToLoc(location(0, 50))},
        {location(31, 50), 32766}, {location(0, 101), 32766}, {location(0, -1), 32766},
    };
    for (const auto& [at, distance] : cases) {
        FindInfoParameters search(1.0);
        search.mLocation = at;
        FindInfoResult result(&box);
        box.findObject(search, result);
        EXPECT_NEAR(result.mDistance, distance, 1e-9) << at.pGetx() << ", " << at.pGety();
        EXPECT_EQ(result.mObject, nullptr);
    }
}

// ---- Snapping and drawing order

class RoomBoxSnapTest : public ::testing::Test
{
protected:
    // A box of the type with its lower left corner at (x, y), w wide and h high.
    roomBox* place(double x, double y, double w, double h, std::int16_t type = 616, std::int16_t floor = 1)
    {
        return roomBox::newRoomBox(pvector(location(x, y), vector(0, 1, h)), w, *floors.floor(floor).getPicture(),
                                   type, 4, 13);
    }
    static location lowerLeft(const roomBox& box) { return box.getCornerLocs()[0]; }

    FloorDocument floors;
};

TEST_F(RoomBoxSnapTest, AGapOfAFootOrLessClosesAndALargerOneStays)
{
    const std::vector<std::pair<double, bool>> cases{{12.0, true}, {6.0, true}, {0.5, true}, {12.0625, false},
                                                     {-6.0, true}, {20.0, false}};
    for (const auto& [gap, closes] : cases) {
        FloorDocument fresh;
        roomBox* const fixed =
            roomBox::newRoomBox(pvector(location(0, 0), vector(0, 1, 148)), 148, *fresh.floor(1).getPicture(), 616, 4,
                                13);
        roomBox* const moved = roomBox::newRoomBox(pvector(location(148 + gap, 0), vector(0, 1, 148)), 148,
                                                   *fresh.floor(1).getPicture(), 616, 4, 13);
        moved->updateObject(0);
        EXPECT_NEAR(lowerLeft(*moved).pGetx(), closes ? 148.0 : 148.0 + gap, 1e-9) << "gap " << gap;
        EXPECT_NEAR(lowerLeft(*moved).pGety(), 0.0, 1e-9) << "gap " << gap;
        EXPECT_NEAR(lowerLeft(*fixed).pGetx(), 0.0, 1e-9);
    }
}

TEST_F(RoomBoxSnapTest, RoomPolylinesAreSnappedToAndOtherPolylinesAreNot)
{
    for (std::uint8_t kind : {17, 16}) {
        FloorDocument fresh;
        auto* const room = new polyLineS2(*polyline_test_support::square(0, 0, 148), false);
        room->setPolyType(kind);
        fresh.floor(1).getPicture()->addA(room, -1, true);
        roomBox* const moved = roomBox::newRoomBox(pvector(location(158, 0), vector(0, 1, 148)), 148,
                                                   *fresh.floor(1).getPicture(), 616, 4, 13);
        moved->updateObject(0);
        EXPECT_NEAR(lowerLeft(*moved).pGetx(), kind == 17 ? 148.0 : 158.0, 1e-9) << int(kind);
    }
}

TEST_F(RoomBoxSnapTest, ABoxSnappedOnOneAxisSlidesUntilTheCornersMeet)
{
    const std::vector<std::pair<double, double>> cases{{8.0, 0.0}, {-11.0, 0.0}, {13.0, 13.0}, {-30.0, -30.0}};
    for (const auto& [offset, finalY] : cases) {
        FloorDocument fresh;
        roomBox::newRoomBox(pvector(location(0, 0), vector(0, 1, 148)), 148, *fresh.floor(1).getPicture(), 616, 4, 13);
        roomBox* const moved = roomBox::newRoomBox(pvector(location(154, offset), vector(0, 1, 148)), 148,
                                                   *fresh.floor(1).getPicture(), 616, 4, 13);
        moved->updateObject(0);
        EXPECT_NEAR(lowerLeft(*moved).pGetx(), 148.0, 1e-9) << "offset " << offset;
        EXPECT_NEAR(lowerLeft(*moved).pGety(), finalY, 1e-9) << "offset " << offset;
    }
}

TEST_F(RoomBoxSnapTest, OnlyAResizedBoxResortsTheBoxesOfTheFloor)
{
    roomBox* const hall = place(0, 0, 44, 124, 620);
    roomBox* const bedroom = place(1000, 0, 148, 148, 616);
    roomBox* const stairs = place(2000, 0, 44, 173, 632);
    roomBox* const living = place(3000, 0, 196, 148, 608);
    bedroom->updateObject(0);
    EXPECT_EQ(floors.floor(1).roomBoxes(), (std::vector<roomBox*>{living, bedroom, hall, stairs}));
    for (roomBox* box : {hall, stairs, living})
        box->updateObject(0);
    EXPECT_EQ(floors.floor(1).roomBoxes(), (std::vector<roomBox*>{living, bedroom, hall, stairs}));

    roomBox* const garage = place(4000, 0, 268, 268, 626);
    living->move2D(vector(0, 1, 500));
    living->updateObject(0);
    EXPECT_EQ(floors.floor(1).roomBoxes(), (std::vector<roomBox*>{living, bedroom, hall, stairs, garage}));

    garage->updateObject(0);
    EXPECT_EQ(floors.floor(1).roomBoxes(), (std::vector<roomBox*>{garage, living, bedroom, hall, stairs}));
}

TEST_F(RoomBoxSnapTest, PorchDeckAndGarageDoNotCountInThePlannedArea)
{
    place(0, 0, 196, 148, 608);
    place(1000, 0, 124, 88, 603);
    place(2000, 0, 124, 196, 604);
    roomBox* const garage = place(3000, 0, 268, 268, 626);
    garage->updateObject(0);
    ASSERT_FALSE(floors.statusTexts.empty());
    EXPECT_EQ(floors.statusTexts.back(), "201 sq ft");
}

TEST_F(RoomBoxSnapTest, MetricAreasAreShownInSquareMetres)
{
    Units::changeUnits(true);
    roomBox* const box = place(0, 0, 400, 308.5, 608);
    box->updateObject(0);
    Units::changeUnits(false);
    ASSERT_FALSE(floors.statusTexts.empty());
    EXPECT_EQ(floors.statusTexts.back(), "12.34 sq m");
}

TEST_F(RoomBoxSnapTest, StairsOnTheFirstFloorCarryTheStairwellAbove)
{
    roomBox* const stairs = place(0, 0, 44, 173, 632, 1);
    roomBox* const well = place(500, 500, 40, 100, 633, 2);
    stairs->move2D(vector(1, 0, 30));
    stairs->updateObject(0);
    EXPECT_EQ(well->getObjectPVector(), stairs->getObjectPVector());
    EXPECT_EQ(well->getWidth(), stairs->getWidth());

    const pvector wellBefore = well->getObjectPVector();
    roomBox* const upperStairs = place(900, 900, 44, 173, 632, 2);
    upperStairs->updateObject(0);
    EXPECT_EQ(well->getObjectPVector(), wellBefore);
}

TEST_F(RoomBoxSnapTest, ABoxOutsideAFloorPlanIsReported)
{
    FloorPlan detail(floors.document, -1);
    roomBox* const box =
        roomBox::newRoomBox(pvector(location(0, 0), vector(0, 1, 100)), 100, *detail.getPicture(), 632, 5, 10);
    ShownMessages shown;
    box->updateObject(0);
    EXPECT_EQ(reported(shown), std::vector<std::string>{"pln != NULL"});
}

// ---- Rounded corners

TEST(RoomBoxShapeTest, TheOutlineRoundsEachCornerByTheRadiusAtMostHalfTheShorterSide)
{
    // The axis runs up x = 0 from y = 0 to 100; the box reaches 30 to each side.
    struct Case
    {
        double radius;
        double effective;
    };
    for (const Case& c : {Case{0.0, 0.0}, Case{10.0, 10.0}, Case{45.0, 30.0}}) {
        roomBox box;
        box.setAxis(pvector(location(0, 0), vector(0, 1, 100)));
        box.setWidth(60);
        box.setCornerRadius(c.radius);
        const std::vector<location> outline = box.getRoundedOutline();
        const std::array<location, 4> corners = box.getCornerLocs();
        if (c.effective == 0.0) {
            EXPECT_EQ(outline, std::vector<location>(corners.begin(), corners.end()));
            continue;
        }
        ASSERT_EQ(outline.size(), 4u * (roomBox::kCornerFacets + 1)) << c.radius;
        for (const location& point : outline) {
            EXPECT_LE(std::fabs(point.pGetx()), 30.0 + 1e-9) << c.radius;
            EXPECT_GE(point.pGety(), -1e-9) << c.radius;
            EXPECT_LE(point.pGety(), 100.0 + 1e-9) << c.radius;
        }
        // Each arc runs from one side to the next, its middle point pulled in along the corner's diagonal.
        const double pulledIn = c.effective * (std::sqrt(2.0) - 1.0) / std::sqrt(2.0);
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const location& middle = outline[k * (roomBox::kCornerFacets + 1) + roomBox::kCornerFacets / 2];
            EXPECT_NEAR(std::fabs(middle.pGetx() - corners[k].pGetx()), pulledIn, 1e-9) << c.radius << " " << k;
            EXPECT_NEAR(std::fabs(middle.pGety() - corners[k].pGety()), pulledIn, 1e-9) << c.radius << " " << k;
        }
    }
}

} // namespace room_box_test
