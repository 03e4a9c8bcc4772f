#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/Colors/LineAttributesSource.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/LayerObject.h"
#include "ZKCommon/Layer/LayerOwner.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace layer_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<unsigned char>;

struct ReadResult
{
    std::int32_t value;
    unsigned consumed;
};

ReadResult readLayer(const std::vector<std::uint8_t>& stored, int version, managedDocument* document = nullptr)
{
    Bytes bytes(stored.begin(), stored.end());
    Dyn_BuffIOStream in(bytes, version, baseIOStream::in);
    in.setManagedDocumentPtr(document, false);
    LayerID id;
    id.read(in);
    return {id.getValue(), in.getPosition()};
}

// ---------------------------------------------------------------------------------------------------------
// LayerID

TEST(LayerIDTest, ReadsByTheWidthOfItsVersionAndConvertsOldNumbers)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> stored;
        std::int32_t expected;
        unsigned consumed;
    };
    const Case cases[] = {
        {899, ByteBuilder().u8(255).bytes(), -55, 1},
        {899, ByteBuilder().u8(200).bytes(), 200, 1},
        {900, ByteBuilder().u16(0xFFFF).bytes(), -1, 2},
        {900, ByteBuilder().i16(255).bytes(), -55, 2},
        {960, ByteBuilder().i16(255).bytes(), -55, 2},
        {964, ByteBuilder().i16(-88).bytes(), -88, 2},
        {965, ByteBuilder().i32(70000).bytes(), 70000, 4},
        {966, ByteBuilder().i32(255).bytes(), -55, 4},
        {967, ByteBuilder().i32(255).bytes(), 255, 4},
        {970, ByteBuilder().i32(255).bytes(), 255, 4},
        {150, ByteBuilder().u8(12).bytes(), 104, 1},
        {150, ByteBuilder().u8(107).bytes(), 199, 1},
        {150, ByteBuilder().u8(108).bytes(), 108, 1},
        {150, ByteBuilder().u8(4).bytes(), 101, 1},
        {150, ByteBuilder().u8(255).bytes(), -55, 1},
        {160, ByteBuilder().u8(12).bytes(), 12, 1},
        {160, ByteBuilder().u8(21).bytes(), 107, 1},
        {200, ByteBuilder().u8(4).bytes(), 5, 1},
        {214, ByteBuilder().u8(5).bytes(), 8, 1},
        {215, ByteBuilder().u8(4).bytes(), 4, 1},
    };
    for (const Case& c : cases) {
        const ReadResult result = readLayer(c.stored, c.version);
        EXPECT_EQ(result.value, c.expected) << "version " << c.version;
        EXPECT_EQ(result.consumed, c.consumed) << "version " << c.version;
    }
}

TEST(LayerIDTest, LayoutDocumentsKeepTheirOldNumbers)
{
    id_test_support::TestDocument plan;
    EXPECT_EQ(readLayer(ByteBuilder().u8(12).bytes(), 150, &plan).value, 104);

    id_test_support::TestDocument layout;
    layout.setLayout(true);
    EXPECT_EQ(readLayer(ByteBuilder().u8(12).bytes(), 150, &layout).value, 12);
    // The default-layer byte still applies to layouts.
    EXPECT_EQ(readLayer(ByteBuilder().u8(255).bytes(), 150, &layout).value, -55);
}

TEST(LayerIDTest, AlwaysWritesAnInt32)
{
    for (int version : {150, 899, 964, currentStreamVersion}) {
        Bytes bytes;
        Dyn_BuffIOStream out(bytes, version, baseIOStream::out);
        LayerID(kDefaultLayer).write(out);
        const std::vector<std::uint8_t> expected = ByteBuilder().i32(-55).bytes();
        EXPECT_EQ(bytes, Bytes(expected.begin(), expected.end())) << "version " << version;
    }
}

TEST(LayerIDTest, MapOldLayerAppliesTheMapOfTheVersionBand)
{
    struct Case
    {
        int version;
        bool suppress;
        std::int32_t before, after;
    };
    const Case cases[] = {
        {100, false, 12, 104}, {100, true, 12, 12},   {152, false, 11, 103}, {153, false, 11, 11},
        {153, false, 113, 199}, {186, false, 13, 102}, {187, false, 13, 13},  {187, false, 8, 8},
        {214, false, 4, 5},    {215, false, 4, 4},    {152, false, 255, 255},
    };
    for (const Case& c : cases) {
        LayerID id(c.before);
        id.mapOldLayer(c.version, c.suppress);
        EXPECT_EQ(id.getValue(), c.after) << "version " << c.version << " layer " << c.before;
    }
}

TEST(LayerIDTest, OldLayerMapsHoldExactlyTheirEntries)
{
    EXPECT_EQ(LayerID::getOldLayerMap(152).size(), 4u + 96u);
    EXPECT_EQ(LayerID::getOldLayerMap(153).size(), 8u + 93u);
    EXPECT_EQ(LayerID::getOldLayerMap(214), (LayerID::OldLayerMap{{4, 5}, {5, 8}}));
    EXPECT_EQ(&LayerID::getOldLayerMap(1), &LayerID::getOldLayerMap(152));
}

TEST(LayerIDTest, ComparesByNumberAndAgainstTheDefaultLayer)
{
    EXPECT_EQ(LayerID(), LayerID(0));
    EXPECT_TRUE(LayerID(-55) == kDefaultLayer);
    EXPECT_TRUE(LayerID(-54) != kDefaultLayer);
    EXPECT_LT(LayerID(-88), LayerID(3));
    const std::set<LayerID> ordered{LayerID(40), LayerID(-1), LayerID(0)};
    EXPECT_EQ(ordered.begin()->getValue(), -1);
}

// ---------------------------------------------------------------------------------------------------------
// A stand-in for the layer types: layer specs as plain records in a map, one set per group. The owner code
// only passes the specs, sets and groups on, so each record is handed over as the layer type it stands for.

struct FakeSpec
{
    bool ownDisplayed = true;
    bool hiddenByOverride = false;
    bool locked = false;
    LineAttributes attributes;
};

struct FakeSet
{
    std::map<std::int32_t, FakeSpec> specs;
};

struct FakeGroup
{
    FakeSet set;
};

template <class LayerType, class Fake>
LayerType& as(Fake& fake)
{
    return reinterpret_cast<LayerType&>(fake);
}

template <class Fake, class LayerType>
Fake& fakeOf(LayerType& layerObject)
{
    return reinterpret_cast<Fake&>(layerObject);
}

class FakeLookup : public LayerLookup
{
public:
    FakeLookup() { install(this); }
    ~FakeLookup() override { install(nullptr); }

    MainLayerGroup& getDefaultLayerGroup() const override { return as<MainLayerGroup>(defaultGroup); }
    const layerSet& getLayerSet(const layerGroup& group) const override
    {
        return as<const layerSet>(fakeOf<const FakeGroup>(group).set);
    }
    layerSet& getLayerSet(layerGroup& group) const override { return as<layerSet>(fakeOf<FakeGroup>(group).set); }
    const layerSpec& getLayer(const layerSet& set, LayerID id) const override
    {
        return as<const layerSpec>(fakeOf<const FakeSet>(set).specs.at(id.getValue()));
    }
    layerSpec& getLayer(layerSet& set, LayerID id) const override
    {
        return as<layerSpec>(fakeOf<FakeSet>(set).specs.at(id.getValue()));
    }
    bool isLocked(const layerSpec& spec) const override { return fakeOf<const FakeSpec>(spec).locked; }
    bool isDisplayed(const layerSpec& spec) const override
    {
        const FakeSpec& fake = fakeOf<const FakeSpec>(spec);
        return fake.ownDisplayed && !fake.hiddenByOverride;
    }
    void setDisplayed(layerSpec& spec, bool displayed) const override
    {
        fakeOf<FakeSpec>(spec).ownDisplayed = displayed;
        displayedInOrder.push_back(&fakeOf<FakeSpec>(spec));
    }
    const LineAttributes& getLineAttributes(const layerSpec& spec) const override
    {
        return fakeOf<const FakeSpec>(spec).attributes;
    }

    mutable FakeGroup defaultGroup;
    mutable std::vector<const FakeSpec*> displayedInOrder;
};

class TestOwner : public LayerOwner
{
public:
    const layerGroup& getLayerGroup() const override { return as<const layerGroup>(group); }
    layerGroup& getLayerGroup() override { return as<layerGroup>(group); }

    FakeSpec& spec(std::int32_t number) { return group.set.specs[number]; }

    FakeGroup group;
};

class LayerOwnerTest : public ::testing::Test
{
protected:
    FakeLookup lookup;
    TestOwner owner;
};

TEST_F(LayerOwnerTest, ResolvesALayerThroughItsGroupsActiveSet)
{
    owner.spec(5).locked = true;
    EXPECT_EQ(&owner.getLayer(5), &as<layerSpec>(owner.spec(5)));
    EXPECT_EQ(&std::as_const(owner).getLayer(5), &as<const layerSpec>(owner.spec(5)));
    EXPECT_EQ(&owner.getLayerSet(), &as<layerSet>(owner.group.set));
    EXPECT_EQ(&owner.getMainLayerGroup(), &as<MainLayerGroup>(lookup.defaultGroup));
}

TEST_F(LayerOwnerTest, EditableMeansDisplayedAndNotLocked)
{
    owner.spec(1) = FakeSpec{true, false, false, {}};
    owner.spec(2) = FakeSpec{true, false, true, {}};
    owner.spec(3) = FakeSpec{false, false, false, {}};
    owner.spec(4) = FakeSpec{true, true, false, {}};
    EXPECT_TRUE(owner.isLayerEditable(1));
    EXPECT_FALSE(owner.isLayerEditable(2));
    EXPECT_FALSE(owner.isLayerEditable(3));
    EXPECT_FALSE(owner.isLayerEditable(4));
    EXPECT_TRUE(owner.isLayerLocked(2));
    EXPECT_FALSE(owner.isLayerDisplayed(4));
}

TEST_F(LayerOwnerTest, SetLayerDisplayedAnswersTheStateInForceAndChangesTheOwnFlag)
{
    owner.spec(-5) = FakeSpec{true, true, false, {}};
    EXPECT_FALSE(owner.setLayerDisplayed(-5, false));
    EXPECT_FALSE(owner.spec(-5).ownDisplayed);
    EXPECT_FALSE(owner.setLayerDisplayed(-5, true));
    EXPECT_TRUE(owner.spec(-5).ownDisplayed);

    owner.spec(6) = FakeSpec{};
    EXPECT_TRUE(owner.setLayerDisplayed(6, false));
    EXPECT_FALSE(owner.isLayerDisplayed(6));
}

TEST_F(LayerOwnerTest, BaseAnswersNoTitleLinkedAndNoUsage)
{
    EXPECT_EQ(owner.getTitle(), "");
    EXPECT_TRUE(owner.isLinked());
    std::set<LayerID> used{LayerID(1)}, usedByDefaults;
    owner.setLayerUsage(used, usedByDefaults);
    EXPECT_EQ(used, std::set<LayerID>{LayerID(1)});
    EXPECT_TRUE(usedByDefaults.empty());
}

TEST_F(LayerOwnerTest, LineAttributesSourceGivesTheLayersAttributes)
{
    owner.spec(33).attributes = LineAttributes(RGBColor(1, 2, 3), 4, 5);
    const LineAttributesSource source(owner);
    EXPECT_EQ(&source.getLineAttributes(33), &owner.spec(33).attributes);
}

TEST(LayerOwnerWithoutLayerTypesTest, ResolvingThrowsAClearError)
{
    TestOwner owner;
    owner.spec(1);
    EXPECT_THROW(owner.getLayer(1), std::logic_error);
    EXPECT_THROW(owner.isLayerDisplayed(1), std::logic_error);
    EXPECT_THROW(owner.getMainLayerGroup(), std::logic_error);
}

// ---------------------------------------------------------------------------------------------------------
// LayerObject

class StoredLayerObject : public LayerObject
{
public:
    explicit StoredLayerObject(LayerID defaultLayer, LayerID raw = kDefaultLayer) : mDefault(defaultLayer), mRaw(raw) {}

    LayerID getDefaultLayerIndex() const override { return mDefault; }
    LayerID raw() const { return mRaw; }

protected:
    LayerID getRawLayerIndex() const override { return mRaw; }
    void setRawLayerIndex(LayerID layer) override { mRaw = layer; }

private:
    LayerID mDefault;
    LayerID mRaw;
};

// A part of a compound object: its layer is the owner's.
class PartObject : public LayerObject
{
public:
    PartObject(StoredLayerObject& whole, LayerID defaultLayer) : mWhole(whole), mDefault(defaultLayer) {}

    LayerID getDefaultLayerIndex() const override { return mDefault; }
    LayerObject& getParentWithLayer() override { return mWhole; }

protected:
    const LayerObject& getParentWithLayer() const override { return mWhole; }

private:
    StoredLayerObject& mWhole;
    LayerID mDefault;
};

class MultiLayerObject : public StoredLayerObject
{
public:
    using StoredLayerObject::StoredLayerObject;
    void getAllLayerIndices(std::set<LayerID>& layers) const override
    {
        layers.insert({LayerID(40), LayerID(-3), getLayerIndex()});
    }
};

TEST(LayerObjectTest, TheDefaultLayerIsStoredAsTheDefaultMarker)
{
    StoredLayerObject object(12);
    EXPECT_EQ(object.getLayerIndex(), LayerID(12));
    object.setLayerIndex(13);
    EXPECT_EQ(object.raw(), LayerID(13));
    EXPECT_EQ(object.getLayerIndex(), LayerID(13));
    object.setLayerIndex(12);
    EXPECT_EQ(object.raw(), LayerID(kDefaultLayer));
    EXPECT_EQ(object.getLayerIndex(), LayerID(12));
}

TEST(LayerObjectTest, APartUsesItsWholesLayerButComparesWithItsOwnDefault)
{
    StoredLayerObject whole(12, LayerID(20));
    PartObject part(whole, 7);
    EXPECT_EQ(part.getLayerIndex(), LayerID(20));

    part.setLayerIndex(7);
    EXPECT_EQ(whole.raw(), LayerID(kDefaultLayer));
    EXPECT_EQ(part.getLayerIndex(), LayerID(12)); // resolved through the whole's default

    part.setLayerIndex(12);
    EXPECT_EQ(whole.raw(), LayerID(12));
}

TEST(LayerObjectTest, TheBaseStoresNoLayerAndReportsAnAttemptToSetOne)
{
    const error::MessagingSettings saved = error::getMessagingSettings();
    error::initializeMessagingSystem(saved.makeEventPair, saved.getParentWindow, saved.errorFolder, "Domiq", 10, 4,
                                     0, 45, true);
    stream_test_support::ReportRecorder reports;
    LayerObject object;
    EXPECT_EQ(object.getLayerIndex(), LayerID(0));
    object.setLayerIndex(5);
    EXPECT_EQ(object.getLayerIndex(), LayerID(0));
    error::initializeMessagingSystem(saved.makeEventPair, saved.getParentWindow, saved.errorFolder, "Domiq", 10, 4,
                                     0, 45, false);
    ASSERT_EQ(reports.ids(), std::vector<long>{272000001});
}

TEST_F(LayerOwnerTest, TurnOnLayersDisplaysEveryLayerOfTheObjectInAscendingOrder)
{
    for (std::int32_t number : {-3, 8, 40})
        owner.spec(number).ownDisplayed = false;
    const MultiLayerObject object(8);
    object.turnOnLayers(owner);
    EXPECT_TRUE(owner.spec(-3).ownDisplayed);
    EXPECT_TRUE(owner.spec(8).ownDisplayed);
    EXPECT_TRUE(owner.spec(40).ownDisplayed);
    EXPECT_EQ(lookup.displayedInOrder,
              (std::vector<const FakeSpec*>{&owner.spec(-3), &owner.spec(8), &owner.spec(40)}));
}

} // namespace layer_test
