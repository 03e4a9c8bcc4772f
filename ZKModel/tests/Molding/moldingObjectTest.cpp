// A molding as a plan object: its stored record by version, its profile read through the object factory,
// copies and comparison.

#include "ZKModel/Molding/moldingObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Molding/MoldingGeometry.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace molding_object_test {

using container_test_support::Reader;
using container_test_support::written;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

// A cross-section with nothing of its own.
class PlainProfile : public MoldingGeometry
{
public:
    static constexpr std::int16_t kType = 122;
    std::int16_t which() const override { return kType; }
    PlainProfile* makeCopy() const override { return new PlainProfile(*this); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
};

class ProfileFactory : public stream_test_support::StrictTestFactory
{
public:
    ProfileFactory() { setFactory(this); }
    ~ProfileFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case PlainProfile::kType:
            return new PlainProfile;
        case container_test_support::OtherRecord::kType:
            return new container_test_support::OtherRecord;
        default:
            return nullptr;
        }
    }
};

// A molding with a value of its own in every stored field.
void fill(moldingObject& molding)
{
    molding.setWidth(3.5);
    molding.setHeight(0.75);
    molding.setOffset(vector(1.0, 2.0));
    molding.setOffsetFrom(moldingObject::kFromBottom);
    molding.setMoldingType(moldingObject::kHandrail);
    molding.setIsInside(false);
    molding.setScaleProportionally(true);
}

TEST(moldingObjectTest, WritesItsIdentitySizesOffsetAndFlagsFieldByField)
{
    moldingObject molding;
    fill(molding);
    ByteBuilder expected;
    expected.raw(written([&](baseIOStream& stream) { molding.LibraryObject::write(stream); }));
    expected.f64(3.5).f64(0.75);
    expected.raw(written([&](baseIOStream& stream) { molding.getOffset().write(stream); }));
    expected.i16(1).i16(3).u8(0).u8(1).u8(0);
    EXPECT_EQ(written([&](baseIOStream& stream) { molding.write(stream); }), expected.bytes());
    EXPECT_EQ(molding.which(), 93);
}

TEST(moldingObjectTest, ReadsEachVersionOfTheRecord)
{
    const struct
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> bytes;
        double width;
        double height;
        double rise;
        std::int16_t type;
        bool inside;
        bool pending;
    } cases[] = {
        {"sizes in fractions", 899,
         ByteBuilder().i16(16).i16(8).i16(32).i16(1).i16(2).u8(0).i16(-32768).u8(0).bytes(), 1.0, 0.5, 2.0, 2,
         false, false},
        {"a profile record to come", 555,
         ByteBuilder().i32(1).i16(16).i16(8).i16(32).i16(1).bytes(), 1.0, 0.5, 2.0, -1, true, true},
        {"one double for the rise", 1637,
         ByteBuilder().f64(4.0).f64(1.5).f64(-2.5).i16(0).i16(5).u8(1).u8(0).u8(0).bytes(), 4.0, 1.5, -2.5, 5,
         true, false},
    };
    for (const auto& c : cases) {
        moldingObject molding;
        Reader reader(c.bytes, c.version);
        molding.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.name;
        EXPECT_DOUBLE_EQ(molding.getWidth(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(molding.getHeight(), c.height) << c.name;
        EXPECT_DOUBLE_EQ(molding.getOffset().getDX(), 0.0) << c.name;
        EXPECT_DOUBLE_EQ(molding.getOffset().getDY(), c.rise) << c.name;
        EXPECT_EQ(molding.getMoldingType(), c.type) << c.name;
        EXPECT_EQ(molding.getIsInside(), c.inside) << c.name;
        EXPECT_EQ(molding.isLegacyProfilePending(), c.pending) << c.name;
        EXPECT_EQ(molding.getProfile(), nullptr) << c.name;
    }
}

TEST(moldingObjectTest, ARoundTripKeepsEveryValueAndTheProfile)
{
    ProfileFactory factory;
    moldingObject source;
    fill(source);
    source.setProfile(new PlainProfile);
    Reader reader(written([&](baseIOStream& stream) { source.write(stream); }));
    moldingObject copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.getUniqueId(), source.getUniqueId());
    EXPECT_NE(dynamic_cast<PlainProfile*>(copy.getProfile()), nullptr);
}

TEST(moldingObjectDamagedRecordsTest, AProfileOfAnotherClassLeavesNoProfile)
{
    ProfileFactory factory;
    ReportRecorder reports;
    moldingObject source;
    source.setProfile(new PlainProfile);
    std::vector<std::uint8_t> bytes = written([&](baseIOStream& stream) { source.write(stream); });
    // The profile's type code stands just before the profile's own data, at the end of the record.
    const std::size_t profileSize = written([&](baseIOStream& s) { source.getProfile()->write(s); }).size();
    const std::size_t typeAt = bytes.size() - profileSize - 2;
    bytes[typeAt] = static_cast<std::uint8_t>(container_test_support::OtherRecord::kType & 0xFF);
    bytes[typeAt + 1] = static_cast<std::uint8_t>(container_test_support::OtherRecord::kType >> 8);
    bytes.resize(typeAt + 2);
    moldingObject molding;
    molding.setProfile(new PlainProfile);
    Reader reader(bytes);
    molding.read(reader.stream);
    EXPECT_EQ(molding.getProfile(), nullptr);
    EXPECT_EQ(reports.ids().size(), 1u);
}

TEST(moldingObjectTest, CopiesOwnACopyOfTheProfileAndComparisonLeavesTheProfileOut)
{
    moldingObject source;
    fill(source);
    source.setProfile(new PlainProfile);
    std::unique_ptr<moldingObject> copy(source.makeCopy());
    EXPECT_TRUE(*copy == source);
    ASSERT_NE(copy->getProfile(), nullptr);
    EXPECT_NE(copy->getProfile(), source.getProfile());

    copy->setProfile(nullptr);
    EXPECT_TRUE(*copy == source);
    copy->setIsInside(true);
    EXPECT_FALSE(*copy == source);
}

TEST(moldingObjectTest, WithoutAProfileItHasNoMaterials)
{
    moldingObject molding;
    molding.setMaterial(0, 12);
    EXPECT_EQ(molding.getMaterial(nullptr, 0, false, false), -32768);
    EXPECT_EQ(molding.getNumberOfMaterials(), 0u);
    EXPECT_FALSE(molding.hasManufacturerLock());
}

} // namespace molding_object_test
