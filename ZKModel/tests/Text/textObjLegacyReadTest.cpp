// The reader of the texts, callouts, markers and elevation points of old record files.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Terrain/ElevationPoint.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace text_legacy_read_test {

using material_test_support::Bytes;
using material_test_support::RecordFile;
using material_test_support::record;

Bytes bodyOf(lobject& object)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    object.write(stream);
    return Bytes(bytes.begin(), bytes.end());
}

class ReadTextAndCalloutsTest : public ::testing::Test
{
protected:
    // The record file: the record, then a line record that must be left for the next reader.
    std::unique_ptr<lobject> readRecord(short type, const Bytes& body)
    {
        const Bytes file = testsupport::ByteBuilder().raw(record(type, body)).raw(record(31, Bytes(8, 0))).bytes();
        records = std::make_unique<RecordFile>(file, currentStreamVersion);
        records->io.setManagedDocumentPtr(&document);
        records->next();
        return std::unique_ptr<lobject>(textObj::readTextAndCallouts(records->io, type));
    }

    short nextRecordType()
    {
        short length = 0;
        const objectHeader* const next = records->io.readnext(length, false);
        return next != nullptr ? next->type : -1;
    }

    // Callouts and markers made for the document look up its defaults (it keeps none).
    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    std::unique_ptr<RecordFile> records;
};

TEST_F(ReadTextAndCalloutsTest, EachKnownRecordTypeGivesItsObject)
{
    textObj text(nullptr);
    text.setText("Note", false);
    Callout callout(nullptr);
    callout.setHatCount(2, true);
    Marker marker(nullptr);
    marker.setHeight(36);
    ElevationPoint point(nullptr);
    point.setElevation(120);
    struct Case
    {
        short type;
        Bytes body;
        std::function<bool(const lobject&)> isExpected;
    };
    const Case cases[] = {
        {25, bodyOf(text),
         [](const lobject& o) { return dynamic_cast<const textObj&>(o).getText() == "Note"; }},
        {26, bodyOf(text),
         [](const lobject& o) { return dynamic_cast<const textObj&>(o).getText() == "Note"; }},
        {27, bodyOf(callout),
         [](const lobject& o) { return dynamic_cast<const Callout&>(o).getHatCount() == 2; }},
        {67, bodyOf(marker),
         [](const lobject& o) {
             return typeid(o) == typeid(Marker) && dynamic_cast<const Marker&>(o).getHeight() == 36;
         }},
        {201, bodyOf(point),
         [](const lobject& o) { return dynamic_cast<const ElevationPoint&>(o).getElevation() == 120; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<lobject> object = readRecord(c.type, c.body);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.isExpected(*object));
        EXPECT_EQ(nextRecordType(), 31);
        auto& made = dynamic_cast<CADObject&>(*object);
        if (made.isManaged())
            made.unManage();
    }
}

TEST_F(ReadTextAndCalloutsTest, AnUnknownRecordTypeGivesNothingAndReadsNothing)
{
    EXPECT_EQ(readRecord(31, Bytes(8, 0)), nullptr);
    EXPECT_EQ(nextRecordType(), 31) << "the record after the unread one follows";
}

// The body of a text record of a version before 204 up to its tab stops: the text "Hi" at (40, 30) in a box
// 100 wide and 20 high, with the given old flag word.
testsupport::ByteBuilder oldTextBody(std::int32_t flagWord)
{
    testsupport::ByteBuilder bytes;
    bytes.raw(Bytes(4, 0)).f64(40).f64(30);            // origin
    bytes.raw(Bytes(4, 0)).i16(2).f32(5);              // text length, character size
    bytes.f32(0).i16(0).i16(0).u8(0);                  // callout figure
    bytes.u8(0).u8(0).u8(0).raw(Bytes(4, 0));          // colour, layer
    bytes.i16(-1).i32(flagWord);                       // no font table entry, flag word
    bytes.raw(Bytes(6, 0));
    bytes.f32(100).f32(20);                            // box width and height
    bytes.raw(Bytes(10, 0));                           // tab stops
    return bytes;
}

const Bytes kOldTextTail{'H', 'i', 0}; // the text and its NUL, after the record's own fields

// The text "Hi" fitted to its box (old flag word bit 1) with the double-line and title-row flags (bits 9 and
// 11).
Bytes oldFittedText()
{
    return oldTextBody(0x2 | 0x200 | 0x800).raw(kOldTextTail).bytes();
}

TEST_F(ReadTextAndCalloutsTest, OldBoxesAreFittedToTheirText)
{
    model_test_support::ShownMessages shown; // the missing font is looked up in the preferences
    struct Case
    {
        int version;
        bool tableFlagsKept;
    };
    for (const Case& c : {Case{187, false}, Case{200, true}}) {
        SCOPED_TRACE(c.version);
        const Bytes file = testsupport::ByteBuilder().raw(record(25, oldFittedText())).bytes();
        records = std::make_unique<RecordFile>(file, c.version);
        records->io.setManagedDocumentPtr(&document);
        records->next();
        const std::unique_ptr<lobject> object(textObj::readTextAndCallouts(records->io, 25));
        const auto& text = dynamic_cast<const textObj&>(*object);
        EXPECT_EQ(text.getText(), "Hi");
        tRect<double> fitted{};
        text.setUpRect(fitted);
        EXPECT_NEAR(text.getBoxWidth(), fitted.right - fitted.left, 1e-9) << "the stored box was 100 wide";
        EXPECT_NEAR(text.getBoxHeight(), std::fabs(fitted.top - fitted.bottom), 1e-9);
        EXPECT_EQ(text.hasTextFlag(textObj::kDoubleLineUnderHeader), c.tableFlagsKept);
        EXPECT_EQ(text.hasTextFlag(textObj::kTitleRow), c.tableFlagsKept);
    }
}

// An old arrow record of version 150: one arrow from the bend (40, -20) to the tip (40, -60), so it turns
// away from the straight way down from the box.
Bytes oldArrowRecord()
{
    testsupport::ByteBuilder bytes;
    bytes.f32(40).f32(-60).f32(10).f32(-20);           // tip 0, bend 0
    bytes.f32(0).f32(0).f32(0).f32(0);                 // tip 1, bend 1
    bytes.i16(0).i16(0).i16(1).i16(0);                 // flags, count, special use
    return bytes.bytes();
}

TEST(ReadTextAndCallouts, OnlyARecordOfType26CarriesAnOldArrowThatBecomesAnArrowLineOfThePlan)
{
    model_test_support::ShownMessages shown; // the missing font is looked up in the preferences
    angleX::setupAngleX();
    struct Case
    {
        short type;
        Bytes body;
        std::size_t arrowLines;
    };
    const Case cases[] = {
        {26, oldTextBody(0).raw(oldArrowRecord()).raw(kOldTextTail).bytes(), 1},
        {25, oldTextBody(0).raw(kOldTextTail).bytes(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        model_test_support::TestDocument document;
        room_test_support::FloorPlan plan{document, 1};
        RecordFile records(record(c.type, c.body), 150);
        records.io.setManagedDocumentPtr(&document);
        ReadingContext context;
        context.currentBasePlan = &plan;
        records.io.setReadingContext(context);
        records.next();
        const std::unique_ptr<lobject> object(textObj::readTextAndCallouts(records.io, c.type));
        const auto& text = dynamic_cast<const textObj&>(*object);
        EXPECT_EQ(text.getText(), "Hi") << "every byte of the arrow was read before the text";
        EXPECT_FALSE(text.getArrowPresent()) << "the text keeps no arrow";
        const std::vector<CADObject*> waiting = plan.getPicture()->getDeferredReadList();
        ASSERT_EQ(waiting.size(), c.arrowLines);
        if (c.arrowLines == 1) {
            EXPECT_EQ(waiting[0]->which(), polyLine::kPolyLineType) << "the bend is kept";
            EXPECT_TRUE(dynamic_cast<ArrowInterface&>(*waiting[0]).getArrowPresent());
        }
    }
}

TEST(ElevationPoint, NewPointsAndTheLibraryIdentityFrom1638)
{
    ElevationPoint point(nullptr);
    EXPECT_EQ(point.getStyle(), CrossMarker);
    EXPECT_EQ(point.getObjectPVector().vec.angleRad(), 0.0);
    EXPECT_EQ(point.which(), 201);
    EXPECT_EQ(point.getDefaultLayerIndex(), LayerID(22));
    point.setElevation(48);

    std::vector<unsigned char> markerBytes;
    Dyn_BuffIOStream markerStream(markerBytes, currentStreamVersion, baseIOStream::out);
    point.Marker::write(markerStream);
    const Bytes markerPart(markerBytes.begin(), markerBytes.end());
    const Bytes whole = bodyOf(point);
    ASSERT_GT(whole.size(), markerPart.size());
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + static_cast<long>(markerPart.size())), markerPart);

    std::vector<unsigned char> data(whole.begin(), whole.end());
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
    ElevationPoint read(nullptr);
    read.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size());
    EXPECT_TRUE(read.equal(point));
    EXPECT_EQ(read.getUniqueId(), point.getUniqueId());
    read.setElevation(49);
    EXPECT_FALSE(read.equal(point));
}

} // namespace text_legacy_read_test
