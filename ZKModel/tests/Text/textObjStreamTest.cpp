// The text box's stored form: the current record byte for byte, a round trip, and records of versions 1700,
// 1105, 1100 and 1000 hand-built in their own layouts.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace text_obj_stream_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    writeTo(stream);
    return Bytes(bytes.begin(), bytes.end());
}

// Reads the record at the version; every byte must be used.
void readAll(textObj& text, const Bytes& stored, int version)
{
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    try {
        text.read(stream);
    } catch (baseIOStream::exception fault) {
        ADD_FAILURE() << "fault " << fault << " at " << stream.getPosition() << " of " << stream.size();
    }
    EXPECT_EQ(stream.getPosition(), stream.size()) << "version " << version;
}

textObj sampleText()
{
    textObj text(nullptr);
    text.setAxis(pvector(location(1, 2), vector(0.0, -1.0, 30.0)));
    text.setBoxWidth(80);
    text.setCharSize(10);
    text.setText("Ab\tc\r\nd", false);
    text.calculateNumTabs();
    text.clearTabStops();
    text.setTabStop(0, 12);
    text.setTabStop(1, 30);
    text.setAlignment(text::HorizontalAlignment::justified);
    text.setHyperLink("www.x.org");
    text.setTextFlag(textObj::kShowTableGrid, true);
    text.setTextFlag(textObj::kTitleRow, true);
    text.setTextFlag(textObj::kOldArrowPresent, true);
    text.setSizeFlag(textObj::kAutomaticHeight, true);
    text.setMargins(1.5, 2.5, 3.5, 4.5);
    return text;
}

TEST(textObjStream, CurrentLayout)
{
    textObj text = sampleText();
    ByteBuilder expected;
    expected.raw(bytesOf([&](baseIOStream& s) { text.BoxInterface::write(s); }));
    expected.raw(bytesOf([&](baseIOStream& s) { text.rootTextObject::write(s); }));
    expected.str("Ab\tc\r\nd");
    expected.i32(2).i16(12).i16(30);
    expected.i32(3);
    expected.str("www.x.org");
    expected.u8(0x02 | 0x04 | 0x40); // text flags 0-6 (the old-arrow bit is not stored), not hidden
    expected.u8(0x02);               // automatic height in bit 1
    expected.f64(1.5).f64(2.5).f64(3.5).f64(4.5);
    EXPECT_EQ(bytesOf([&](baseIOStream& s) { text.write(s); }), expected.bytes());
}

TEST(textObjStream, HiddenAndSizeFlagBits)
{
    textObj text(nullptr);
    text.setHidden(true);
    text.setSizeFlag(textObj::kAutomaticWidth, true);
    const Bytes written = bytesOf([&](baseIOStream& s) { text.write(s); });
    const std::size_t size = written.size();
    EXPECT_EQ(written[size - 34], 0x80) << "hidden in bit 7 of the text flag byte";
    EXPECT_EQ(written[size - 33], 0x01) << "automatic width in bit 0";
}

TEST(textObjStream, RoundTrip)
{
    textObj text = sampleText();
    text.setBoldText(true);
    text.setLevelInView(true);
    const Bytes written = bytesOf([&](baseIOStream& s) { text.write(s); });
    textObj read(nullptr);
    readAll(read, written, currentStreamVersion);
    EXPECT_EQ(read.getText(), text.getText());
    EXPECT_EQ(read.getNumTabs(), 1);
    EXPECT_EQ(read.getNumTabStops(), 2u);
    EXPECT_EQ(read.getTabStop(1), 30);
    EXPECT_EQ(read.getAlignment(), text::HorizontalAlignment::justified);
    EXPECT_EQ(read.getHyperLink(), "www.x.org");
    EXPECT_EQ(read.getTextFlags(), 0x02 | 0x04 | 0x40);
    EXPECT_TRUE(read.hasSizeFlag(textObj::kAutomaticHeight));
    EXPECT_FALSE(read.hasSizeFlag(textObj::kAutomaticWidth));
    EXPECT_DOUBLE_EQ(read.getBottomMargin(), 4.5);
    EXPECT_DOUBLE_EQ(read.getCharSize(), 10);
    EXPECT_TRUE(read.getBoldText());
    EXPECT_TRUE(read.getLevelInView());
    EXPECT_EQ(read.getOrigin(), location(1, 2));
    EXPECT_DOUBLE_EQ(read.getBoxHeight(), 30);
    EXPECT_DOUBLE_EQ(read.getBoxWidth(), 80);
    EXPECT_EQ(bytesOf([&](baseIOStream& s) { read.write(s); }), written);
}

// The box record of versions 1054 and later: the CAD part (with the axis inside before 1413), width, corner
// radius, flags, fill (without its weight up to 1102).
Bytes oldBoxRecord(int version)
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    if (version >= 1413)
        bytes.f64(1).f64(2).f64(0).f64(-1).f64(5);
    bytes.f64(40).f64(0).u8(0x10);
    Bytes fill = bytesOf([](baseIOStream& s) { FillObject().write(s); });
    if (version <= FillObject::kLastVersionWithoutWeight)
        fill.resize(fill.size() - 2);
    bytes.raw(fill);
    return bytes.bytes();
}

// The text attributes of versions 1044-1199 (identity from 1062) and of 1229 on: size 10, font "Arial".
Bytes textAttributes(int version)
{
    ByteBuilder bytes;
    if (version >= 1062 && version < 1229)
        bytes.u32(0xFFFFFFFF);
    bytes.f64(10).str("Arial").u8(0);
    if (version >= 1464)
        bytes.u8(0);
    return bytes.u8(version >= 1054 ? 0x01 : 0x02).bytes(); // level in view
}

// The text box's own fields of versions 1100 and later.
Bytes textFields(std::uint8_t flagByte)
{
    return ByteBuilder()
        .str("Hi")
        .i32(1)
        .i16(25)
        .i32(1)
        .str("")
        .u8(flagByte)
        .u8(0x03)
        .f64(1)
        .f64(2)
        .f64(3)
        .f64(4)
        .bytes();
}

TEST(textObjStream, HiddenBitOfOldVersions)
{
    struct Case
    {
        int version;
        bool hidden;
    };
    // Versions up to 1104 stored a bit 7 that did not mean hidden.
    const Case cases[] = {{1100, false}, {1104, false}, {1105, true}, {1700, true}};
    for (const Case& c : cases) {
        ByteBuilder bytes;
        bytes.raw(oldBoxRecord(c.version)).raw(textAttributes(c.version)).raw(textFields(0x81));
        textObj text(nullptr);
        readAll(text, bytes.bytes(), c.version);
        EXPECT_EQ(text.hidden(), c.hidden) << c.version;
        EXPECT_EQ(text.isPersistent(), !c.hidden) << c.version;
        EXPECT_TRUE(text.isRoomLabel());
        EXPECT_EQ(text.getText(), "Hi");
        EXPECT_EQ(text.getNumTabStops(), 1u);
        EXPECT_EQ(text.getTabStop(0), 25);
        EXPECT_EQ(text.getAlignment(), text::HorizontalAlignment::center);
        EXPECT_TRUE(text.hasSizeFlag(textObj::kAutomaticWidth));
        EXPECT_TRUE(text.hasSizeFlag(textObj::kAutomaticHeight));
        EXPECT_DOUBLE_EQ(text.getLeftMargin(), 1);
        EXPECT_DOUBLE_EQ(text.getBottomMargin(), 4);
        EXPECT_DOUBLE_EQ(text.getBoxWidth(), 40);
        EXPECT_DOUBLE_EQ(text.getCharSize(), 10);
        EXPECT_TRUE(text.getLevelInView()) << c.version;
        EXPECT_EQ(text.getFontName(), "Arial");
    }
}

// Renames the macros of old texts by putting brackets around the text.
class MacroRenamingApplication : public ApplicationManagerDLLInterface
{
public:
    MacroRenamingApplication() : mPrevious(getApplicationManager()) { setApplicationManager(this); }
    ~MacroRenamingApplication() override { setApplicationManager(mPrevious); }
    TrelmViewBase* getFrontView() const override { return nullptr; }
    std::string convertLegacyTextMacros(const std::string& text, basePlan*) override { return "[" + text + "]"; }

private:
    ApplicationManagerDLLInterface* mPrevious;
};

TEST(textObjStream, TextsBefore1655HaveTheirMacrosRenamed)
{
    MacroRenamingApplication application;
    for (const int version : {1654, 1655}) {
        ByteBuilder bytes;
        bytes.raw(oldBoxRecord(version)).raw(textAttributes(version)).raw(textFields(0));
        textObj text(nullptr);
        readAll(text, bytes.bytes(), version);
        EXPECT_EQ(text.getText(), version < 1655 ? "[Hi]" : "Hi");
    }
}

// A text box of version 1000 at (5, 6): "Hi" of size 10, a room label in bold on layer 7, coloured (10, 20, 30),
// 50 wide and one line high, right-aligned, stops 10 and 20, with an old arrow record of `arrowCount` arrows.
Bytes version1000Record(std::int16_t arrowCount)
{
    ByteBuilder bytes;
    bytes.f64(5).f64(6);                              // origin
    bytes.i32(2).f64(10);                             // text length, size
    bytes.f64(0).i16(1).i16(0).u8(0);                 // callout figure: angle code 1 (0 degrees)
    bytes.i32(7);                                     // layer
    bytes.i16(-1);                                    // font index
    bytes.i32(0x40 | 0x04);                           // room label (bit 6), bold (bit 2)
    bytes.raw({'H', 'i', 0});                         // the text
    bytes.u8(0).u8(10).u8(20).u8(30).u8(0);           // colour record (a pad byte before 1028)
    bytes.f64(50).f64(15.5);                          // box width and height (one line of size 10)
    bytes.i32(2).i16(10).i16(20);                     // stops
    bytes.i32(2);                                     // alignment: right
    bytes.f64(100).f64(-50);                          // an old arrow record: tip 0, then tip 1 and the bends
    for (int i = 0; i < 6; ++i)
        bytes.f64(0);
    bytes.i16(1).i16(1).i16(arrowCount).i16(0).i16(11).i16(5).u8(0).u8(0).u8(0).u8(0).u8(0).i16(0);
    return bytes.bytes();
}

TEST(textObjStream, Version1000KeepsTheOldBoxAndAttributeLayout)
{
    angleX::setupAngleX();
    // An opaque fill answers the preferences' background colour.
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(RGBColor(255, 255, 255))));
    textObj text(nullptr);
    readAll(text, version1000Record(0), 1000);

    const double unit = 6.8;
    EXPECT_DOUBLE_EQ(text.getBoxWidth(), 1.4 * unit + 50) << "the old width is inside 0.7 units of margin";
    EXPECT_DOUBLE_EQ(text.getLeftMargin(), 0.7 * unit);
    EXPECT_DOUBLE_EQ(text.getRightMargin(), 0.7 * unit);
    EXPECT_DOUBLE_EQ(text.getTopMargin(), 0);
    EXPECT_NEAR(text.getBoxHeight(), 15.5, 1e-9) << "refitted to its one line";
    EXPECT_NEAR(text.getObjectPVector().vec.vGetx(), 0, 1e-12);
    EXPECT_NEAR(text.getObjectPVector().vec.vGety(), -1, 1e-12) << "the direction along the text turned down";
    EXPECT_TRUE(text.hasTextFlag(textObj::kSingleLine)) << "a box one line high is a single line";
    EXPECT_TRUE(text.isRoomLabel());
    EXPECT_TRUE(text.getBoldText());
    EXPECT_EQ(text.getText(), "Hi");
    EXPECT_EQ(text.getAlignment(), text::HorizontalAlignment::right);
    EXPECT_EQ(text.getNumTabStops(), 2u);
    EXPECT_EQ(text.getRawLayerIndex(), LayerID(7));
    EXPECT_EQ(text.getColorInfo().getColorRGB(), RGBColor(10, 20, 30));
    EXPECT_TRUE(text.getV9Compatible()) << "the font came by index";
    EXPECT_DOUBLE_EQ(text.getCharSize(), 10);
    EXPECT_EQ(text.getLayoutPage(), 0);
    EXPECT_EQ(text.getFillType(), 1) << "not transparent: a solid background fill";
    EXPECT_TRUE(text.getFillObject().isBackgroundFill());
}

TEST(textObjStream, Version1700ReadsTheCurrentFieldsBehindItsBoxRecord)
{
    ByteBuilder bytes;
    bytes.raw(oldBoxRecord(1700)).raw(textAttributes(1700)).raw(textFields(0x04));
    textObj text(nullptr);
    readAll(text, bytes.bytes(), 1700);
    EXPECT_TRUE(text.hasTextFlag(textObj::kShowTableGrid));
    EXPECT_FALSE(text.hidden());
    EXPECT_EQ(text.getOrigin(), location(1, 2));
    EXPECT_DOUBLE_EQ(text.getBoxHeight(), 5) << "no old box size, no refitting";
}

TEST(textObjStream, TailOfRecordsBefore300)
{
    struct Case
    {
        int version;
        std::string stored; // the characters after the fixed part
        std::string text;
        bool grid;
        bool singleLine;
        std::size_t bytesRead;
    };
    const Case cases[] = {
        {250, "a\tb", "a\tb", true, true, 4},
        {150, "a b", "a b", false, true, 4},   // before 204 a text without tabs shows no grid
        {250, "x\ry", "x\ry", true, false, 4}, // two lines are no single line
        {300, "abc", "   ", true, true, 0},   // from 300 on there is no tail
    };
    for (const Case& c : cases) {
        textObj text(nullptr);
        text.setText("   ", false);
        text.setTextFlag(textObj::kShowTableGrid, true);
        text.setTextFlag(textObj::kSingleLine, true);
        const Bytes stored = ByteBuilder().raw(Bytes(c.stored.begin(), c.stored.end())).u8(0).bytes();
        std::vector<unsigned char> data(stored.begin(), stored.end());
        Dyn_BuffIOStream stream(data, c.version, baseIOStream::in);
        text.readTail(stream);
        EXPECT_EQ(stream.getPosition(), c.bytesRead) << c.version;
        EXPECT_EQ(text.getText(), c.text);
        EXPECT_EQ(text.hasTextFlag(textObj::kShowTableGrid), c.grid) << c.version;
        EXPECT_EQ(text.hasTextFlag(textObj::kSingleLine), c.singleLine) << c.stored;
        if (c.bytesRead > 0) {
            EXPECT_GT(text.getBoxHeight(), 0) << "fitted to the text";
        }
    }
}

Bytes record(std::int16_t type, const Bytes& body)
{
    return ByteBuilder().i16(static_cast<std::int16_t>(4 + body.size())).i16(type).raw(body).bytes();
}

// Files of versions 204-299 keep the stops in a record of type 240 after the text's; any other record is left
// for the next reader.
TEST(textObjStream, SeparateTabStopRecords)
{
    stream_test_support::ReportRecorder reports;
    struct Case
    {
        int version;
        std::int16_t firstType;
        std::vector<std::int16_t> stops;
    };
    const Case cases[] = {
        {250, 240, {12, 34, 56}},
        {250, 300, {}}, // no stop record: no stops
        {350, 240, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
    };
    for (const Case& c : cases) {
        ByteBuilder file;
        file.raw(record(c.firstType, ByteBuilder().i16(12).i16(34).i16(56).u8(9).bytes())); // an odd last byte
        file.raw(record(300, Bytes{1, 2, 3, 4}));
        const auto path = stream_test_support::scratchPath("text-stops.dat");
        stream_test_support::writeFileBytes(path, file.bytes());
        pictIO io;
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(c.version);
        textObj text(nullptr);
        text.readRelatedObjects(io);
        std::vector<std::int16_t> stops;
        for (std::size_t i = 0; i < text.getNumTabStops(); ++i)
            stops.push_back(text.getTabStop(i));
        EXPECT_EQ(stops, c.stops) << c.version << " " << c.firstType;
        short length = 0;
        const objectHeader* next = io.readnext(length, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->type, c.firstType == 240 && c.version < 300 ? 300 : c.firstType);
    }
    EXPECT_TRUE(reports.assertionTexts().empty());

    textObj text(nullptr);
    tabStopReadHelper helper(text, 0);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    helper.write(out);
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("false"), std::string::npos) << "the record is never written";
}

TEST(textObjStream, OldArrowsBecomeArrowLinesOfThePlanBeingRead)
{
    angleX::setupAngleX();
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(RGBColor(255, 255, 255))));
    model_test_support::TestDocument document;
    room_test_support::FloorPlan plan{document, 1};
    const Bytes stored = version1000Record(1);
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 1000, baseIOStream::in);
    ReadingContext context;
    context.currentBasePlan = &plan;
    stream.setReadingContext(context);
    textObj text(nullptr);
    text.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size());
    EXPECT_FALSE(text.getArrowPresent()) << "the text keeps no arrow";
    const std::vector<CADObject*> waiting = plan.getPicture()->getDeferredReadList();
    ASSERT_EQ(waiting.size(), 1u) << "joins the plan once it is read";
    const auto listed = [&plan](const CADObject* object) {
        const picture::CADList& objects = plan.getPicture()->getCADList();
        for (long slot = 0; slot < objects.getCount(); ++slot)
            if (objects.at(slot) == object)
                return true;
        return false;
    };
    EXPECT_FALSE(listed(waiting[0]));
    plan.getPicture()->processDeferredReadList();
    EXPECT_TRUE(listed(waiting[0]));
}

} // namespace text_obj_stream_test
