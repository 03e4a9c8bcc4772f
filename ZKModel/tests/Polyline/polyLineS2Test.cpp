// Special polylines: construction and copies, the answers by kind, the material slot, the 3-D extent,
// architectural blocks, holes that find their container, the curved form and the stream record of every
// version.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "ZKModel/Utility/roomLine.h"
#include "tests/support/ByteBuilder.h"

namespace polyline_s2_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

const std::string kAssertionPrefix = "Assertion failed:  ";

class SpecialPolylineFactory : public polyline_test_support::PolylineFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        if (type == polyLine::kSpecialPolyLineType)
            return new polyLineS2;
        return PolylineFactory::createObject(type, document);
    }
};

std::unique_ptr<polyLineS2> specialOutline(const std::vector<location>& points, std::uint8_t kind = 0,
                                           bool close = true)
{
    auto p = std::make_unique<polyLineS2>();
    p->createFrom(points, false, close);
    p->closePoly(close);
    p->setPolyType(kind);
    return p;
}

std::unique_ptr<polyLineS2> specialSquare(double x, double y, double side, std::uint8_t kind = 0)
{
    return specialOutline({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}}, kind);
}

// Attaches hole (made counter-clockwise) at the end of the container's chain; the container owns it.
polyLineS2* addHole(polyLineS2& container, std::unique_ptr<polyLineS2> hole, double height)
{
    hole->setHeight(height);
    hole->makeCounterClockWise();
    polyLineS2* raw = hole.release();
    container.connectPoly(raw, 1);
    return raw;
}

std::vector<const polyLineS2*> specialHoles(const polyLine& container)
{
    std::vector<const polyLineS2*> chain;
    for (const polyLine* hole : polyline_test_support::holes(container))
        chain.push_back(dynamic_cast<const polyLineS2*>(hole));
    return chain;
}

TEST(polyLineS2Test, newObjectsStartAsStraightKindZeroPolylines)
{
    const polyLineS2 empty;
    EXPECT_TRUE(empty.isClosed());
    EXPECT_EQ(empty.getPolyType(), 0);
    EXPECT_EQ(empty.getMaterialIndex(), 0x8000);
    EXPECT_EQ(empty.getHeight(), 0.0);
    EXPECT_EQ(empty.getThickness(), 0.0);
    EXPECT_FALSE(empty.isSpline());
    EXPECT_EQ(empty.getSplinePtr(), nullptr);
    EXPECT_EQ(empty.which(), 49);
    EXPECT_EQ(empty.getObjectHelpIndex(), 6049);
    EXPECT_EQ(empty.getNumberOfMaterials(), 1u);

    Line line(pvector(location(0, 0), location(10, 0)));
    line.setRawLayerIndex(LayerID(7));
    line.setFlagA(CADObject::kShowLength, true);
    const polyLineS2 fromLine(line);
    EXPECT_FALSE(fromLine.isClosed());
    ASSERT_EQ(fromLine.numEdges(), 1);
    EXPECT_NE(fromLine.getEdgePtr(0), &line);
    EXPECT_EQ(fromLine.getEdgePtr(0)->getPvector(), line.getPvector());
    EXPECT_EQ(fromLine.getRawLayerIndex(), LayerID(7));
    EXPECT_TRUE(fromLine.getShowLength());
}

TEST(polyLineS2Test, answersByKind)
{
    const struct
    {
        std::uint8_t kind;
        short name;
        bool canBreak;
        bool has3D;
        bool pickCenterWithoutFill;
        long holeIntersectError;
        bool flagsContainer;
    } cases[] = {
        {0, 6036, true, false, false, 272004888, false},  {1, 6201, false, false, false, 272004888, true},
        {2, 6049, true, false, false, 272004888, true},   {3, 6203, false, false, false, 272004888, true},
        {4, 6204, false, false, false, 272004888, true},  {5, 6205, false, false, false, 272004888, true},
        {6, 6206, false, false, true, 272004887, true},   {7, 6207, false, false, true, 272004887, true},
        {8, 6208, false, false, true, 272004888, true},   {9, 6209, true, false, false, 272004888, true},
        {10, 6210, false, false, true, 272004888, true},  {11, 6049, true, false, false, 272004888, true},
        {12, 6212, false, false, true, 272004888, true},  {14, 6214, false, true, true, 272004888, false},
        {15, 6215, false, false, true, 272004888, true},  {16, 6216, false, false, false, 272004888, true},
        {17, 6049, false, false, true, 272004888, true},  {18, 6218, false, false, true, 272004888, true},
        {19, 6219, true, true, false, 272004888, true},   {20, 6049, true, false, false, 272004888, true},
        {21, 6049, false, false, false, 272004888, true}, {23, 6049, false, false, false, 272004888, true},
    };
    for (const auto& item : cases) {
        const auto p = specialSquare(0, 0, 10, item.kind);
        EXPECT_EQ(p->getObjectNameIndex(), item.name) << int(item.kind);
        EXPECT_EQ(p->canBreakPoly(), item.canBreak) << int(item.kind);
        EXPECT_EQ(p->has3D(), item.has3D) << int(item.kind);
        EXPECT_EQ(p->canPickCenter(), item.pickCenterWithoutFill) << int(item.kind);
        EXPECT_EQ(p->getHoleIntersectError(), item.holeIntersectError) << int(item.kind);
        EXPECT_EQ(p->shouldFlagContainerForInsideOut(), item.flagsContainer) << int(item.kind);
        EXPECT_EQ(p->isMaterialsListPolyline(), item.kind == 18) << int(item.kind);
        EXPECT_EQ(p->canAddToLibrary(), item.kind != 18) << int(item.kind);
        EXPECT_EQ(p->canRecordAlong(), item.kind == 0) << int(item.kind);
    }
}

TEST(polyLineS2Test, pickingTheCentreFollowsTheFillForGuttersButNeverForRoomAreas)
{
    const struct
    {
        std::uint8_t kind;
        std::uint16_t fill;
        bool picks;
    } cases[] = {{9, 0, false}, {9, 1, true}, {11, 1, true}, {16, 1, false}, {6, 0, true}};
    for (const auto& item : cases) {
        const auto p = specialSquare(0, 0, 10, item.kind);
        p->setFillType(item.fill);
        EXPECT_EQ(p->canPickCenter(), item.picks) << int(item.kind) << " fill " << item.fill;
    }
}

TEST(polyLineS2Test, defaultLayersOfSlabsAndKind17)
{
    const auto standard = specialSquare(0, 0, 10, 0);
    const struct
    {
        std::uint8_t kind;
        LayerID layer;
    } cases[] = {{3, LayerID(-49)}, {4, LayerID(-49)}, {17, LayerID(18)}, {0, standard->getDefaultLayerIndex()}};
    for (const auto& item : cases)
        EXPECT_EQ(specialSquare(0, 0, 10, item.kind)->getDefaultLayerIndex(), item.layer) << int(item.kind);
}

TEST(polyLineS2Test, theExtentRunsFromHeightMinusThicknessUpToHeight)
{
    const auto p = specialSquare(0, 0, 10);
    p->setHeight(10);
    p->setThickness(4);
    BoundingBox box;
    p->getBoundingBox(nullptr, box);
    EXPECT_EQ(box.getZmin(), 6.0);
    EXPECT_EQ(box.getZmax(), 10.0);
    EXPECT_EQ(box.getXmax(), 10.0);

    p->move3(Vector3(1, 2, 3));
    EXPECT_EQ(p->getHeight(), 13.0);
    EXPECT_EQ(p->getEdgePtr(0)->getLoc(STARTV), location(1, 2));
}

TEST(polyLineS2Test, theSingleMaterialSlot)
{
    const auto p = specialSquare(0, 0, 10);
    EXPECT_EQ(p->getMaterial(nullptr, 0, true, false), static_cast<std::int16_t>(0x8000));
    EXPECT_EQ(p->getMaterial(nullptr, 0, false, false), static_cast<std::int16_t>(0x8000));
    p->setMaterial(3, 12);
    EXPECT_EQ(p->getMaterialIndex(), 12);
    EXPECT_EQ(p->getMaterial(nullptr, 0, true, false), 12);
    std::set<std::int16_t> all;
    p->getAllMaterials(nullptr, all);
    EXPECT_EQ(all, std::set<std::int16_t>{12});
}

TEST(polyLineS2Test, copiesKeepTheSettingsAndOwnTheirSpline)
{
    const auto source = specialSquare(0, 0, 10, 3);
    source->setHeight(8);
    source->setThickness(2);
    source->setThicknessFollowsDefault(true);
    source->setIntParam1(5);
    source->setIntParam3(-7);
    source->setMaterial(0, 4);
    std::unique_ptr<CADObject> unused;
    ASSERT_EQ(source->makeSpline(unused), source.get());
    ASSERT_NE(source->getSplinePtr(), nullptr);

    const polyLineS2 full(*source, true, true);
    EXPECT_TRUE(full.isSpline());
    ASSERT_NE(full.getSplinePtr(), nullptr);
    EXPECT_NE(full.getSplinePtr(), source->getSplinePtr());
    EXPECT_EQ(full.getSplinePtr()->getBasePolyLine(), &full);
    EXPECT_EQ(full.numEdges(), 4);
    EXPECT_EQ(full.getPolyType(), 3);
    EXPECT_EQ(full.getHeight(), 8.0);
    EXPECT_EQ(full.getThickness(), 2.0);
    EXPECT_TRUE(full.getThicknessFollowsDefault());
    EXPECT_FALSE(full.getHeightFollowsDefault());
    EXPECT_EQ(full.getIntParam1(), 5);
    EXPECT_EQ(full.getIntParam3(), -7);
    EXPECT_EQ(full.getMaterialIndex(), 4);

    const polyLineS2 bare(*source, false, false);
    EXPECT_FALSE(bare.isSpline());
    EXPECT_EQ(bare.getSplinePtr(), nullptr);
    EXPECT_EQ(bare.numEdges(), 0);
    EXPECT_EQ(bare.getPolyType(), 3);

    polyLineS2 assigned;
    assigned = *source;
    EXPECT_TRUE(assigned.isSpline());
    EXPECT_NE(assigned.getSplinePtr(), source->getSplinePtr());
    assigned = bare;
    EXPECT_FALSE(assigned.isSpline());
    EXPECT_EQ(assigned.getSplinePtr(), nullptr);
}

TEST(polyLineS2Test, holesAreCopiedAsSpecialPolylinesInOrderButAHoleCopiesNone)
{
    const auto container = specialSquare(0, 0, 100, 3);
    addHole(*container, specialSquare(10, 10, 5, 3), 1.0);
    addHole(*container, specialSquare(30, 30, 5, 3), 2.0);

    const polyLineS2 copy(*container, true, true);
    const auto chain = specialHoles(copy);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->getHeight(), 1.0);
    EXPECT_EQ(chain[1]->getHeight(), 2.0);
    for (const polyLineS2* hole : chain)
        EXPECT_EQ(hole->getContainer(), &copy);

    const polyLineS2 fromPlain(static_cast<const polyLine&>(*container), true);
    EXPECT_EQ(specialHoles(fromPlain).size(), 2u);
    EXPECT_EQ(fromPlain.getPolyType(), 0);

    const polyLineS2 holeCopy(*chain[0], true, true);
    EXPECT_EQ(holeCopy.getContained(), nullptr);
}

TEST(polyLineS2Test, transferredSettingsMakeACountertopForgetItsValue)
{
    const auto source = specialSquare(0, 0, 10, 1);
    source->setIntParam1(25);
    source->setIntParam2(4);
    source->setHeight(36);
    source->setHeightFollowsDefault(true);
    source->closePoly(false);
    const auto target = specialSquare(0, 0, 20);
    target->transferInfo(source.get());
    EXPECT_EQ(target->getPolyType(), 1);
    EXPECT_EQ(target->getIntParam1(), -1);
    EXPECT_EQ(target->getIntParam2(), 4);
    EXPECT_EQ(target->getHeight(), 36.0);
    EXPECT_TRUE(target->getHeightFollowsDefault());
    EXPECT_FALSE(target->isClosed());

    const auto plain = polyline_test_support::square(0, 0, 5);
    target->transferInfo(plain.get()); // only special polylines hand their settings on
    EXPECT_EQ(target->getPolyType(), 1);
}

TEST(polyLineS2Test, anObjectPreparedForALibraryLeavesItsDocument)
{
    model_test_support::TestDocument document;
    const auto p = specialSquare(0, 0, 10);
    p->setManager(document);
    ASSERT_TRUE(p->isManaged());
    p->prepForLibrary();
    EXPECT_FALSE(p->isManaged());
    EXPECT_EQ(p->getPicture(), nullptr);
}

// ---- Stream

// The fields written after the polyline part.
struct SpecialFields
{
    double thickness = 0;
    bool thicknessFollows = false;
    std::int16_t flags = 0;
    std::int32_t params[3] = {0, 0, 0};
    std::uint16_t material = 0x8000;
    std::uint8_t kind = 0;
    std::int32_t heightFractions = 0;
    double height = 0;
    bool heightFollows = false;
    bool ownFill = false;
};

Bytes currentTail(const SpecialFields& f)
{
    ByteBuilder bytes;
    bytes.i32(0); // no material descriptions
    bytes.f64(f.thickness).u8(f.thicknessFollows ? 1 : 0).i16(f.flags);
    bytes.i32(f.params[0]).i32(f.params[1]).i32(f.params[2]).u16(f.material).u8(f.kind);
    bytes.i32(f.heightFractions).f64(f.height).u8(f.heightFollows ? 1 : 0).u8(f.ownFill ? 1 : 0);
    return bytes.bytes();
}

Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(polyLineS2Test, theSpecialFieldsFollowThePolylinePartByteForByte)
{
    SpecialPolylineFactory factory;
    const auto p = specialSquare(0, 0, 10, 4);
    p->setThickness(6.5);
    p->setThicknessFollowsDefault(true);
    p->setPolyFlags(0x0010);
    p->setIntParam1(-3);
    p->setIntParam2(40);
    p->setIntParam3(70000);
    p->setMaterial(0, 9);
    p->setHeight(96.25);
    p->setHeightFollowsDefault(true);
    p->setDefaultFlags(p->getDefaultFlags() | polyLineS2::kOwnFillFlag);

    const Bytes polylinePart = written([&](baseIOStream& s) { p->polyLine::write(s); });
    SpecialFields expected;
    expected.thickness = 6.5;
    expected.thicknessFollows = true;
    expected.flags = 0x0010;
    expected.params[0] = -3;
    expected.params[1] = 40;
    expected.params[2] = 70000;
    expected.material = 9;
    expected.kind = 4;
    expected.height = 96.25;
    expected.heightFollows = true;
    expected.ownFill = true;
    EXPECT_EQ(written([&](baseIOStream& s) { p->write(s); }), concat(polylinePart, currentTail(expected)));
}

TEST(polyLineS2Test, aSplineBitWithoutASplineIsNotWrittenAndIsReported)
{
    ReportRecorder reports;
    SpecialPolylineFactory factory;
    const auto p = specialSquare(0, 0, 10);
    p->setSpline(true);
    const Bytes bytes = written([&](baseIOStream& s) { p->write(s); });
    const Bytes polylinePart = written([&](baseIOStream& s) { p->polyLine::write(s); });
    EXPECT_EQ(bytes, concat(polylinePart, currentTail(SpecialFields{})));
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{kAssertionPrefix + "getSplinePtr()"});

    Reader reader(bytes);
    polyLineS2 back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(back.isSpline());
}

TEST(polyLineS2Test, aCurrentRoundTripKeepsEveryFieldAndTheFieldsOfEachHole)
{
    SpecialPolylineFactory factory;
    const auto p = specialSquare(0, 0, 100, 3);
    p->setThickness(6);
    p->setThicknessFollowsDefault(true);
    p->setPolyFlags(0x0010);
    p->setIntParam1(1);
    p->setIntParam2(2);
    p->setIntParam3(3);
    p->setHeight(120);
    p->setDefaultFlags(p->getDefaultFlags() | polyLineS2::kOwnFillFlag);
    addHole(*p, specialSquare(10, 10, 5, 3), 11.0)->setThickness(1);
    addHole(*p, specialSquare(30, 30, 5, 3), 22.0)->setThickness(2);

    Reader reader(written([&](baseIOStream& s) { p->write(s); }));
    polyLineS2 back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(static_cast<const polyLine&>(back) == static_cast<const polyLine&>(*p));
    EXPECT_EQ(back.getPolyType(), 3);
    EXPECT_EQ(back.getThickness(), 6.0);
    EXPECT_TRUE(back.getThicknessFollowsDefault());
    EXPECT_EQ(back.getPolyFlags(), 0x0010);
    EXPECT_EQ(back.getIntParam1(), 1);
    EXPECT_EQ(back.getIntParam2(), 2);
    EXPECT_EQ(back.getIntParam3(), 3);
    EXPECT_EQ(back.getMaterialIndex(), 0x8000); // no plan to check the material against
    EXPECT_EQ(back.getHeight(), 120.0);
    EXPECT_FALSE(back.getHeightFollowsDefault());
    EXPECT_EQ(back.getDefaultFlags() & polyLineS2::kOwnFillFlag, polyLineS2::kOwnFillFlag);
    const auto chain = specialHoles(back);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->getHeight(), 11.0);
    EXPECT_EQ(chain[0]->getThickness(), 1.0);
    EXPECT_EQ(chain[1]->getHeight(), 22.0);
    EXPECT_EQ(chain[1]->getThickness(), 2.0);
}

TEST(polyLineS2Test, aSplineTravelsInsideTheRecord)
{
    SpecialPolylineFactory factory;
    const auto p = specialSquare(0, 0, 100);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->setHeight(5);

    Reader reader(written([&](baseIOStream& s) { p->write(s); }));
    polyLineS2 back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(back.isSpline());
    ASSERT_NE(back.getSplinePtr(), nullptr);
    EXPECT_EQ(back.getSplinePtr()->getBasePolyLine(), &back);
    EXPECT_EQ(back.getSplinePtr()->numCtrlPoints(), p->getSplinePtr()->numCtrlPoints());
    EXPECT_EQ(back.getHeight(), 5.0);
}

// An old record: the polyline part of the version without edges, then the special fields as given.
Bytes oldSpecialRecord(int version, std::uint8_t legacyLayerFlags, const Bytes& tail)
{
    return concat(legacy_polyline_record::oldRecord({version, 0, false, std::nullopt, legacyLayerFlags}), tail);
}

TEST(polyLineS2Test, version899ReadsShortKindParametersAndAShortThickness)
{
    SpecialPolylineFactory factory;
    const struct
    {
        std::int16_t thickness;
        double expectedThickness;
        bool follows;
    } cases[] = {{64, 64 * sm_frac, false}, {32766, 32766 * sm_frac, true}};
    for (const auto& item : cases) {
        ByteBuilder tail;
        tail.i16(item.thickness).i16(0x0010);
        tail.i16(-2).i16(3).i16(4).i16(111).i16(222).i16(333); // the last three are dropped
        tail.u16(5).u8(3).i32(96);
        Reader reader(oldSpecialRecord(899, 0, tail.bytes()), 899);
        polyLineS2 p;
        p.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(p.getThickness(), item.expectedThickness);
        EXPECT_EQ(p.getThicknessFollowsDefault(), item.follows);
        EXPECT_EQ(p.getIntParam1(), -2);
        EXPECT_EQ(p.getIntParam2(), 3);
        EXPECT_EQ(p.getIntParam3(), 4);
        EXPECT_EQ(p.getPolyType(), 3);
        EXPECT_EQ(p.getHeightFractions(), 96);
        EXPECT_EQ(p.getHeight(), 96 * sm_frac);
        EXPECT_EQ(p.getMaterialIndex(), 0x8000);
        // The fill flag of the old flag word is the object's own fill flag.
        EXPECT_EQ(p.getDefaultFlags() & polyLineS2::kOwnFillFlag, polyLineS2::kOwnFillFlag);
    }
}

TEST(polyLineS2Test, version900HasWideKindParametersButAShortThickness)
{
    SpecialPolylineFactory factory;
    ByteBuilder tail;
    tail.i16(16).i16(0).i32(70000).i32(-1).i32(2).u16(5).u8(1).i32(10).f64(12.5).u8(1);
    Reader reader(oldSpecialRecord(900, 0, tail.bytes()), 900);
    polyLineS2 p;
    p.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(p.getThickness(), 16 * sm_frac);
    EXPECT_EQ(p.getIntParam1(), 70000);
    EXPECT_EQ(p.getIntParam2(), -1);
    EXPECT_EQ(p.getHeight(), 12.5);
    // A countertop read before version 1269 follows its defaults.
    EXPECT_TRUE(p.getHeightFollowsDefault());
    EXPECT_TRUE(p.getThicknessFollowsDefault());
}

TEST(polyLineS2Test, version150WithTheLegacySpecialLayerFlagIsKindTwo)
{
    SpecialPolylineFactory factory;
    const struct
    {
        std::uint8_t legacyLayerFlags;
        std::uint8_t kind;
        double height;
        double thickness;
    } cases[] = {{0x20, 2, -18 * sm_in, 48 * sm_in}, {0x10, 1, 0.0, 0.0}, {0x00, 0, 0.0, 0.0}};
    for (const auto& item : cases) {
        ByteBuilder tail;
        tail.u32(0).i16(40);                                 // padding, legacy height
        tail.i16(8).i16(0x0004);                             // thickness, flag word
        tail.i16(1).i16(2).i16(3).i16(4).i16(5).i16(6);      // kind parameters
        tail.u8(3).u8(0).u8(9).u8(0);                        // material bytes, kind, padding
        Reader reader(oldSpecialRecord(150, item.legacyLayerFlags, tail.bytes()), 150);
        polyLineS2 p;
        p.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getPolyType(), item.kind) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getHeight(), item.height) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getThickness(), item.thickness) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getHeightFractions(), 0) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getIntParam1(), 0) << int(item.legacyLayerFlags);
        EXPECT_FALSE(p.isSpline()) << int(item.legacyLayerFlags);
        EXPECT_EQ(p.getMaterialIndex(), 0x8000) << int(item.legacyLayerFlags);
    }
}

TEST(polyLineS2Test, aVersion1300CountertopClearsItsOldFlagAndKeepsItsDefaultBits)
{
    SpecialPolylineFactory factory;
    ByteBuilder tail;
    tail.i32(0).f64(1.5).u8(0).i16(0x0040 | 0x0010).i32(0).i32(0).i32(0).u16(5).u8(1);
    tail.i32(0).f64(36).u8(1).u8(0);
    Reader reader(oldSpecialRecord(1300, 0, tail.bytes()), 1300);
    polyLineS2 p;
    p.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(p.getPolyFlags(), 0x0010);
    EXPECT_TRUE(p.getHeightFollowsDefault());
    EXPECT_FALSE(p.getThicknessFollowsDefault());
    EXPECT_EQ(p.getDefaultFlags() & polyLineS2::kOwnFillFlag, 0);
}

// ---- Holes placed in their container

class polyLineS2HoleTest : public ::testing::Test
{
protected:
    // The picture owns the polyline from here on.
    polyLineS2* place(std::unique_ptr<polyLineS2> p)
    {
        polyLineS2* raw = p.release();
        pic.addA(raw, -1, false);
        return raw;
    }

    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
    picture pic{plan};
};

TEST_F(polyLineS2HoleTest, aSlabFindsASlabWithFootingButNotTheReverse)
{
    const struct
    {
        std::uint8_t containerKind;
        std::uint8_t holeKind;
        bool placed;
    } cases[] = {{4, 3, true}, {3, 4, false}, {3, 3, true}, {5, 3, false}};
    for (const auto& item : cases) {
        pic.clear(true);
        polyLineS2* container = place(specialSquare(0, 0, 100, item.containerKind));
        container->setHeight(9);
        container->setThickness(4);
        polyLineS2* hole = place(specialSquare(10, 10, 5, item.holeKind));
        hole->setIsHole(true);
        EXPECT_EQ(hole->placePolyHole(), item.placed) << int(item.containerKind) << int(item.holeKind);
        EXPECT_EQ(hole->getContainer(), item.placed ? container : hole);
        if (item.placed) {
            EXPECT_LT(hole->getArea(), 0.0);
            EXPECT_EQ(hole->getHeight(), 9.0);
            EXPECT_EQ(hole->getThickness(), 4.0);
        }
    }
}

TEST_F(polyLineS2HoleTest, aContainerListedAfterItsHoleTakesTheHolesPlace)
{
    polyLineS2* hole = place(specialSquare(10, 10, 5, 3));
    polyLineS2* container = place(specialSquare(0, 0, 100, 3));
    ASSERT_LT(hole->getSequence(), container->getSequence());
    const long holeSlot = hole->getSequence();
    EXPECT_TRUE(hole->convertToHole());
    EXPECT_EQ(container->getSequence(), holeSlot);
    EXPECT_TRUE(hole->convertToHole()); // already placed

    EXPECT_TRUE(hole->convertFromHole());
    EXPECT_FALSE(hole->isHole());
    EXPECT_EQ(hole->getContainer(), hole);
    EXPECT_GT(hole->getArea(), 0.0);
}

TEST(polyLineS2Test, withoutAPictureAHoleStaysWhereItIs)
{
    const auto hole = specialSquare(10, 10, 5, 3);
    EXPECT_FALSE(hole->convertToHole());
    EXPECT_TRUE(hole->isHole());
    EXPECT_EQ(hole->getContainer(), hole.get());
}

// ---- Architectural blocks

class FakeBlock : public ArchitecturalBlock
{
public:
    lobject& getComponentObject() override { throw std::logic_error("no object"); }
    bool partsUseBlockAppearance() const override { return appearance; }
    LayerID getBlockLayerIndex() const override { return LayerID(77); }
    std::vector<lobject*> getCabinetMembers() const override { return {}; }
    std::vector<ArchitecturalBlockComponent*> getComponentMembers() const override { return {}; }
    bool appearance = false;
};

TEST(polyLineS2Test, theRootBlockLendsItsLayerAndStopsTheFill)
{
    FakeBlock root;
    FakeBlock inner;
    inner.setArchitecturalBlockOwner(&root);
    const auto container = specialSquare(0, 0, 100);
    container->setRawLayerIndex(LayerID(5));
    container->setFillType(1);
    polyLineS2* hole = addHole(*container, specialSquare(10, 10, 5), 0.0);
    hole->setFillType(1);
    hole->closePoly(true);
    EXPECT_TRUE(container->canDelete());

    container->setArchitecturalBlockOwner(&inner);
    EXPECT_EQ(container->getRootArchitecturalBlock(), &root);
    EXPECT_FALSE(container->canDelete());
    EXPECT_EQ(container->getRawLayerIndex(), LayerID(5));
    EXPECT_TRUE(hole->canFill());

    root.appearance = true;
    EXPECT_EQ(container->getRawLayerIndex(), LayerID(77));
    EXPECT_FALSE(hole->canFill());
    EXPECT_FALSE(container->canFill()); // a polyline that is no hole is its own container
}

// ---- The curved form

TEST(polyLineS2Test, movingTheFirstCornerOfAnOpenSplineMovesOnlyTheFirstStartHandle)
{
    const auto p = specialOutline({{0, 0}, {100, 0}, {100, 100}}, 0, false);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    spline* curve = p->getSplinePtr();
    ASSERT_NE(curve, nullptr);
    curve->genSplineSegments();
    std::vector<pvector> before;
    curve->getCtrlPointsVectors(before);
    ASSERT_EQ(before.size(), 4u);
    const CtrlPoints firstBefore = *curve->getCtrlPointsOf(p->getEdgePtr(0));
    const CtrlPoints lastBefore = *curve->getCtrlPointsOf(p->getEdgePtr(1));

    p->cornerMoved(0, vector(0.0, 1.0, 10.0));
    const CtrlPoints* first = curve->getCtrlPointsOf(p->getEdgePtr(0));
    const CtrlPoints* last = curve->getCtrlPointsOf(p->getEdgePtr(1));
    EXPECT_EQ(first->mStartCtrl, firstBefore.mStartCtrl + vector(0.0, 1.0, 10.0));
    EXPECT_EQ(first->mEndCtrl, firstBefore.mEndCtrl);
    EXPECT_EQ(last->mStartCtrl, lastBefore.mStartCtrl);
    EXPECT_EQ(last->mEndCtrl, lastBefore.mEndCtrl);
}

TEST(polyLineS2Test, aMovedVertexTakesBothHandlesAtItAlong)
{
    const auto p = specialSquare(0, 0, 100);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    spline* curve = p->getSplinePtr();
    curve->genSplineSegments();
    Line* edge = p->getEdgePtr(0);
    Line* before = p->getEdgePtr(3); // the closing edge ends at vertex 0
    const CtrlPoints edgeBefore = *curve->getCtrlPointsOf(edge);
    const CtrlPoints previousBefore = *curve->getCtrlPointsOf(before);

    p->moveVertex(0, location(-10, 5));
    EXPECT_EQ(edge->getLoc(STARTV), location(-10, 5));
    EXPECT_EQ(before->getLoc(ENDV), location(-10, 5));
    const vector moved(location(0, 0), location(-10, 5));
    EXPECT_EQ(curve->getCtrlPointsOf(edge)->mStartCtrl, edgeBefore.mStartCtrl + moved);
    EXPECT_EQ(curve->getCtrlPointsOf(edge)->mEndCtrl, edgeBefore.mEndCtrl);
    EXPECT_EQ(curve->getCtrlPointsOf(before)->mEndCtrl, previousBefore.mEndCtrl + moved);
    EXPECT_EQ(curve->getCtrlPointsOf(before)->mStartCtrl, previousBefore.mStartCtrl);
}

// The end vertex of an open outline is reached by the last edge only: its end handle moves with it.
TEST(polyLineS2Test, theEndVertexOfAnOpenSplineTakesTheLastEndHandleAlong)
{
    struct Case
    {
        const char* name;
        std::function<void(polyLineS2&)> move;
        vector endMoved;
    };
    const Case cases[] = {
        {"side moved", [](polyLineS2& p) { p.moveSide(1, 10.0, 0); }, vector(location(100, 100), location(110, 100))},
        {"vertex moved", [](polyLineS2& p) { p.moveVertex(p.numEdges(), location(120, 130)); },
         vector(location(100, 100), location(120, 130))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = specialOutline({{0, 0}, {100, 0}, {100, 100}}, 0, false);
        std::unique_ptr<CADObject> unused;
        p->makeSpline(unused);
        spline* curve = p->getSplinePtr();
        curve->setAdvanced(true);
        curve->genSplineSegments();
        Line* last = p->getEdgePtr(1);
        const CtrlPoints before = *curve->getCtrlPointsOf(last);

        c.move(*p);
        EXPECT_EQ(last->getLoc(ENDV), location(100, 100) + c.endMoved);
        EXPECT_EQ(curve->getCtrlPointsOf(last)->mEndCtrl, before.mEndCtrl + c.endMoved);
        p->updateObject(0);
        EXPECT_EQ(curve->getCtrlPointsOf(last)->mEndCtrl, before.mEndCtrl + c.endMoved);
    }
}

// Snapping asked of the outline goes to the curve once it is one: the curve offers no mid points.
TEST(polyLineS2Test, aSplineAnswersTheSnappingAskedOfItsOutline)
{
    const auto p = specialSquare(0, 0, 100);
    const polyLine& outline = *p;
    ASSERT_EQ(outline.getSnapToPoint2D(kMidPointSnap, location(50, 1), 2.0), std::optional<location>(location(50, 0)));

    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    spline* curve = p->getSplinePtr();
    ASSERT_NE(curve, nullptr);
    curve->genSplineSegments();
    EXPECT_EQ(outline.getSnapToPoint2D(kMidPointSnap, location(50, 1), 2.0), std::nullopt);
    EXPECT_EQ(outline.getSnapExtensions2D(kEndPointSnap, location(0, 0)).size(),
              curve->getSnapExtensions2D(kEndPointSnap, location(0, 0)).size());
}

TEST(polyLineS2Test, anOffsetSplineScalesEachEdgesHandlesByItsLengthRatio)
{
    // A closed square grows from side 10 to side 20: every edge doubles.
    const auto p = specialSquare(0, 0, 10);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->getSplinePtr()->genSplineSegments();
    std::vector<pvector> before;
    p->getSplinePtr()->getCtrlPointsVectors(before);

    EXPECT_FALSE(p->concentricPoly(5.0, false));
    std::vector<pvector> after;
    p->getSplinePtr()->getCtrlPointsVectors(after);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k)
        EXPECT_NEAR(after[k].vec.getVectorLength(), 2.0 * before[k].vec.getVectorLength(), 1e-9) << k;
    EXPECT_NEAR(p->getEdgePtr(0)->getLineLength(), 20.0, 1e-9);
}

TEST(polyLineS2Test, straighteningASegmentOfAStraightPolylineThrowsAndChangesNothing)
{
    const auto p = specialSquare(0, 0, 10);
    EXPECT_THROW(p->straightenSplineSegment(0), std::runtime_error);
    p->setSpline(true);
    EXPECT_THROW(p->straightenSplineSegment(0), ArtException);
    p->setSpline(false);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    EXPECT_THROW(p->straightenSplineSegment(9), ArtException);
    EXPECT_EQ(p->numEdges(), 4);
    EXPECT_NO_THROW(p->straightenSplineSegment(0));
}

TEST(polyLineS2Test, convertingASplineToAPolylineKeepsTheCurveAndTheHoles)
{
    const auto p = specialSquare(0, 0, 100);
    addHole(*p, specialSquare(40, 40, 5), 0.0);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->getSplinePtr()->genSplineSegments();
    const long segments = p->getSplinePtr()->numEdges();

    p->convertSplineToPolyline();
    EXPECT_FALSE(p->isSpline());
    EXPECT_EQ(p->getSplinePtr(), nullptr);
    EXPECT_EQ(p->numEdges(), segments);
    EXPECT_EQ(specialHoles(*p).size(), 1u);
}

TEST(polyLineS2Test, facetsOfASplineAreTheCurvesSegmentsWithFacetedHoles)
{
    const auto p = specialSquare(0, 0, 100, 3);
    addHole(*p, specialSquare(40, 40, 5, 3), 0.0);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->getSplinePtr()->genSplineSegments();

    const std::unique_ptr<polyLine> facets(p->makeFacets(polyLine::FacetAngle, 0.0, 1e9));
    ASSERT_NE(dynamic_cast<polyLineS2*>(facets.get()), nullptr);
    EXPECT_FALSE(static_cast<polyLineS2&>(*facets).isSpline());
    EXPECT_EQ(facets->numEdges(), p->getSplinePtr()->numEdges());
    EXPECT_TRUE(facets->isClosed());
    const auto chain = polyline_test_support::holes(*facets);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->numEdges(), 4);
    EXPECT_EQ(chain[0]->getContainer(), facets.get());
}

TEST(polyLineS2Test, theCurveAnswersForAreaAndContainment)
{
    const auto p = specialSquare(0, 0, 10);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->getSplinePtr()->genSplineSegments();
    EXPECT_NEAR(p->calcArea(), p->getSplinePtr()->calcArea(), 1e-12);
    EXPECT_EQ(p->isInPoly(location(5, 5)), p->getSplinePtr()->isInPoly(location(5, 5)));
    EXPECT_EQ(p->numDrawLines(), p->getSplinePtr()->numEdges());
    EXPECT_EQ(p->getDrawObject(), p->getSplinePtr());
}

TEST(polyLineS2Test, destroyingTheSplineFromOutsideLeavesAStraightPolyline)
{
    ReportRecorder reports;
    const auto p = specialSquare(0, 0, 10);
    std::unique_ptr<CADObject> unused;
    p->makeSpline(unused);
    p->notifyOnSplineDelete(nullptr); // a stranger: reported, the spline stays
    EXPECT_EQ(reports.assertionTexts(),
              std::vector<std::string>{kAssertionPrefix + "mSplinePtr == splineBeingDeleted || mSplinePtr == NULL"});
    EXPECT_NE(p->getSplinePtr(), nullptr);

    delete p->getSplinePtr();
    EXPECT_FALSE(p->isSpline());
    EXPECT_EQ(p->getSplinePtr(), nullptr);
}

// ---- In a plan of the program: wall marks, rooms and redraws

// The program's floor plan as the special polylines reach it: it records the wall searches and the rooms it
// is asked to invalidate (it has no walls).
class ProgramPlan : public model_test_support::TestPlan, public PlanDLLInterface
{
public:
    using TestPlan::TestPlan;

    std::vector<WallDLLInterface*> findWallsAt(const location& at) const override
    {
        wallSearches.push_back(at);
        return {};
    }
    void invalidateRoomsAround(lobject& object) override { invalidatedAround.push_back(&object); }

    mutable std::vector<location> wallSearches;
    std::vector<lobject*> invalidatedAround;
};

class polyLineS2ProgramPlanTest : public ::testing::Test
{
protected:
    polyLineS2* place(picture& into, std::unique_ptr<polyLineS2> p)
    {
        polyLineS2* raw = p.release();
        into.addA(raw, -1, false);
        return raw;
    }

    model_test_support::TestDocument document;
    ProgramPlan plan{document};
    picture pic{plan};
    model_test_support::TestPlan otherPlan{document};
    picture otherPic{otherPlan};
};

TEST_F(polyLineS2ProgramPlanTest, holesShadowsAndMoldingsMarkWallEdgesAndHolesInvalidateRooms)
{
    const struct
    {
        std::uint8_t kind;
        bool marksWalls;
        bool invalidatesRooms;
    } cases[] = {{0, false, false},  {3, false, false}, {6, true, true},  {7, true, true},
                 {10, true, true},   {12, true, false}, {19, true, false}, {16, false, false}};
    for (const auto& item : cases) {
        polyLineS2* p = place(pic, specialSquare(0, 0, 10, item.kind));
        plan.wallSearches.clear();
        plan.invalidatedAround.clear();
        EXPECT_EQ(p->updateObject(0), item.marksWalls ? 1 : 0) << int(item.kind);
        EXPECT_EQ(plan.wallSearches.size(), item.marksWalls ? 4u : 0u) << int(item.kind);
        plan.invalidatedAround.clear();
        p->invalidateObject();
        EXPECT_EQ(plan.invalidatedAround, item.invalidatesRooms ? std::vector<lobject*>{p} : std::vector<lobject*>{})
            << int(item.kind);
    }
}

TEST_F(polyLineS2ProgramPlanTest, outsideAPlanOfTheProgramNothingIsAsked)
{
    polyLineS2* p = place(otherPic, specialSquare(0, 0, 10, 6));
    EXPECT_EQ(p->updateObject(0), 0);
    p->invalidateObject();
    EXPECT_TRUE(plan.wallSearches.empty());
    EXPECT_TRUE(plan.invalidatedAround.empty());
}

TEST_F(polyLineS2ProgramPlanTest, aHoleLeavingItsContainerRedrawsTheContainer)
{
    for (picture* into : {&pic, &otherPic}) {
        polyLineS2* container = place(*into, specialSquare(0, 0, 100, 3));
        polyLineS2* hole = place(*into, specialSquare(10, 10, 5, 3));
        ASSERT_TRUE(hole->convertToHole());
        document.updates.clear();
        EXPECT_TRUE(hole->convertFromHole());
        EXPECT_EQ(hole->getContainer(), hole);
        if (into == &pic) {
            ASSERT_EQ(document.updates.size(), 1u);
            EXPECT_EQ(document.updates[0].plan, &plan);
            EXPECT_EQ(document.updates[0].object, container);
            EXPECT_EQ(document.updates[0].state, kUpdateFull);
            EXPECT_TRUE(document.updates[0].invalidate);
        } else {
            EXPECT_TRUE(document.updates.empty());
        }
    }
}

TEST(polyLineS2Test, thePlainPolylineOfASplineCarriesNoEdgeRecords)
{
    const auto source = specialSquare(0, 0, 10, 3);
    auto hole = specialSquare(2, 2, 3, 3);
    hole->setIsHole(true);
    addHole(*source, std::move(hole), 0);
    std::vector<Line*> edges = source->occupiedEdges();
    for (const polyLine* h : polyline_test_support::holes(*source))
        for (Line* edge : h->occupiedEdges())
            edges.push_back(edge);
    for (Line* edge : edges)
        edge->setUtilPtr(new roomLine);
    std::unique_ptr<CADObject> unused;
    source->makeSpline(unused);

    const std::unique_ptr<polyLine> plain(source->makePlainPolyline());
    const std::vector<Line*> plainOutline = plain->occupiedEdges();
    std::vector<const Line*> plainEdges(plainOutline.begin(), plainOutline.end());
    for (const polyLine* h : polyline_test_support::holes(*plain))
        for (Line* edge : h->occupiedEdges())
            plainEdges.push_back(edge);
    ASSERT_EQ(plainEdges.size(), edges.size());
    for (const Line* edge : plainEdges)
        EXPECT_EQ(edge->getUtilPtr(), nullptr);
    for (const Line* edge : edges)
        EXPECT_NE(edge->getUtilPtr(), nullptr);
}

TEST(polyLineS2Test, clearingEdgeRecordsCanKeepOneKind)
{
    const auto p = specialSquare(0, 0, 10, 0);
    const std::vector<Line*> edges = p->occupiedEdges();
    edges[0]->setUtilPtr(new roomLine);
    p->clearUtilityPointersT(kRoomLineKind);
    EXPECT_NE(edges[0]->getUtilPtr(), nullptr);
    p->clearUtilityPointersT(kPlatformEdge);
    EXPECT_EQ(edges[0]->getUtilPtr(), nullptr);
}

} // namespace polyline_s2_test
