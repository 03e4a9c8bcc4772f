// Old text arrows: the record at every version gate, the point accessors, and their conversion into CAD lines
// and polylines in a plan or a block.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace arrow_object_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

// A drawable text with the text attributes' own rule for where arrows start.
class PlainText : public CalloutBase
{
public:
    PlainText() : CalloutBase(nullptr) {}
    lobject* makeCopy() const override { return new PlainText(*this); }
    std::int16_t which() const override { return 27; }
};

// A drawable text whose arrows all start at the origin.
class ArrowText : public PlainText
{
public:
    lobject* makeCopy() const override { return new ArrowText(*this); }
    location getStartLoc(short, const arrowObject&) const override { return location(0, 0); }
};

struct StoredArrows
{
    location tip0{10, 20};
    location tip1{-30, 40};
    location bend0{5, 6};
    location bend1{-7, 8};
    std::int16_t count = 2;
    std::int16_t special = 1;
    std::int16_t kind = 5;
    std::int16_t size = 70;
    std::int16_t colourIndex = 3;
    std::int16_t lineWeight = 0;
};

// A colour record (default flag, red, green, blue) of red; files before 1028 padded it to four bytes.
Bytes redRecord(int version)
{
    ByteBuilder bytes;
    bytes.u8(0).u8(255).u8(0).u8(0);
    if (version < 1028)
        bytes.u8(0);
    return bytes.bytes();
}

void floatPair(ByteBuilder& out, const location& point)
{
    out.f32(static_cast<float>(point.pGetx())).f32(static_cast<float>(point.pGety()));
}

void doublePair(ByteBuilder& out, const location& point)
{
    out.f64(point.pGetx()).f64(point.pGety());
}

// The record as a file of the version stored it.
Bytes arrowRecord(int version, const StoredArrows& a)
{
    ByteBuilder out;
    if (version >= 900) {
        for (const location* point : {&a.tip0, &a.tip1, &a.bend0, &a.bend1})
            doublePair(out, *point);
    } else {
        for (const location* point : {&a.tip0, &a.bend0, &a.tip1, &a.bend1})
            floatPair(out, *point);
    }
    out.i16(1).i16(0).i16(a.count);
    if (version >= 131)
        out.i16(a.special);
    if (version >= 167) {
        out.i16(a.kind).i16(a.size);
        if (version >= 332)
            out.raw(redRecord(version));
        else
            out.i16(a.colourIndex);
    }
    if (version >= 357)
        out.i16(a.lineWeight);
    return out.bytes();
}

arrowObject readArrows(Bytes bytes, int version)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    arrowObject arrows;
    arrows.read(stream);
    EXPECT_EQ(stream.getPosition(), bytes.size()) << "version " << version;
    return arrows;
}

TEST(arrowObject, RecordAtEachVersionGate)
{
    ColorInfo red(RGBColor(255, 0, 0), false);
    ColorInfo byIndex;
    byIndex.setColorByIndex(3, false);
    struct Case
    {
        int version;
        std::int16_t storedWeight;
        std::int16_t kind, size, lineWeight;
        bool specialUse;
        ColorInfo fill;
    };
    const Case cases[] = {
        {135, 0, 10, 50, -1, false, ColorInfo()}, // special use not yet kept
        {150, 0, 10, 50, -1, true, ColorInfo()},  // fixed old arrowhead: kind 8 renumbered to 10
        {200, 0, 7, 70, -1, true, byIndex},       // colour by index; kind 5 renumbered to 7
        {899, 9, 5, 70, 9, true, red},
        {900, 9, 5, 70, 9, true, red},
        {1000, 0, 5, 70, -1, true, red},          // a weight of 0 meant the default
        {1100, 0, 5, 70, 0, true, red},
    };
    for (const Case& c : cases) {
        StoredArrows stored;
        stored.lineWeight = c.storedWeight;
        SCOPED_TRACE(c.version);
        const arrowObject arrows = readArrows(arrowRecord(c.version, stored), c.version);
        EXPECT_EQ(arrows.getTip(0), stored.tip0);
        EXPECT_EQ(arrows.getTip(1), stored.tip1);
        EXPECT_EQ(arrows.getBend(0), stored.bend0);
        EXPECT_EQ(arrows.getBend(1), stored.bend1);
        EXPECT_TRUE(arrows.getFlag(0));
        EXPECT_FALSE(arrows.getFlag(1));
        EXPECT_EQ(arrows.getCount(), 2);
        EXPECT_EQ(arrows.getArrowType(), c.kind);
        EXPECT_EQ(arrows.getArrowSize(), c.size);
        EXPECT_EQ(arrows.getLineWeight(), c.lineWeight);
        EXPECT_EQ(arrows.getSpecialUse(), c.specialUse);
        EXPECT_TRUE(arrows.getFillColor() == c.fill);
    }
}

TEST(arrowObject, FaultingOldNumbersResetOnlyTheirArrow)
{
    StoredArrows stored;
    stored.bend0 = location(std::numeric_limits<double>::quiet_NaN(), 1.0);
    const arrowObject arrows = readArrows(arrowRecord(500, stored), 500);
    EXPECT_EQ(arrows.getTip(0), location(0, 0));
    EXPECT_EQ(arrows.getBend(0), location(0, 0));
    EXPECT_EQ(arrows.getTip(1), stored.tip1);
    EXPECT_EQ(arrows.getBend(1), stored.bend1);
}

TEST(arrowObject, WritingAndBadElementsAreReported)
{
    stream_test_support::ReportRecorder reports;
    arrowObject arrows;
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    arrows.write(stream);
    EXPECT_TRUE(bytes.empty());
    arrows.getTip(2);
    arrows.getBend(3);
    EXPECT_FALSE(arrows.getFlag(2));
    EXPECT_EQ(reports.assertionTexts(),
              (std::vector<std::string>{"Assertion failed:  false", "Assertion failed:  element < kMaxArrows",
                                        "Assertion failed:  element < kMaxArrows", "Assertion failed:  element < 2"}));
}

TEST(arrowObject, ArrowsStartAtTheirTipOrBendByTheirFlag)
{
    arrowObject arrows;
    arrows.getTip(0) = location(1, 2);
    arrows.getBend(0) = location(3, 4);
    arrows.getTip(1) = location(5, 6);
    arrows.getBend(1) = location(7, 8);
    arrows.setFlag(1, false);
    const PlainText text;
    EXPECT_EQ(text.getStartLoc(0, arrows), location(1, 2));
    EXPECT_EQ(text.getStartLoc(1, arrows), location(7, 8));
}

TEST(arrowObject, DefaultsAndDocumentKind)
{
    arrowObject arrows;
    EXPECT_EQ(arrows.getArrowType(), 11);
    EXPECT_EQ(arrows.getArrowSize(), 5 * sm_inch);
    EXPECT_EQ(arrows.getLineWeight(), -1);
    EXPECT_EQ(arrows.getCount(), 0);

    cad_block_test_support::ListDocument document;
    arrows.adjustDefaultsForDocType(document.getDocument());
    EXPECT_EQ(arrows.getArrowSize(), 6 * sm_inch);
    document.setLayout(true);
    arrows.adjustDefaultsForDocType(document.getDocument());
    EXPECT_EQ(arrows.getArrowSize(), 2) << "an eighth of an inch in sixteenths";
}

class ArrowConversion : public ::testing::Test
{
protected:
    // From the text at the origin, arrow 0 bends at (10, 10); arrow 1's bend lies 0.4 degrees off the straight
    // way to its tip, so the arrow turns by 0.8 degrees there.
    arrowObject twoArrows() const
    {
        arrowObject arrows;
        arrows.setCount(2);
        arrows.getTip(0) = location(20, 0);
        arrows.getBend(0) = location(10, 10);
        arrows.getTip(1) = location(0, 100);
        arrows.getBend(1) = location(50 * std::tan(0.4 * M_PI / 180.0), 50);
        arrows.setArrowType(14);
        arrows.setArrowSize(33);
        arrows.setFillColor(ColorInfo(RGBColor(0, 0, 255), false));
        return arrows;
    }

    std::vector<CADObject*> arrowsIn(const picture& cad) const
    {
        std::vector<CADObject*> found;
        for (long slot = 0; slot < cad.getCADList().getCount(); ++slot)
            if (CADObject* const object = cad.getCADList().at(slot))
                if (dynamic_cast<Line*>(object) != nullptr || dynamic_cast<polyLine*>(object) != nullptr)
                    found.push_back(object);
        return found;
    }

    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
    ArrowText text;
};

TEST_F(ArrowConversion, EachArrowInUseBecomesAnObjectInOrder)
{
    text.setLayer(LayerID(-12));
    text.setLayoutPage(3, false);
    twoArrows().convertToPolyline(&plan, &text, false);

    const std::vector<CADObject*> made = arrowsIn(*plan.getPicture());
    ASSERT_EQ(made.size(), 2u);
    auto* const bent = dynamic_cast<polyLine*>(made[0]);
    ASSERT_NE(bent, nullptr) << "arrow 0 turns at its bend";
    auto* const straight = dynamic_cast<Line*>(made[1]);
    ASSERT_NE(straight, nullptr) << "arrow 1 is straight within a degree";
    EXPECT_EQ(straight->getLoc(0), location(0, 0));
    EXPECT_EQ(straight->getLoc(1), location(0, 100));
    for (CADObject* object : made) {
        auto& settings = dynamic_cast<ArrowInterface&>(*object);
        EXPECT_TRUE(settings.getArrowPresent());
        EXPECT_EQ(settings.getArrowType(&plan), 14);
        EXPECT_EQ(settings.getArrowSize(&plan), 33);
        EXPECT_TRUE(settings.getArrowFillColor(&plan) == ColorInfo(RGBColor(0, 0, 255), false));
        EXPECT_EQ(object->getLayer(), LayerID(-12));
        EXPECT_EQ(object->getLayoutPage(), 3);
    }
}

TEST_F(ArrowConversion, ABendOfMoreThanADegreeIsKept)
{
    arrowObject arrows = twoArrows();
    arrows.setCount(2);
    arrows.getBend(1) = location(50 * std::tan(0.6 * M_PI / 180.0), 50);
    arrows.convertToPolyline(&plan, &text, false);
    const std::vector<CADObject*> made = arrowsIn(*plan.getPicture());
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(dynamic_cast<polyLine*>(made[1]), nullptr);
}

TEST_F(ArrowConversion, NoArrowsInUseConvertNothing)
{
    arrowObject none = twoArrows();
    none.setCount(0);
    none.convertToPolyline(&plan, &text, false);
    EXPECT_TRUE(arrowsIn(*plan.getPicture()).empty());
}

TEST_F(ArrowConversion, DeferredArrowsWaitForTheRestOfThePlan)
{
    twoArrows().convertToPolyline(&plan, &text, true);
    EXPECT_TRUE(arrowsIn(*plan.getPicture()).empty());
    EXPECT_EQ(plan.getPicture()->getDeferredReadList().size(), 2u);
    plan.getPicture()->processDeferredReadList();
    EXPECT_EQ(arrowsIn(*plan.getPicture()).size(), 2u);
}

TEST_F(ArrowConversion, ArrowOfAManagedTextFollowsIt)
{
    text.setManager(document);
    arrowObject one = twoArrows();
    one.setCount(1);
    one.convertToPolyline(&plan, &text, false);
    const std::vector<CADObject*> made = arrowsIn(*plan.getPicture());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->isManaged());
    const auto& settings = dynamic_cast<const ArrowInterface&>(*made[0]);
    EXPECT_TRUE(settings.getTailReference().isAttachedTo(static_cast<const ManagedObject&>(text)));
    text.unManage();
}

TEST_F(ArrowConversion, IntoABlockAndMissingTargets)
{
    cadBlock block(nullptr);
    twoArrows().convertToPolyline(&block, &text);
    ASSERT_EQ(block.getItems().getCount(), 2);
    EXPECT_NE(dynamic_cast<polyLine*>(block.getItems().at(0)), nullptr);
    EXPECT_NE(dynamic_cast<Line*>(block.getItems().at(1)), nullptr);

    stream_test_support::ReportRecorder reports;
    twoArrows().convertToPolyline(static_cast<basePlan*>(nullptr), &text, false);
    twoArrows().convertToPolyline(static_cast<cadBlock*>(nullptr), &text);
    EXPECT_EQ(reports.assertionTexts(),
              (std::vector<std::string>{"Assertion failed:  bPlan != NULL", "Assertion failed:  _cadBlock != NULL"}));
}

} // namespace arrow_object_test
