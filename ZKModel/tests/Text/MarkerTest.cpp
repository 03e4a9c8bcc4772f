// Markers: construction, the leader line and text places, the height text, extent and picking, the stored
// form and the marker defaults set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/MarkerDefaults.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/FakeLayersContext.h"
#include "ZKModel/tests/support/HeldDefaultsTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace marker_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

// A marker whose texts have fixed widths, so that the geometry rules can be checked exactly.
class SizedMarker : public Marker
{
public:
    SizedMarker(CalloutStyle style, double radius, double charSize, double above = 0.0, double below = 0.0)
        : aboveWidth(above), belowWidth(below)
    {
        setStyle(style);
        setRadius(radius);
        setCharSize(charSize);
        setLineLen(0.001);
    }

    double aboveWidth;
    double belowWidth;

protected:
    double getTextWidth(TextWidthType type) const override
    {
        if (type == WidestLineWidth)
            return std::max(aboveWidth, belowWidth);
        return type == AboveLineWidth ? aboveWidth : belowWidth;
    }
};

// A marker whose text widths can be asked for.
class MeasuredMarker : public Marker
{
public:
    using Marker::getTextWidth;
};

void expectLocation(const location& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9);
    EXPECT_NEAR(actual.pGety(), y, 1e-9);
}

TEST(Marker, ConstructionGivesAQuadrantMarkerOfTwoInches)
{
    const Marker plain;
    EXPECT_EQ(plain.getStyle(), QuadrantMarker);
    EXPECT_DOUBLE_EQ(plain.trueRadius(), 2 * sm_in);
    EXPECT_DOUBLE_EQ(plain.getHeight(), 0);
    EXPECT_FALSE(plain.getMarkerOption());
    EXPECT_EQ(plain.which(), 67);
    EXPECT_EQ(plain.getObjectHelpIndex(), 6067);
    EXPECT_EQ(plain.getDefaultLayerIndex(), LayerID(-88));

    const Marker placed(location(3, 4), 5, nullptr, 30);
    EXPECT_EQ(placed.getCenter(), location(3, 4));
    EXPECT_DOUBLE_EQ(placed.getCharSize(), 5);
    EXPECT_DOUBLE_EQ(placed.getCrossSectionVector().getVectorLength(), 30);
}

TEST(Marker, LayoutDocumentsTakeATwelfthOfTheRadius)
{
    material_test_support::FakePlanInfoResolver resolver; // markers made for a document look up its defaults
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    document.setLayout(true);
    Marker marker(&document.getDocument());
    EXPECT_DOUBLE_EQ(marker.trueRadius(), 2.0 / 12.0 * sm_in);
    document.setLayout(false);
    marker.adjustDefaultsForDocType(document.getDocument());
    EXPECT_DOUBLE_EQ(marker.trueRadius(), 2 * sm_in);
    document.setLayout(true);
    marker.adjustDefaultsForDocType(document.getDocument());
    EXPECT_DOUBLE_EQ(marker.trueRadius(), 2.0 / 12.0 * sm_in);
}

TEST(Marker, EqualityCoversHeightAndOption)
{
    Marker a;
    Marker b(a);
    EXPECT_TRUE(a == b);
    b.setHeight(96);
    EXPECT_FALSE(a == b);
    b = a;
    b.setMarkerOption(true);
    EXPECT_FALSE(a == b);
    std::unique_ptr<lobject> copy(b.makeCopy());
    auto* const marker = dynamic_cast<Marker*>(copy.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(*marker == b);
}

TEST(Marker, TextBelowCountsOnlyOnAQuadrantMarker)
{
    MeasuredMarker marker;
    marker.setCharSize(4);
    marker.setTextBelowLine("ABC");
    EXPECT_GT(marker.getTextWidth(CalloutBase::BelowLineWidth), 0);
    marker.setStyle(DotMarker);
    EXPECT_EQ(marker.getTextWidth(CalloutBase::BelowLineWidth), 0);
    EXPECT_EQ(marker.getTextWidth(CalloutBase::WidestLineWidth), 0);
}

struct LineLengthCase
{
    CalloutStyle style;
    double length;
};

TEST(Marker, LineLengthMakesRoomForSymbolAndWidestText)
{
    // Radius 2, widest text 10: 2R + w for the quartered symbols, R + w/2 for the others.
    const LineLengthCase cases[] = {
        {QuadrantMarker, 14}, {DiamondMarker, 14}, {DotMarker, 7}, {CrossMarker, 7}};
    for (const LineLengthCase& c : cases) {
        SizedMarker marker(c.style, 2, 1, 10, 4);
        EXPECT_DOUBLE_EQ(marker.getLineLen(), c.length) << c.style;
        marker.setLineLen(20);
        EXPECT_DOUBLE_EQ(marker.getLineLen(), 20) << "a longer line stays, style " << c.style;
    }
    SizedMarker fixed(QuadrantMarker, 2, 1, 10, 4);
    fixed.setFixedDiameter(10);
    fixed.setUseFixedDiameter(true);
    EXPECT_DOUBLE_EQ(fixed.getLineLen(), 14) << "the figure's own radius counts, not the fixed diameter";

    SizedMarker sized(CrossMarker, 2, 1, 10, 4);
    sized.setupSpCallout();
    EXPECT_DOUBLE_EQ(sized.getCrossSectionVector().getVectorLength(), 10 + 4 * sm_in);
}

struct LeaderCase
{
    vector direction;
    bool reversed;
};

TEST(Marker, LeaderLineReadsFromLeftToRight)
{
    const LeaderCase cases[] = {{vector(0.0, -5.0), true},  {vector(0.0, 5.0), false},
                                {vector(-5.0, 0.0), true},  {vector(5.0, 0.0), false},
                                {vector(0.0005, -5.0), true}, {vector(-0.002, 5.0), true}};
    for (const LeaderCase& c : cases) {
        SizedMarker marker(CrossMarker, 2, 1);
        marker.setCrossSectionVector(c.direction);
        bool reversed = !c.reversed;
        const pvector line = marker.getOrientedLeaderLine(reversed);
        EXPECT_EQ(reversed, c.reversed) << c.direction.getDX() << ", " << c.direction.getDY();
        expectLocation(line.getLoc(c.reversed ? 1 : 0), 0, 0);
    }
}

struct TextPlaceCase
{
    CalloutStyle style;
    vector direction;
    CalloutBase::TextWidthType text;
    location expected;
};

TEST(Marker, TextPlacesFollowTheSymbol)
{
    // Radius 2, character size 2, text above 10 wide, text below 4 wide.
    const TextPlaceCase cases[] = {
        {CrossMarker, vector(1.0, 0.0), CalloutBase::AboveLineWidth, location(2, 1.5)},
        {CrossMarker, vector(-1.0, 0.0), CalloutBase::AboveLineWidth, location(-12, 1.5)},
        {QuadrantMarker, vector(1.0, 0.0), CalloutBase::AboveLineWidth, location(2, 3)},
        {QuadrantMarker, vector(1.0, 0.0), CalloutBase::BelowLineWidth, location(5, 0)},
    };
    for (const TextPlaceCase& c : cases) {
        SizedMarker marker(c.style, 2, 2, 10, 4);
        marker.setCrossSectionVector(c.direction);
        marker.setLineLen(0.001);
        SCOPED_TRACE(c.style);
        expectLocation(marker.getTextLocation(c.text), c.expected.pGetx(), c.expected.pGety());
    }
}

struct PickCase
{
    CalloutStyle style;
    location at;
    double distance;
};

TEST(Marker, PickingMeasuresSymbolTextAndLeaderLine)
{
    // Cross marker: text above from (2, 1.5) to (12, 1.5), one character (2) down. Quadrant marker: leader
    // line from (0, 0) to (14, 0), text above from (2, 3).
    const PickCase cases[] = {
        {CrossMarker, location(10, 1), 0},
        {CrossMarker, location(10, 3), std::hypot(10.0, 3.0)},
        {CrossMarker, location(1.5, -1.5), 0},
        {CrossMarker, location(3, -3), std::hypot(3.0, 3.0)},
        {QuadrantMarker, location(13, 1.5), 0},
        {QuadrantMarker, location(13, 2.5), 2.5},
        {QuadrantMarker, location(20, 0), 6},
    };
    for (const PickCase& c : cases) {
        SizedMarker marker(c.style, 2, 2, 10, 4);
        FindInfoParameters search(1.0);
        search.mLocation = c.at;
        FindInfoResult result;
        result.mDistance = -1;
        marker.findObject(search, result);
        EXPECT_NEAR(result.mDistance, c.distance, 1e-9) << c.style << " at " << c.at.pGetx() << ", " << c.at.pGety();
    }
}

struct ExtentCase
{
    CalloutStyle style;
    double charSize;
    double above;
    double xmin, xmax, ymin, ymax;
};

TEST(Marker, ExtentCoversSymbolLineAndCountingText)
{
    const ExtentCase cases[] = {
        {CrossMarker, 1, 0, -2.2, 2.2, -2, 2},
        {QuadrantMarker, 1, 0, -4.4, 8.4, -4, 4},
        {CrossMarker, 2, 10, -2.2, 12, -3.2, 3.2},
    };
    for (const ExtentCase& c : cases) {
        SizedMarker marker(c.style, 2, c.charSize, c.above);
        BoundingBox box;
        marker.getBoundingBox(nullptr, box);
        SCOPED_TRACE(c.style);
        EXPECT_NEAR(box.getXmin(), c.xmin, 1e-9);
        EXPECT_NEAR(box.getXmax(), c.xmax, 1e-9);
        EXPECT_NEAR(box.getYmin(), c.ymin, 1e-9);
        EXPECT_NEAR(box.getYmax(), c.ymax, 1e-9);
        EXPECT_EQ(box.getZmin(), 0);
        EXPECT_EQ(box.getZmax(), 0);
    }
}

// ---- Drawing

// A context on layer 5 that records the symbol's lines, circles (radius and fill) and filled polygons
// (corner count and pass).
class SymbolContext : public model_test_support::FakeLayersContext
{
public:
    struct Circle
    {
        double radius;
        short fill;
    };
    struct Fill
    {
        std::size_t corners;
        short pass;
    };

    SymbolContext()
    {
        drawing_context_test::registerDrawingPreferences();
        device = &recorder;
        addLayer(0, RGBColor(), 1, 0);
        addLayer(5, RGBColor(10, 20, 30), 1, 0);
    }
    void drawLine(const location& from, const location& to) override { lines.push_back({from, to}); }
    void drawCircle(const location&, double radius, short fill, RGBColor, short, short, short, unsigned short) override
    {
        circles.push_back({radius, fill});
    }
    void paintPattern(const std::vector<location>& polygon, short, double, double, const RGBColor&, double, double,
                      short options) override
    {
        fills.push_back({polygon.size(), options});
    }

    model_test_support::FakeLayers layerTypes;
    drawing_context_test::RecordingDevice recorder;
    std::vector<pvector> lines;
    std::vector<Circle> circles;
    std::vector<Fill> fills;
};

struct SymbolCase
{
    CalloutStyle style;
    bool transparent;
    bool moving;
    std::size_t lines;
    std::vector<double> circleRadii;
    std::size_t fills;
    std::size_t fillCorners;
};

TEST(MarkerDraw, SymbolsByStyle)
{
    // Radius 2: a cross of half-length 4 (two lines) on the quartered and dot symbols, 2 on the plain cross;
    // the quartered symbols add their leader line, the diamond its four edges.
    const SymbolCase cases[] = {
        {QuadrantMarker, false, false, 3, {2}, 4, 8},
        {QuadrantMarker, true, false, 3, {2}, 2, 8},
        {QuadrantMarker, false, true, 3, {2}, 0, 0},
        {DiamondMarker, false, false, 7, {}, 4, 3},
        {DotMarker, false, false, 2, {2}, 0, 0},
        {CrossMarker, false, false, 2, {}, 0, 0},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << (c.transparent ? " transparent" : "") << (c.moving ? " moving" : ""));
        SymbolContext context;
        context.setMoving(c.moving);
        Marker marker;
        marker.setLayerIndex(LayerID(5));
        marker.setStyle(c.style);
        marker.setRadius(2);
        marker.setTransparent(c.transparent);
        marker.draw(context);
        EXPECT_EQ(context.lines.size(), c.lines);
        std::vector<double> radii;
        for (const SymbolContext::Circle& circle : context.circles)
            radii.push_back(circle.radius);
        EXPECT_EQ(radii, c.circleRadii);
        ASSERT_EQ(context.fills.size(), c.fills);
        for (std::size_t i = 0; i < context.fills.size(); ++i) {
            EXPECT_EQ(context.fills[i].corners, c.fillCorners);
            EXPECT_EQ(context.fills[i].pass, i < 2 ? 0 : 1) << "the second pass fills the other two quadrants";
        }
    }
}

TEST(MarkerDraw, CrossIsAlignedWithThePlanAxes)
{
    SymbolContext context;
    Marker marker;
    marker.setLayerIndex(LayerID(5));
    marker.setStyle(CrossMarker);
    marker.setRadius(2);
    transform quarterTurn(transform::Rotation, 0.0, 1.0);
    marker.rotate(quarterTurn);
    marker.move2D(vector(10.0, 20.0));
    marker.draw(context);
    ASSERT_EQ(context.lines.size(), 2u);
    expectLocation(context.lines[0].getLoc(0), 8, 20);
    expectLocation(context.lines[0].getLoc(1), 12, 20);
    expectLocation(context.lines[1].getLoc(0), 10, 18);
    expectLocation(context.lines[1].getLoc(1), 10, 22);
}

// ---- The height text

TEST(Marker, HeightReplacesTheFirstHashWithThePlansLengthFormat)
{
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    room_test_support::FloorPlan plan(document, 1);
    auto* marker = new Marker();
    plan.getPicture()->addA(marker, -1, false);
    marker->setHeight(96);
    const std::string formatted = plan.getPicture()->getCadDefaults().getLineLengthFormat().formatNumber(96);
    ASSERT_FALSE(formatted.empty());

    std::string text = "Top #";
    marker->substitueHeight(text);
    EXPECT_EQ(text, "Top " + formatted);
    text = "# and #";
    marker->substitueHeight(text);
    EXPECT_EQ(text, formatted + " and #");
    text = "no height";
    marker->substitueHeight(text);
    EXPECT_EQ(text, "no height");
}

TEST(Marker, HeightWithoutAPlanIsReportedAndLeftOut)
{
    model_test_support::ShownMessages shown;
    MeasuredMarker marker;
    marker.setHeight(96);
    std::string text = "Top #";
    marker.substitueHeight(text);
    EXPECT_EQ(text, "Top #");
    marker.setTextAboveLine("#");
    marker.setCharSize(1);
    EXPECT_EQ(marker.getTextWidth(CalloutBase::AboveLineWidth), 0);
    std::vector<std::string> texts;
    for (const error::MessageInformation& message : shown.all())
        texts.push_back(message.mMessage);
    EXPECT_EQ(texts, std::vector<std::string>(2, "Assertion failed:  getBasePlanPtr() != NULL"));
}

// ---- Stored form

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    writeTo(stream);
    return Bytes(bytes.begin(), bytes.end());
}

void readAt(Marker& marker, const Bytes& stored, int version)
{
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    marker.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size()) << "every byte used at " << version;
}

Marker storedMarker()
{
    Marker marker(location(3, 4), 5, nullptr, 30);
    marker.setTextAboveLine("EL #");
    marker.setStyle(DiamondMarker);
    marker.setHeight(96);
    marker.setMarkerOption(true);
    return marker;
}

TEST(MarkerStream, CurrentLayoutAppendsHeightAndOption)
{
    Marker marker = storedMarker();
    const Bytes expected = ByteBuilder()
                               .raw(bytesOf([&](baseIOStream& s) { marker.CalloutBase::write(s); }))
                               .f64(96)
                               .u8(1)
                               .bytes();
    const Bytes written = bytesOf([&](baseIOStream& s) { marker.write(s); });
    EXPECT_EQ(written, expected);

    Marker read;
    readAt(read, written, currentStreamVersion);
    EXPECT_TRUE(read == marker);
}

TEST(MarkerStream, VersionsWithTheDroppedFieldsSkipThem)
{
    Marker marker = storedMarker();
    const Bytes base = bytesOf([&](baseIOStream& s) { marker.CalloutBase::write(s); });
    const struct
    {
        int version;
        bool dropped;
    } cases[] = {{1718, false}, {1719, true}, {1724, true}, {1725, false}};
    for (const auto& c : cases) {
        ByteBuilder bytes;
        bytes.raw(base);
        if (c.dropped)
            bytes.str("x").u8(7).str("yz");
        bytes.f64(96).u8(1);
        Marker read;
        readAt(read, bytes.bytes(), c.version);
        EXPECT_TRUE(read == marker) << c.version;
    }
}

struct OldRecordCase
{
    int version;
    std::uint8_t storedStyle;
    CalloutStyle style;
    bool crossSectionLine;
    double lineLength;
    bool option;
};

// A marker record of versions 1226 to 1412: text attributes (size 5, "Arial", no character set, level in
// view), the CAD part with the segment (radius 5), empty texts, no fixed diameter, the line length 40, the
// style byte, the transparent byte, the height 96 and (from 1362) the option byte 1.
Bytes oldMarkerRecord(int version, std::uint8_t style)
{
    ByteBuilder bytes;
    bytes.f64(5).str("Arial").u8(0).u8(1);
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    bytes.str("").str("").i32(-1).u8(0).u8(0);
    bytes.f64(40);
    bytes.u8(style).u8(0);
    bytes.f64(96);
    if (version >= 1362)
        bytes.u8(1);
    return bytes.bytes();
}

TEST(MarkerStream, OldRecordsBecomeMarkersSizedAsBefore)
{
    // Before 1342 a marker whose stored style was not quartered has its line sized to 2R + half the text
    // above (R = 5, no text: 10).
    const OldRecordCase cases[] = {
        {1341, 22, CrossMarker, false, 10, false},  {1342, 22, CrossMarker, false, 40, false},
        {1361, 22, CrossMarker, false, 40, false},  {1362, 22, CrossMarker, false, 40, true},
        {1341, 20, QuadrantMarker, false, 40, false}, {1341, 13, QuadrantMarker, false, 10, false},
        {1400, 13, QuadrantMarker, false, 40, true}, {1400, 14, QuadrantMarker, true, 40, true},
        {1400, 1, QuadrantMarker, true, 40, true},
    };
    for (const OldRecordCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " style " << int(c.storedStyle));
        Marker marker;
        readAt(marker, oldMarkerRecord(c.version, c.storedStyle), c.version);
        EXPECT_EQ(marker.getStyle(), c.style);
        EXPECT_EQ(marker.hasCrossSectionLine(), c.crossSectionLine);
        EXPECT_DOUBLE_EQ(marker.getLineLen(), c.lineLength);
        EXPECT_DOUBLE_EQ(marker.getHeight(), 96);
        EXPECT_EQ(marker.getMarkerOption(), c.option);
        EXPECT_DOUBLE_EQ(marker.trueRadius(), 5) << "a stream without a document keeps the radius";
    }
}

TEST(MarkerStream, ConvertedStylesTakeTheDocumentsRadius)
{
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    for (const bool layout : {false, true}) {
        document.setLayout(layout);
        const Bytes stored = oldMarkerRecord(1400, 13);
        std::vector<unsigned char> data(stored.begin(), stored.end());
        Dyn_BuffIOStream stream(data, 1400, baseIOStream::in);
        stream.setManagedDocumentPtr(&document, false);
        Marker marker;
        marker.read(stream);
        EXPECT_DOUBLE_EQ(marker.trueRadius(), layout ? 2.0 / 12.0 * sm_in : 2 * sm_in);
    }
}

// A marker record of version 131-299: the centre (four unused bytes, two doubles), the old text attributes (no text of their own, size 5,
// radius 7, angle code 0, line length 30, the style byte, colour 3, layer 0, no font, no flags), then the
// marker's own part: the old int16 height, the 80-byte text field and, from 205, the int32 height.
Bytes veryOldMarkerRecord(int version, std::uint8_t style, const std::string& text, std::int16_t oldHeight,
                          std::int32_t height)
{
    ByteBuilder bytes;
    bytes.u32(0).f64(3).f64(4);
    bytes.u32(0).i16(0).f32(5);
    bytes.f32(7).i16(0).i16(30).u8(style);
    bytes.u8(0).u8(3).u8(0).u32(0);
    bytes.i16(-1).u32(0).raw(Bytes(6, 0));
    bytes.i16(oldHeight);
    Bytes field(80, 0);
    std::copy(text.begin(), text.end(), field.begin());
    bytes.raw(field);
    if (version > 204)
        bytes.i32(height);
    return bytes.bytes();
}

TEST(MarkerStream, VeryOldCalloutRecordsBecomeQuadrantMarkers)
{
    // The stored style 13 is no marker style: the marker becomes a quadrant marker with the document's radius,
    // and its leader line is sized for the symbol and half the text above (2R + 6 / 2).
    const struct
    {
        int version;
        double height;
        std::string above;
        std::string below;
    } cases[] = {
        {250, 48 * sm_frac, "N1/2", ""},
        {200, 32 * sm_frac, "N1", "2"},
    };
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const Bytes stored = veryOldMarkerRecord(c.version, 13, "N1/2", 32, 48);
        std::vector<unsigned char> data(stored.begin(), stored.end());
        Dyn_BuffIOStream stream(data, c.version, baseIOStream::in);
        stream.setManagedDocumentPtr(&document, false);
        SizedMarker marker(CrossMarker, 1, 1, 6, 0);
        marker.read(stream);
        EXPECT_EQ(stream.getPosition(), stream.size()) << "every byte used";
        EXPECT_EQ(marker.getStyle(), QuadrantMarker);
        EXPECT_FALSE(marker.hasCrossSectionLine());
        EXPECT_DOUBLE_EQ(marker.trueRadius(), 2 * sm_in);
        EXPECT_DOUBLE_EQ(marker.getCrossSectionVector().getVectorLength(), 4 * sm_in + 3);
        expectLocation(marker.getCenter(), 3, 4);
        EXPECT_DOUBLE_EQ(marker.getCharSize(), 5);
        EXPECT_DOUBLE_EQ(marker.getHeight(), c.height);
        EXPECT_EQ(marker.getTextAboveLine(), c.above);
        EXPECT_EQ(marker.getTextBelowLine(), c.below);
        EXPECT_FALSE(marker.getMarkerOption());
    }
}

// ---- Marker defaults

TEST(MarkerDefaults, RoundTripKeepsTheMarkerOutOfEveryRegistry)
{
    material_test_support::FakePlanInfoResolver resolver; // markers made for a document look up its defaults
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document(&info);
    Marker held(&document.getDocument());
    ASSERT_TRUE(held.isManaged());
    held.setHeight(12);
    held.setStyle(DotMarker);
    MarkerDefaults set(held);
    set.setName("Datum");
    EXPECT_FALSE(set.getMarkerObj().isManaged());

    const auto read = held_defaults_test_support::expectRecordAndReadBack(
        set, document, [](MarkerDefaults& s) -> Marker& { return s.getMarkerObj(); });
    EXPECT_EQ(read->getName(), "Datum");
    EXPECT_EQ(read->getMarkerObj().getHeight(), 12);
}

TEST(MarkerDefaults, CloneIsIndependent)
{
    MarkerDefaults set;
    set.setName("Heights");
    std::unique_ptr<SaveableDefaultObject> clone(set.clone());
    auto* const copy = dynamic_cast<MarkerDefaults*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "Heights");
    EXPECT_EQ(copy->getId(), set.getId());
    copy->getMarkerObj().setHeight(120);
    EXPECT_DOUBLE_EQ(set.getMarkerObj().getHeight(), 0);
    EXPECT_EQ(set.which(), 134);
}

// The conversions of old default objects that the model library makes itself.
class LibraryDefaultsOwner : public DefaultsOwner
{
public:
    using DefaultsOwner::convertLegacyDefault;
    using DefaultsOwner::DefaultsOwner;

protected:
    void createDefaultObject(DefaultObjectType) override {}
    void createSaveableDefaultObject(SaveableDefaultObjectType) override {}
};

TEST(MarkerDefaults, OldMarkerDefaultsBecomeMarkerSets)
{
    model_test_support::TestDocument document;
    const LibraryDefaultsOwner owner(document);
    Marker old;
    old.setHeight(48);
    old.setStyle(DotMarker);
    const std::unique_ptr<SaveableDefaultObject> set = owner.convertLegacyDefault(LegacyDefaultConversion::MarkerSet, old);
    const auto* const markers = dynamic_cast<const MarkerDefaults*>(set.get());
    ASSERT_NE(markers, nullptr);
    EXPECT_TRUE(markers->getMarkerObj() == old);
    EXPECT_EQ(owner.convertLegacyDefault(LegacyDefaultConversion::CalloutSet, old), nullptr);
    const MarkerDefaults notAMarker;
    EXPECT_EQ(owner.convertLegacyDefault(LegacyDefaultConversion::MarkerSet, notAMarker), nullptr);
}

} // namespace marker_test
