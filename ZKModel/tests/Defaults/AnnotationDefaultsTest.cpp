#include "ZKModel/Defaults/AnnotationDefaults.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace annotation_defaults_test {

using defaults_test_support::TestDefaultsOwner;
using testsupport::ByteBuilder;
using Kind = SaveableDefaultObjectType;

const boost::uuids::uuid kSetId = {{0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe, 0x01, 0x23, 0x45, 0x67, 0x89,
                                    0xab, 0xcd, 0xef}};
const boost::uuids::uuid kDimensionId = {{0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xab,
                                          0xac, 0xad, 0xae, 0xaf}};
const boost::uuids::uuid kArrowId = {{0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c,
                                      0x6d, 0x6e, 0x6f}};

std::map<Kind, boost::uuids::uuid> currentIds(DefaultsOwner& owner)
{
    std::map<Kind, boost::uuids::uuid> ids;
    for (Kind kind : {Kind::Dimension, Kind::Callout, Kind::Marker, Kind::RichText, Kind::Arrow, Kind::Text})
        ids[kind] = owner.getCurrentSaveableDefaultObject(kind).getId();
    return ids;
}

AnnotationDefaults storedSet()
{
    AnnotationDefaults set;
    set.setName("Notes");
    set.setCurrent(true);
    set.setId(kSetId);
    set.setLayer(12);
    set.setDimensionId(kDimensionId);
    set.setArrowId(kArrowId);
    set.setLayerSetName("Sheets");
    return set;
}

// The record of storedSet() as a stream of the version holds it (before 1767 the set's own identifier is text).
std::vector<std::uint8_t> storedSetBytes(int version = currentStreamVersion)
{
    ByteBuilder bytes;
    bytes.str("Notes").u8(1);
    if (version < SaveableDefaultObject::kFirstBinaryIdVersion)
        bytes.str("10325476-98ba-dcfe-0123-456789abcdef");
    else
        bytes.raw(std::vector<std::uint8_t>(kSetId.begin(), kSetId.end()));
    return bytes.i32(12)
        .i32(2)
        .i32(1)
        .str("a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf")
        .i32(6)
        .str("60616263-6465-6667-6869-6a6b6c6d6e6f")
        .str("Sheets")
        .bytes();
}

class AnnotationDefaultsTest : public ::testing::Test
{
protected:
    managedDocument document;
    TestDefaultsOwner owner{document};
};

TEST_F(AnnotationDefaultsTest, NewSetChoosesNothingOnLayerZero)
{
    const AnnotationDefaults set;
    for (const boost::uuids::uuid& id : {set.getDimensionId(), set.getRichTextId(), set.getSimpleTextId(),
                                         set.getCalloutId(), set.getMarkerId(), set.getArrowId()})
        EXPECT_TRUE(id.is_nil());
    EXPECT_EQ(set.getLayer(), LayerID(0));
    EXPECT_EQ(set.getName(), "Default");
    EXPECT_TRUE(set.getLayerSetName().empty());
}

TEST_F(AnnotationDefaultsTest, ResolvingANewSetChoosesTheCurrentSetsAndLayerZero)
{
    AnnotationDefaults set;
    set.setLayer(77);
    set.resolveIds(owner);
    EXPECT_EQ(set.getChosenSets(), currentIds(owner));
    EXPECT_EQ(set.getLayer(), LayerID(0));
    EXPECT_EQ(set.getSimpleTextId(), owner.getCurrentSaveableDefaultObject(Kind::Text).getId());
}

TEST_F(AnnotationDefaultsTest, ResolvingReplacesOnlyChoicesLostFromTheirOwnKind)
{
    const std::map<Kind, boost::uuids::uuid> current = currentIds(owner);
    auto second = std::make_unique<defaults_test_support::StandInSet>();
    second->setName("Second");
    owner.addSaveableDefaultObject(Kind::Arrow, std::move(second), false);
    const boost::uuids::uuid secondArrow = owner.getLastSaveableDefaultObject(Kind::Arrow)->getId();

    AnnotationDefaults set;
    set.setLayer(77);
    set.setDimensionId(kDimensionId);             // names no set: becomes the current dimension set
    set.setCalloutId(current.at(Kind::Marker));   // a marker set's id: not found among callouts
    set.setArrowId(secondArrow);                  // a set of its kind, though not the current one: kept
    set.resolveIds(owner);

    const AnnotationDefaults::ChosenSets expected = {
        {Kind::Dimension, current.at(Kind::Dimension)},
        {Kind::Callout, current.at(Kind::Callout)},
        {Kind::Arrow, secondArrow},
    };
    EXPECT_EQ(set.getChosenSets(), expected);
    EXPECT_EQ(set.getLayer(), LayerID(77));
}

TEST_F(AnnotationDefaultsTest, WritesTheSaveablePartLayerChosenSetsAsTextAndLayerSetName)
{
    EXPECT_EQ(stream_test_support::objectBytes(storedSet()), storedSetBytes());
}

TEST_F(AnnotationDefaultsTest, ReadsTheLayerSetNameOnlyAfterVersion1756)
{
    struct Case
    {
        int version;
        std::string layerSetName;
        std::size_t unread;
    };
    const std::size_t nameBytes = ByteBuilder().str("Sheets").bytes().size();
    for (const Case& test :
         {Case{currentStreamVersion, "Sheets", 0}, Case{1757, "Sheets", 0}, Case{1756, "Kept", nameBytes}}) {
        AnnotationDefaults set;
        set.setLayerSetName("Kept");
        const std::vector<std::uint8_t> bytes = storedSetBytes(test.version);
        EXPECT_EQ(stream_test_support::readObjectBytes(set, bytes, test.version), bytes.size() - test.unread);
        EXPECT_EQ(set.getName(), "Notes");
        EXPECT_TRUE(set.isCurrent());
        EXPECT_EQ(set.getId(), kSetId);
        EXPECT_EQ(set.getLayer(), LayerID(12));
        EXPECT_EQ(set.getChosenSets(), storedSet().getChosenSets());
        EXPECT_EQ(set.getLayerSetName(), test.layerSetName);
    }
}

TEST_F(AnnotationDefaultsTest, RefusesKindsItNeverChoosesAndTruncatedIdentifiers)
{
    const std::vector<std::vector<std::uint8_t>> records = {
        ByteBuilder().str("A").u8(0).raw(std::vector<std::uint8_t>(16)).i32(0).i32(1).i32(9).str("").str("").bytes(),
        ByteBuilder().str("A").u8(0).raw(std::vector<std::uint8_t>(16)).i32(0).i32(-1).bytes(),
        ByteBuilder().str("A").u8(0).raw(std::vector<std::uint8_t>(16)).i32(0).i32(1).i32(1).i32(36).raw({'a'}).bytes(),
    };
    for (const std::vector<std::uint8_t>& record : records) {
        AnnotationDefaults set;
        try {
            stream_test_support::readObjectBytes(set, record);
            ADD_FAILURE() << "a bad record was accepted";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat);
        }
    }
}

TEST_F(AnnotationDefaultsTest, CloneCopiesEveryField)
{
    const AnnotationDefaults original = storedSet();
    std::unique_ptr<SaveableDefaultObject> copy(new_clone(original));
    auto* const annotation = dynamic_cast<AnnotationDefaults*>(copy.get());
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(stream_test_support::objectBytes(*annotation), storedSetBytes());
}

TEST_F(AnnotationDefaultsTest, CopyingAssociatedDataTakesTheTargetsLayer)
{
    TrelmDefaultAssociatedData source;
    TrelmDefaultAssociatedData target;
    LayerSpecData walls;
    walls.setName("Walls");
    source.setLayer(40, walls);
    target.setLayer(45, walls);

    struct Case
    {
        std::int32_t before;
        std::int32_t after;
    };
    for (const Case test : {Case{40, 45}, Case{41, 41}}) {
        AnnotationDefaults set;
        set.setLayer(test.before);
        set.setDimensionId(kDimensionId);
        set.copyAssociatedData(source, target);
        EXPECT_EQ(set.getLayer(), LayerID(test.after)) << test.before;
        EXPECT_EQ(set.getDimensionId(), kDimensionId);
    }
}

class AnnotationVisitor : public BaseVisitor, public Visitor<AnnotationDefaults>, public Visitor<const AnnotationDefaults>
{
public:
    void visit(AnnotationDefaults&) override { ++mutableVisits; }
    void visit(const AnnotationDefaults&) override { ++constVisits; }
    int mutableVisits = 0;
    int constVisits = 0;
};

class DefaultVisitor : public BaseVisitor, public Visitor<DefaultObject>
{
public:
    void visit(DefaultObject&) override { ++visits; }
    int visits = 0;
};

TEST_F(AnnotationDefaultsTest, VisitorsSeeTheSetAsAnnotationOrAsDefaultObject)
{
    AnnotationDefaults set;
    AnnotationVisitor annotations;
    EXPECT_TRUE(set.accept(annotations));
    EXPECT_TRUE(std::as_const(set).accept(annotations));
    EXPECT_EQ(annotations.mutableVisits, 1);
    EXPECT_EQ(annotations.constVisits, 1);

    DefaultVisitor defaults;
    EXPECT_TRUE(set.accept(defaults));
    EXPECT_EQ(defaults.visits, 1);
}

} // namespace annotation_defaults_test
