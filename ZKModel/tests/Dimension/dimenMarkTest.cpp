#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/tests/support/DimensionStreamTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_mark_test {

using dimension_stream_test_support::currentMarkBytes;
using dimension_stream_test_support::DimensionFactory;
using dimension_stream_test_support::markWithCurrentSettings;
using model_test_support::TestDocument;
using testsupport::ByteBuilder;

class dimenMarkTest : public ::testing::Test
{
protected:
    std::unique_ptr<Line> managedLine()
    {
        auto line = std::make_unique<Line>(pvector(location(0.0, 0.0), location(10.0, 0.0)));
        line->setManager(document);
        return line;
    }

    std::vector<unsigned char> written(const dimenMark& mark)
    {
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        mark.write(out);
        return bytes;
    }

    dimenMark readAt(int version, const std::vector<std::uint8_t>& bytes)
    {
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream in(data, version, baseIOStream::in);
        in.setManagedDocumentPtr(&document, false);
        dimenMark mark;
        mark.read(in);
        EXPECT_EQ(in.getPosition(), data.size()) << "the whole record is read at version " << version;
        return mark;
    }

    DimensionFactory factory;
    TestDocument document;
};

TEST_F(dimenMarkTest, MarkedObjectIsHeldByIdentifierAndGoneWithTheObject)
{
    auto line = managedLine();
    dimenMark mark;
    mark.setMarkedObject(line.get());
    EXPECT_EQ(mark.getMarkedID().getID(), line->getID());
    const dimenMark copy = mark;
    EXPECT_EQ(copy.getMarkedObject(), line.get());

    line.reset();
    EXPECT_EQ(mark.getMarkedObject(), nullptr) << "a deleted object no longer resolves";
    EXPECT_EQ(copy.getMarkedObject(), nullptr);

    Line scratch(pvector(location(0.0, 0.0), location(1.0, 0.0)));
    mark.setMarkedObject(&scratch);
    EXPECT_TRUE(mark.getMarkedID().getID().isNoID()) << "an object without identity gives no identifier";
    EXPECT_EQ(mark.getMarkedObject(), &scratch);
    mark.setMarkedObject(nullptr);
    EXPECT_EQ(mark.getMarkedObject(), nullptr);
}

TEST_F(dimenMarkTest, EqualityAsksForTheSameTypeObjectAndExtraTextIsNotStored)
{
    auto line = managedLine();
    dimenMark mark = markWithCurrentSettings(1.0, 2.0, 4);
    mark.setMarkedObject(line.get());
    const dimenMark copy = mark;
    EXPECT_TRUE(copy == mark);
    dimenMark rebuilt = mark;
    rebuilt.setMarkType(std::make_shared<CabinetDimenMarkType>(1, 3));
    EXPECT_FALSE(rebuilt == mark) << "an equal but separate type object";

    mark.setExtraText("EQ");
    EXPECT_EQ(mark.getExtraText(), "EQ");
    const std::vector<unsigned char> stored = written(mark);
    EXPECT_FALSE(readAt(currentStreamVersion, {stored.begin(), stored.end()}).hasExtraText());
    mark.setExtraText("");
    EXPECT_FALSE(mark.hasExtraText());
}

TEST_F(dimenMarkTest, CurrentRecordByteForByteAndBack)
{
    auto line = managedLine();
    dimenMark mark = markWithCurrentSettings(12.5, -3.0, 2);
    mark.setMarkedObject(line.get());
    mark.setLegacyOffset(7.0);
    mark.setMoving(true);

    const std::vector<std::uint8_t> expected = currentMarkBytes(12.5, -3.0, 2, line->getID()).bytes();
    const std::vector<unsigned char> bytes = written(mark);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    const dimenMark read = readAt(currentStreamVersion, expected);
    EXPECT_EQ(read.getMarkedObject(), line.get());
    EXPECT_DOUBLE_EQ(read.getDistance(), 12.5);
    EXPECT_DOUBLE_EQ(read.getDistToMark(), -3.0);
    EXPECT_EQ(read.getMarkedIndex(), 2);
    EXPECT_EQ(read.getNumOffset(), vector(3.0, 4.0));
    EXPECT_EQ(read.getExtOffset(), 1.0);
    EXPECT_EQ(read.getExtAbove(), 2.0);
    EXPECT_EQ(read.getExtBelow(), 4.0);
    EXPECT_FALSE(read.getUseDefaultExt());
    EXPECT_FALSE(read.getStretch());
    EXPECT_TRUE(read.getProximityFixed());
    EXPECT_TRUE(read.isCenterline());
    EXPECT_FALSE(read.isMoving()) << "the moving flag is not stored";
    EXPECT_EQ(read.getLegacyOffset(), 0.0);
    ASSERT_NE(read.getMarkType(), nullptr);
    EXPECT_TRUE(*read.getMarkType() == CabinetDimenMarkType(1, 3));
}

TEST_F(dimenMarkTest, WritingWithoutMarkTypeIsRefused)
{
    dimenMark mark;
    EXPECT_THROW(written(mark), ArtException);
}

TEST_F(dimenMarkTest, TypeObjectOfAnotherClassIsRefusedWithAMessage)
{
    stream_test_support::ReportRecorder reports;
    std::vector<std::uint8_t> bytes = currentMarkBytes(1.0, 1.0, 0, TrelmUUID::getNoID()).bytes();
    bytes.resize(bytes.size() - 10);
    const std::vector<std::uint8_t> typeCode = ByteBuilder().i16(Line::kLineType).bytes();
    Line plain(pvector(location(0.0, 0.0), location(1.0, 0.0)));
    const std::vector<unsigned char> lineBytes = stream_test_support::objectBytes(plain);
    bytes.insert(bytes.end(), typeCode.begin(), typeCode.end());
    bytes.insert(bytes.end(), lineBytes.begin(), lineBytes.end());

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream in(data, currentStreamVersion, baseIOStream::in);
    dimenMark mark;
    EXPECT_THROW(mark.read(in), baseIOStream::exception);
    EXPECT_EQ(reports.ids(), std::vector<long>{272011607});
}

// The layouts of old files: what each version stores and how it is taken into the current fields.
struct OldMarkCase
{
    int version;
    std::vector<std::uint8_t> bytes;
    double distance;
    double legacyOffset;
    double distToMark;
    std::int32_t legacyType;
    std::int32_t legacyObjectIndex;
    std::int32_t markedIndex;
    std::int32_t kind;
    bool flag1;
    bool flag2;
    std::int32_t index;
    std::int32_t value;
    vector numOffset;
    double extOffset;
    double extBelow;
    bool useDefault;
    bool proximityFixed;
};

TEST_F(dimenMarkTest, OldLayoutsAreReadIntoTheCurrentFields)
{
    const double in3 = 3.0 * sm_in;
    const std::vector<OldMarkCase> cases = {
        // A float distance with an int16 offset (also the marked index below 438), an int16 distance to the
        // mark, a byte kind, the byte 255 = flag 1, a packed object number and byte number offsets.
        {437,
         ByteBuilder().f32(10.0f).i16(8).i16(-24).u8(5).u8(255).i32(123457).u8(3).u8(0xFC).bytes(),
         10.0 + 8 * sm_hfrac, 8 * sm_hfrac, -24.0, 2, 13456, 8, 5, true, false, 0, 1, vector(3.0, -4.0),
         in3, in3, true, false},
        // The byte 254 = flag 2 and index 0.
        {300,
         ByteBuilder().f32(2.0f).i16(0).i16(5).u8(1).u8(254).i32(1).u8(0).u8(0).bytes(),
         2.0, 0.0, 5.0, 0, 0, 0, 1, false, true, 0, 1, vector(0.0, 0.0), in3, in3, true, false},
        // An int32 index with flag bits; type, object number and index stored apart; offset, above and
        // default only.
        {556,
         ByteBuilder().f32(4.0f).i16(0).f64(6.0).u8(9).i32(0).u8(0x02).i32(4).i32(9).i32(1).u8(1).u8(2)
             .f64(1.0).f64(2.0).u8(0).bytes(),
         4.0, 0.0, 6.0, 4, 9, 1, 9, false, true, 0, 1, vector(1.0, 2.0), 1.0, in3, false, false},
        // A double added to the distance, int32 kind and index with flag bits, int16 number offsets and the
        // extension without its centre-line flag.
        {1200,
         ByteBuilder().f64(20.0).f64(1.5).f64(6.0).i32(7).i32(3).u8(0x02).i32(4).i32(9).i32(1).i16(2).i16(0)
             .f64(1.0).f64(2.0).u8(0).f64(4.0).u8(0).u8(1).bytes(),
         21.5, 0.0, 6.0, 4, 9, 1, 7, false, true, 3, 1, vector(2.0, 0.0), 1.0, 4.0, false, true},
        // An identifier, the number offset record and the legacy value after the extension.
        {1640,
         ByteBuilder().f64(30.0).f64(-2.0).i32(4).i32(0).u8(0x01).i32(6).raw(std::vector<std::uint8_t>(16, 0))
             .f64(1.0).f64(0.0).f64(2.0).f64(1.0).f64(2.0).u8(1).f64(4.0).u8(1).u8(0).i32(9).bytes(),
         30.0, 0.0, -2.0, -1, -1, 6, 4, true, false, 0, 9, vector(2.0, 0.0), 1.0, 4.0, true, false},
    };
    for (const OldMarkCase& c : cases) {
        SCOPED_TRACE(c.version);
        const dimenMark mark = readAt(c.version, c.bytes);
        EXPECT_NEAR(mark.getDistance(), c.distance, 1e-6);
        EXPECT_NEAR(mark.getLegacyOffset(), c.legacyOffset, 1e-12);
        EXPECT_EQ(mark.getDistToMark(), c.distToMark);
        EXPECT_EQ(mark.getLegacyType(), c.legacyType);
        EXPECT_EQ(mark.getLegacyObjectIndex(), c.legacyObjectIndex);
        EXPECT_EQ(mark.getMarkedIndex(), c.markedIndex);
        const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(mark.getMarkType().get());
        ASSERT_NE(legacy, nullptr) << "old marks are read into the legacy type";
        EXPECT_EQ(legacy->getKind(), c.kind);
        EXPECT_EQ(legacy->getFlag1(), c.flag1);
        EXPECT_EQ(legacy->getFlag2(), c.flag2);
        EXPECT_EQ(legacy->getIndex(), c.index);
        EXPECT_EQ(legacy->getValue(), c.value);
        EXPECT_EQ(mark.getNumOffset(), c.numOffset);
        EXPECT_EQ(mark.getExtOffset(), c.extOffset);
        EXPECT_EQ(mark.getExtBelow(), c.extBelow);
        EXPECT_EQ(mark.getUseDefaultExt(), c.useDefault);
        EXPECT_EQ(mark.getProximityFixed(), c.proximityFixed);
        EXPECT_FALSE(mark.isCenterline());
        EXPECT_EQ(dimenMark(mark).getLegacyOffset(), 0.0) << "a copy starts without the old offset";
    }
}

TEST_F(dimenMarkTest, CentreLineFlagIsStoredOnlyAfterVersion1662)
{
    const TrelmUUID none = TrelmUUID::getNoID();
    std::vector<std::uint8_t> at1662 = currentMarkBytes(1.0, 1.0, 0, none).bytes();
    // The 1662 layout is the current one without the centre-line byte (the last byte before the type object).
    at1662.erase(at1662.end() - 11);
    EXPECT_FALSE(readAt(1662, at1662).isCenterline());
    EXPECT_TRUE(readAt(1663, currentMarkBytes(1.0, 1.0, 0, none).bytes()).isCenterline());
}

// An object that reports part 3 of kind 7, records what it was asked, and gives old marks a wall type.
class PartedObject : public dimension_test_support::MarkedObject
{
public:
    std::int32_t getDimensionType(std::int32_t& markedIndex) const override
    {
        markedIndex = 3;
        return 7;
    }
    void parseDimension(dimenMark& mark, int version) override
    {
        parsedVersion = version;
        mark.setMarkedIndex(30);
    }
    void convertLegacyMarkType(dimenMark& mark, int) override { mark.setMarkType(std::make_shared<WallDimenMarkType>()); }

    int parsedVersion = 0;
};

TEST_F(dimenMarkTest, MarkedObjectReportsItsPartAndChoosesItWhenTheMarkMovesToIt)
{
    PartedObject part, owner;
    dimenMark mark;
    mark.setMarkedObject(&part);
    mark.calculateID();
    EXPECT_EQ(mark.getLegacyType(), 7);
    EXPECT_EQ(mark.getMarkedIndex(), 3);

    mark.setMarkedObjectOwner(&owner);
    EXPECT_EQ(mark.getMarkedObject(), &owner);
    EXPECT_EQ(owner.parsedVersion, 1829);
    EXPECT_EQ(mark.getMarkedIndex(), 30);

    mark.setMarkType(std::make_shared<LegacyDimenMarkType>(4));
    mark.convertLegacyDimenMarkType(1500);
    EXPECT_NE(dynamic_cast<const WallDimenMarkType*>(mark.getMarkType().get()), nullptr);

    model_test_support::ShownMessages reports;
    dimenMark unhooked;
    unhooked.calculateID();
    EXPECT_EQ(unhooked.getLegacyType(), -1);
    EXPECT_EQ(unhooked.getMarkedIndex(), -1);
    ASSERT_EQ(reports.all().size(), 1u);
    EXPECT_NE(reports.all().front().mMessage.find("314010022"), std::string::npos) << "the internal error shown";
}

TEST_F(dimenMarkTest, OwnerOfAMarkedEdgeIsItsOutline)
{
    auto square = polyline_test_support::square(0.0, 0.0, 10.0);
    dimenMark mark;
    mark.setMarkedObject(square->getEdgePtr(2));
    EXPECT_EQ(mark.getMarkedObjectOwner(), square.get());
    Line single(pvector(location(0.0, 0.0), location(1.0, 0.0)));
    mark.setMarkedObject(&single);
    EXPECT_EQ(mark.getMarkedObjectOwner(), &single);
    mark.setMarkedObject(nullptr);
    EXPECT_EQ(mark.getMarkedObjectOwner(), nullptr);
}

TEST_F(dimenMarkTest, CentreLinesOfOldFilesFollowTheObjectAndTheLineKind)
{
    struct Case
    {
        int version;
        dimenLine::dimensionType kind;
        bool objectSaysCentre;
        bool expected;
    };
    const Case cases[] = {
        {1662, dimenLine::kCenterline, true, true},
        {1662, dimenLine::kManual, true, false},
        {1662, dimenLine::kCenterline, false, false},
        {1663, dimenLine::kCenterline, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        dimension_test_support::MarkedObject object;
        object.centerline = c.objectSaysCentre;
        dimenLine line;
        line.setType(c.kind);
        dimenMark mark;
        mark.setMarkedObject(&object);
        mark.setMarkType(std::make_shared<LegacyDimenMarkType>(1));
        mark.initializeIsCenterline(line, c.version);
        EXPECT_EQ(mark.isCenterline(), c.expected);
    }
    dimension_test_support::MarkedObject object;
    dimenMark withoutType;
    withoutType.setMarkedObject(&object);
    EXPECT_THROW(withoutType.initializeIsCenterline(dimenLine(), 1500), ArtException);
}

} // namespace dimen_mark_test
