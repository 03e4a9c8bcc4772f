// Section and elevation callouts: construction, hats, turning and reflecting, where old arrows start, and the
// stored form with its older layouts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/CalloutDefaults.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/HeldDefaultsTestSupport.h"
#include "ZKModel/tests/support/CalloutTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace callout_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;
constexpr double pi = std::numbers::pi;

// A callout whose text widths the test can ask for.
class ProbeCallout : public Callout
{
public:
    using Callout::Callout;
    using CalloutBase::getTextWidth;
};

void expectAngles(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "hat " << i;
}

TEST(Callout, HatCountsTakeFreePreferredAngles)
{
    Callout callout(nullptr);
    callout.setHatCount(3, true);
    expectAngles(callout.getHatAnglesRad(), {0, pi, pi / 2});
    callout.setHatCount(4, true);
    expectAngles(callout.getHatAnglesRad(), {0, pi, pi / 2, 3 * pi / 2});
    callout.setHatCount(20, false);
    EXPECT_EQ(callout.getHatCount(), 16);
    EXPECT_EQ(callout.getHatAnglesRad().back(), 0.0);
    callout.setHatCount(-1, true);
    EXPECT_EQ(callout.getHatCount(), 0);

    callout.setHatAnglesRad({0, pi / 2});
    callout.setHatCount(3, true);
    expectAngles(callout.getHatAnglesRad(), {0, pi / 2, pi});

    // The fifth to eighth hats take the odd multiples of pi/4 in increasing order.
    Callout many(nullptr);
    many.setHatCount(8, true);
    expectAngles(many.getHatAnglesRad(), {0, pi, pi / 2, 3 * pi / 2, pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4});
}

TEST(Callout, HatTypes)
{
    Callout callout(nullptr);
    EXPECT_EQ(callout.getHatType(), Callout::NarrowHat);
    EXPECT_EQ(callout.getHatWidthFactor(), 1.0);
    EXPECT_EQ(callout.getHatDepthFactor(), 1.0);
    callout.setHatType(Callout::WideHat);
    EXPECT_EQ(callout.getHatType(), Callout::WideHat);
    EXPECT_EQ(callout.getHatWidthFactor(), 1.5);
    callout.setHatType(Callout::NarrowHat);
    EXPECT_EQ(callout.getHatType(), Callout::NarrowHat);
    EXPECT_EQ(callout.getHatWidthFactor(), 0.7071);
    EXPECT_EQ(callout.getHatDepthFactor(), 0.52866);
}

TEST(Callout, HatsTurnAndReflectWithTheCallout)
{
    Callout callout(nullptr);
    callout.setHatAnglesRad({350 * pi / 180, pi / 2});
    transform turn(transform::Rotation, std::cos(20 * pi / 180), std::sin(20 * pi / 180));
    callout.rotate(turn);
    expectAngles(callout.getHatAnglesRad(), {10 * pi / 180, 110 * pi / 180});

    Callout mirrored(nullptr);
    mirrored.setHatAnglesRad({pi / 4, pi / 2});
    mirrored.vreflect(pvector(location(0, 0), location(1, 0))); // about the x axis
    expectAngles(mirrored.getHatAnglesRad(), {-pi / 4, -pi / 2});
}

TEST(Callout, ConstructionForDocumentsAndPlans)
{
    cad_block_test_support::ListDocument document;
    EXPECT_DOUBLE_EQ(Callout(&document.getDocument()).trueRadius(), 2 * sm_in);
    document.setLayout(true);
    EXPECT_DOUBLE_EQ(Callout(&document.getDocument()).trueRadius(), 2 * sm_in / 12);

    model_test_support::TestDocument planDocument;
    snap_test_support::DrawingPlan plan(planDocument);
    auto* const placed = new ProbeCallout(location(10, 20), "A-1", "#", 4.0, 30.0, true, nullptr, &plan);
    EXPECT_EQ(placed->getCenter(), location(10, 20));
    EXPECT_EQ(placed->getObjectPVector().vec.vGety(), -1.0) << "a placed callout points down";
    EXPECT_DOUBLE_EQ(placed->getCharSize(), 4.0);
    EXPECT_DOUBLE_EQ(placed->getObjectPVector().vec.getVectorLength(),
                     std::hypot(0.5 * placed->getTextWidth(CalloutBase::WidestLineWidth), 1.4 * 4.0))
        << "the circle encloses both texts";
    EXPECT_DOUBLE_EQ(placed->trueRadius(), 15.0) << "the fixed diameter is taken after sizing";
    EXPECT_EQ(placed->getHatCount(), 0);
    EXPECT_EQ(placed->which(), 27);
    EXPECT_EQ(placed->getDefaultLayerIndex(), LayerID(-87));
    EXPECT_EQ(placed->getObjectHelpIndex(), 6027);
    EXPECT_EQ(placed->getPicture(), plan.getPicture());
}

TEST(Callout, OldArrowsStartOutsideTheFigure)
{
    struct Case
    {
        CalloutStyle style;
        double distance;
    };
    const Case cases[] = {{TriangleCallout, 16}, {SquareCallout, 14},  {PentagonCallout, 14},
                          {HexagonCallout, 13},  {OctagonCallout, 13}, {CircleCallout, 11}};
    arrowObject arrows;
    arrows.getTip(0) = location(100, 0);
    arrows.getBend(1) = location(0, -50);
    arrows.setFlag(1, false);
    for (const Case& c : cases) {
        Callout callout(nullptr);
        callout.setRadius(10);
        callout.setStyle(c.style);
        SCOPED_TRACE(c.style);
        EXPECT_NEAR(callout.getStartLoc(0, arrows).pGetx(), c.distance, 1e-12);
        EXPECT_NEAR(callout.getStartLoc(1, arrows).pGety(), -c.distance, 1e-12) << "the bend when its flag is clear";
    }
}

// ---- Stored form

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    writeTo(stream);
    return Bytes(bytes.begin(), bytes.end());
}

Callout readCallout(const Bytes& stored, int version, ReadingContext context = {})
{
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    stream.setReadingContext(context);
    Callout callout(nullptr);
    callout.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size()) << "version " << version;
    return callout;
}

TEST(CalloutStream, CurrentLayoutAndRoundTrip)
{
    Callout callout(nullptr);
    callout.setRadius(6);
    callout.setTextAboveLine("3");
    callout.setHatAnglesRad({0.5, 2.5});
    callout.setHatType(Callout::WideHat);
    callout.setHatFlags(std::bitset<32>(0x80000102));
    FillObject fill;
    fill.setStyle(1);
    callout.setHatFill(fill);

    const Bytes expected = ByteBuilder()
                               .raw(bytesOf([&](baseIOStream& s) { callout.CalloutBase::write(s); }))
                               .i32(2).f64(0.5).f64(2.5)
                               .f64(1.5).f64(1.0)
                               .u8(0x02).u8(0x01).u8(0x00).u8(0x80)
                               .raw(bytesOf([&](baseIOStream& s) { fill.write(s); }))
                               .bytes();
    const Bytes written = bytesOf([&](baseIOStream& s) { callout.write(s); });
    EXPECT_EQ(written, expected);

    const Callout read = readCallout(written, currentStreamVersion);
    EXPECT_TRUE(read == callout);
    EXPECT_EQ(read.getHatAnglesRad(), callout.getHatAnglesRad());
    EXPECT_EQ(read.getHatWidthFactor(), 1.5);
    EXPECT_EQ(read.getHatDepthFactor(), 1.0);
    EXPECT_EQ(read.getHatFlags(), callout.getHatFlags());
    EXPECT_TRUE(read.getHatFill() == fill);
}

TEST(CalloutStream, Version1200HatsFromAngleCodes)
{
    angleX::setupAngleX();
    const std::int16_t east = angleX::closeAngle(vector(1.0, 0.0), 0.0001);
    const std::int16_t north = angleX::closeAngle(vector(0.0, 1.0), 0.0001);
    ASSERT_NE(east, 0);
    struct Case
    {
        std::int16_t first, second;
        std::vector<double> hats;
        double widthFactor;
    };
    const Case cases[] = {
        {east, north, {0, pi / 2}, 0.7071},
        {east, 0, {0}, 1.5},                // one hat is a wide one
        {32000, north, {}, 0.7071},         // an invalid first code: no hats
    };
    for (const Case& c : cases) {
        const Bytes stored = ByteBuilder()
                                 .raw(callout_test_support::calloutFigureBeforeCadPart(1200, 0))
                                 .i16(c.first).i16(c.second).i16(0).i16(0).i16(0).i16(0)
                                 .raw(Bytes(6, 0xEE))
                                 .bytes();
        const Callout callout = readCallout(stored, 1200);
        SCOPED_TRACE(c.first);
        expectAngles(callout.getHatAnglesRad(), c.hats);
        EXPECT_EQ(callout.getHatWidthFactor(), c.widthFactor);
        EXPECT_EQ(callout.getTextAboveLine(), "A");
    }
}

TEST(CalloutStream, FactorsFromTheHatCountBefore1625AndOldStyles)
{
    struct Case
    {
        int version;
        std::uint8_t styleByte;
        std::vector<double> hats;
        double widthFactor, depthFactor;
        CalloutStyle style;
        bool crossSectionLine;
    };
    const Case cases[] = {
        {1600, 0, {1.0}, 1.5, 1.0, CircleCallout, false},
        {1600, 1, {1.0, 2.0}, 0.7071, 0.52866, CircleCallout, true},
        {1600, 14, {}, 0.7071, 0.52866, HexagonCallout, true},
    };
    for (const Case& c : cases) {
        ByteBuilder bytes;
        bytes.raw(callout_test_support::calloutFigureWithCadPart(c.version, c.styleByte));
        bytes.i32(static_cast<std::int32_t>(c.hats.size()));
        for (double hat : c.hats)
            bytes.f64(hat);
        const Callout callout = readCallout(bytes.bytes(), c.version);
        SCOPED_TRACE(testing::Message() << c.version << " style " << int(c.styleByte));
        EXPECT_EQ(callout.getHatAnglesRad(), c.hats);
        EXPECT_EQ(callout.getHatWidthFactor(), c.widthFactor);
        EXPECT_EQ(callout.getHatDepthFactor(), c.depthFactor);
        EXPECT_EQ(callout.getStyle(), c.style);
        EXPECT_EQ(callout.hasCrossSectionLine(), c.crossSectionLine);
    }
}

TEST(CalloutStream, FieldsOfVersions1714To1724AreDropped)
{
    Callout callout(nullptr);
    callout.setHatAnglesRad({1.25});
    const Bytes base = bytesOf([&](baseIOStream& s) { callout.CalloutBase::write(s); });
    const Bytes tail = bytesOf([&](baseIOStream& s) {
        s << std::int32_t(1) << 1.25 << 1.5 << 1.0 << std::uint32_t(0);
        FillObject().write(s);
    });
    for (int version : {1713, 1714, 1724, 1725}) {
        ByteBuilder bytes;
        bytes.raw(base);
        if (version >= 1714 && version < 1725)
            bytes.str("dropped").u8(7).str("too");
        bytes.raw(tail);
        const Callout read = readCallout(bytes.bytes(), version);
        EXPECT_EQ(read.getHatAnglesRad(), std::vector<double>{1.25}) << version;
    }
}

// A version-1000 callout: centre (100, 50), size 5, radius 10 at angle code `east`, line length 20, triangle,
// layer 7, texts "A" and "B", no hats, and an old arrow object with `count` arrows: arrow 0 to the tip
// (200, 50) over (150, 50), arrow 1 to the tip (100, -100) bending at (150, 0).
Bytes version1000Callout(std::int16_t east, std::int16_t count)
{
    ByteBuilder bytes;
    bytes.f64(100).f64(50);                              // centre
    bytes.i32(0).f64(5);                                 // text length, character size
    bytes.f64(10).i16(east).i16(20).u8(TriangleCallout); // the figure
    bytes.i32(7);                                        // layer
    bytes.i16(-1);                                       // no font table entry
    bytes.i32(0);                                        // flags
    bytes.u8(0).u8(0).u8(0).u8(0).u8(0);                 // colour record (padded before 1028)
    bytes.str("A").str("B").i32(-1).u8(0).u8(0);         // texts, fixed diameter, its switch, line flag
    bytes.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);     // no hats
    bytes.raw(Bytes(6, 0));
    bytes.f64(200).f64(50).f64(100).f64(-100);           // tips
    bytes.f64(150).f64(50).f64(150).f64(0);              // bends
    bytes.i16(1).i16(1).i16(count).i16(0);               // flags, count, special use
    bytes.i16(14).i16(40);                               // arrowhead kind and size
    bytes.u8(0).u8(0).u8(0).u8(0).u8(0);                 // fill colour
    bytes.i16(0);                                        // line weight
    return bytes.bytes();
}

TEST(CalloutStream, OldCalloutsTurnTheirArrowsIntoObjectsOfThePlan)
{
    angleX::setupAngleX();
    const std::int16_t east = angleX::closeAngle(vector(1.0, 0.0), 0.0001);
    model_test_support::ShownMessages shown; // the missing font is looked up in the preferences
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan(document);
    ReadingContext context;
    context.currentBasePlan = &plan;

    const Callout callout = readCallout(version1000Callout(east, 2), 1000, context);
    EXPECT_EQ(callout.getCenter(), location(100, 50));
    EXPECT_DOUBLE_EQ(callout.trueRadius(), 10);
    EXPECT_EQ(callout.getStyle(), TriangleCallout);
    EXPECT_EQ(callout.getLayerIndex(), LayerID(7));
    EXPECT_EQ(callout.getTextAboveLine(), "A");
    EXPECT_EQ(callout.getTextBelowLine(), "B");

    picture& cad = *plan.getPicture();
    const std::vector<CADObject*> arrows = cad.getDeferredReadList();
    ASSERT_EQ(arrows.size(), 2u) << "deferred: the plan is still being read";
    // Both start 1.6 radii from the centre of the triangle, towards their tips.
    const auto* const straight = dynamic_cast<const Line*>(arrows[0]);
    ASSERT_NE(straight, nullptr) << "arrow 0's bend lies on its way";
    EXPECT_EQ(straight->getLoc(0), location(116, 50));
    EXPECT_EQ(straight->getLoc(1), location(200, 50));
    EXPECT_EQ(dynamic_cast<const ArrowInterface&>(*arrows[1]).getArrowType(&plan), 14);
    EXPECT_NE(dynamic_cast<const polyLine*>(arrows[1]), nullptr) << "arrow 1 bends at (150, 0)";
    cad.processDeferredReadList();
}

TEST(CalloutStream, OldCalloutsInABlockGiveTheBlockTheirArrows)
{
    angleX::setupAngleX();
    const std::int16_t east = angleX::closeAngle(vector(1.0, 0.0), 0.0001);
    model_test_support::ShownMessages shown;
    cadBlock block;
    ReadingContext context;
    context.currentCadBlock = &block;
    readCallout(version1000Callout(east, 1), 1000, context);
    ASSERT_EQ(block.getItems().getCount(), 1);
    EXPECT_NE(dynamic_cast<const Line*>(block.getItems().at(0)), nullptr);

    const Callout alone = readCallout(version1000Callout(east, 2), 1000);
    EXPECT_EQ(alone.getTextAboveLine(), "A") << "without a plan or block the arrows are dropped";
}

// ---- Callout defaults

TEST(CalloutDefaults, RoundTripKeepsTheCalloutOutOfEveryRegistry)
{
    material_test_support::FakePlanInfoResolver resolver; // markers made for a document look up its defaults
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    Callout held(&document.getDocument());
    ASSERT_TRUE(held.isManaged());
    held.setHatCount(2, true);
    held.setStyle(TriangleCallout);
    CalloutDefaults set(held);
    set.setName("Sections");
    EXPECT_FALSE(set.getCalloutObj().isManaged());

    const auto read = held_defaults_test_support::expectRecordAndReadBack(
        set, document, [](CalloutDefaults& s) -> Callout& { return s.getCalloutObj(); });
    EXPECT_EQ(read->getName(), "Sections");
    EXPECT_EQ(read->getCalloutObj().getHatAnglesRad(), held.getHatAnglesRad());
    EXPECT_EQ(read->which(), 135);
}

TEST(CalloutDefaults, CloneIsIndependentAndDocumentKindSetsTheFixedDiameter)
{
    CalloutDefaults set;
    EXPECT_DOUBLE_EQ(set.getCalloutObj().trueRadius(), 2 * sm_in);
    std::unique_ptr<SaveableDefaultObject> clone(set.clone());
    auto* const copy = dynamic_cast<CalloutDefaults*>(clone.get());
    ASSERT_NE(copy, nullptr);
    copy->getCalloutObj().setHatCount(3, true);
    EXPECT_EQ(set.getCalloutObj().getHatCount(), 0);

    cad_block_test_support::ListDocument document;
    set.adjustDefaultsForDocType(document.getDocument());
    EXPECT_DOUBLE_EQ(set.getCalloutObj().getFixedDiameter(), 24 * sm_in);
    document.setLayout(true);
    set.adjustDefaultsForDocType(document.getDocument());
    EXPECT_DOUBLE_EQ(set.getCalloutObj().getFixedDiameter(), 0.5 * sm_in);
}

} // namespace callout_test
