#include "ZKModel/Defaults/DefaultsOwner.h"

#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace defaults_owner_stream_test {

using defaults_test_support::LegacyObject;
using defaults_test_support::StandInSet;
using defaults_test_support::TagDefault;
using defaults_test_support::TestDefaultsOwner;
using testsupport::ByteBuilder;
using Kind = SaveableDefaultObjectType;

constexpr std::uint16_t kMarker = 0xABCD;

std::vector<std::uint8_t> idBytes(const boost::uuids::uuid& id)
{
    return {id.begin(), id.end()};
}

// The saveable part as a stream of the version stores it.
ByteBuilder& saveablePart(ByteBuilder& bytes, int version, const std::string& name, bool current,
                          const boost::uuids::uuid& id)
{
    bytes.str(name).u8(current ? 1 : 0);
    if (version < SaveableDefaultObject::kFirstBinaryIdVersion)
        return bytes.str(id.is_nil() ? std::string() : Library::toString(id));
    return bytes.raw(idBytes(id));
}

ByteBuilder& tagRecord(ByteBuilder& bytes, std::int32_t tag)
{
    return bytes.u16(kMarker).i16(TagDefault::kTypeCode).i32(tag);
}

ByteBuilder& standInRecord(ByteBuilder& bytes, int version, const SaveableDefaultObject& set, std::int32_t value)
{
    bytes.u16(kMarker).i16(StandInSet::kTypeCode);
    return saveablePart(bytes, version, set.getName(), set.isCurrent(), set.getId()).i32(value);
}

struct Legacy
{
    LegacyObject::Role role;
    std::int32_t tag;
    bool arrows = false;
    std::string name = "Default";
    bool current = false;
    boost::uuids::uuid id{};
};

ByteBuilder& legacyRecord(ByteBuilder& bytes, int version, const Legacy& legacy)
{
    bytes.u16(kMarker).i16(LegacyObject::kTypeCode).i32(legacy.role).i32(legacy.tag).u8(legacy.arrows ? 1 : 0);
    return saveablePart(bytes, version, legacy.name, legacy.current, legacy.id);
}

// A table of `size` slots: slot 0 empty, slot i tagged i unless it holds one of the old objects.
ByteBuilder tableBytes(int version, std::size_t size, const std::map<std::size_t, Legacy>& oldObjects,
                       const std::vector<std::size_t>& emptySlots = {})
{
    ByteBuilder bytes;
    bytes.i32(static_cast<std::int32_t>(size));
    for (std::size_t slot = 0; slot < size; ++slot) {
        const bool empty = slot == 0 || std::count(emptySlots.begin(), emptySlots.end(), slot) != 0;
        bytes.u8(empty ? 0 : 1);
        if (empty)
            continue;
        const auto old = oldObjects.find(slot);
        if (old != oldObjects.end())
            legacyRecord(bytes, version, old->second);
        else
            tagRecord(bytes, static_cast<std::int32_t>(slot));
    }
    return bytes;
}

// Slots 1 .. 46 tagged with the given original slot numbers in order (slot 0 stays empty).
std::vector<std::int32_t> survivors(const std::vector<std::pair<int, int>>& ranges)
{
    std::vector<std::int32_t> tags = {-1};
    for (const auto& [first, last] : ranges)
        for (int tag = first; tag <= last; ++tag)
            tags.push_back(tag);
    return tags;
}

std::vector<std::int32_t> valuesOf(const DefaultsOwner& owner, Kind kind)
{
    std::vector<std::int32_t> values;
    for (const SaveableDefaultObject& set : owner.getSaveableDefaultObjects(kind))
        values.push_back(dynamic_cast<const StandInSet&>(set).value);
    return values;
}

class DefaultsOwnerStreamTest : public ::testing::Test
{
protected:
    stream_test_support::ReportRecorder reports;
    defaults_test_support::DefaultsFactory factory;
    managedDocument document;
    TestDefaultsOwner owner{document};
};

TEST_F(DefaultsOwnerStreamTest, FreshOwnerWrites47SlotsAndTheNineKindsAndReadsBackEqual)
{
    owner.makeDefaultObjects(false);
    ByteBuilder expected;
    expected.i32(47).u8(0);
    for (std::int32_t kind = 1; kind <= 46; ++kind)
        tagRecord(expected.u8(1), 1000 + kind);
    expected.i32(9);
    for (std::int32_t kind = 1; kind <= 8; ++kind) {
        const SaveableDefaultObject& set = owner.getCurrentSaveableDefaultObject(static_cast<Kind>(kind));
        standInRecord(expected.i32(kind).i32(1), currentStreamVersion, set, 100 * kind);
    }
    const auto& annotation =
        dynamic_cast<const AnnotationDefaults&>(owner.getCurrentSaveableDefaultObject(Kind::Annotation));
    expected.i32(9).i32(1).u16(kMarker).i16(AnnotationDefaults::kTypeCode);
    saveablePart(expected, currentStreamVersion, "Default", true, annotation.getId()).i32(0).i32(6);
    for (const auto& [kind, id] : annotation.getChosenSets())
        expected.i32(static_cast<std::int32_t>(kind)).str(Library::toString(id));
    expected.str("");

    const std::vector<unsigned char> written = defaults_test_support::ownerBytes(owner);
    EXPECT_EQ(written, expected.bytes());

    managedDocument otherDocument;
    TestDefaultsOwner reader(otherDocument);
    defaults_test_support::readOwner(reader, written);
    EXPECT_EQ(defaults_test_support::slotTags(reader), defaults_test_support::slotTags(owner));
    EXPECT_EQ(defaults_test_support::ownerBytes(reader), written);
}

TEST_F(DefaultsOwnerStreamTest, ShortTablesArePaddedAndLongOnesCut)
{
    for (std::size_t size : {45u, 49u}) {
        ByteBuilder bytes = tableBytes(currentStreamVersion, size, {});
        bytes.i32(0);
        defaults_test_support::readOwner(owner, bytes.bytes());
        std::vector<std::int32_t> expected = survivors({{1, 44}});
        expected.push_back(size == 45 ? 1045 : 45);
        expected.push_back(size == 45 ? 1046 : 46);
        EXPECT_EQ(defaults_test_support::slotTags(owner), expected) << size;
    }
}

struct ConversionCase
{
    int version;
    std::size_t size;
    std::map<std::size_t, Legacy> oldObjects;
    std::vector<std::size_t> emptySlots;
    std::vector<std::pair<int, int>> survivingSlots;
    std::map<Kind, std::vector<std::int32_t>> setValues;
};

TEST_F(DefaultsOwnerStreamTest, OlderTablesMoveTheirOldDefaultsIntoCurrentSets)
{
    const boost::uuids::uuid richId = Library::generateUniqueId();
    const Legacy text{LegacyObject::Text, 27};
    const Legacy textWithArrows{LegacyObject::Text, 27, true};
    const std::vector<ConversionCase> cases = {
        // Slot 27's text object with arrow data gives a text and an arrow set; the table loses slot 27.
        {1720, 48, {{27, textWithArrows}}, {}, {{1, 26}, {28, 47}}, {{Kind::Text, {27}}, {Kind::Arrow, {27}}}},
        // Callout in 28, marker in 29, rich text in 35 (33 once they are gone) and text in 27.
        {1700,
         51,
         {{27, text}, {28, {LegacyObject::Callout, 28}}, {29, {LegacyObject::Marker, 29}},
          {35, {LegacyObject::RichText, 35, false, "Rich", false, richId}}},
         {},
         {{1, 26}, {30, 34}, {36, 50}},
         {{Kind::Callout, {28}}, {Kind::Marker, {29}}, {Kind::RichText, {35}}, {Kind::Text, {27}}, {Kind::Arrow, {600}}}},
        // From 1714 only the marker was in the table, in slot 28.
        {1716,
         50,
         {{27, text}, {28, {LegacyObject::Marker, 28}}, {34, {LegacyObject::RichText, 34}}},
         {},
         {{1, 26}, {29, 33}, {35, 49}},
         {{Kind::Callout, {300}}, {Kind::Marker, {28}}, {Kind::RichText, {34}}, {Kind::Text, {27}}}},
        // 1050: slot 28 is dropped, then the callout and marker slots, then the text slot.
        {1050,
         51,
         {{27, text}, {29, {LegacyObject::Callout, 29}}, {30, {LegacyObject::Marker, 30}}},
         {},
         {{1, 26}, {31, 50}},
         {{Kind::Callout, {29}}, {Kind::Marker, {30}}, {Kind::Text, {27}}}},
        // 1060 with an empty slot 28 keeps it for the callout conversion.
        {1060,
         50,
         {{27, text}, {29, {LegacyObject::Marker, 29}}},
         {28},
         {{1, 26}, {30, 49}},
         {{Kind::Callout, {300}}, {Kind::Marker, {29}}, {Kind::Text, {27}}}},
        // 1724: nothing is converted.
        {1724, 47, {}, {}, {{1, 46}}, {{Kind::Text, {700}}}},
    };
    for (const ConversionCase& test : cases) {
        ByteBuilder bytes = tableBytes(test.version, test.size, test.oldObjects, test.emptySlots);
        if (test.version >= DefaultsOwner::kFirstVersionWithSaveableLists)
            bytes.i32(0);
        managedDocument fresh;
        TestDefaultsOwner reader(fresh);
        defaults_test_support::readOwner(reader, bytes.bytes(), test.version);

        std::vector<std::int32_t> tags = defaults_test_support::slotTags(reader);
        EXPECT_EQ(tags, survivors(test.survivingSlots)) << test.version;
        for (const auto& [kind, values] : test.setValues) {
            EXPECT_EQ(valuesOf(reader, kind), values) << test.version << " kind " << static_cast<int>(kind);
            EXPECT_TRUE(reader.getSaveableDefaultObjects(kind).front().isCurrent()) << test.version;
        }
    }
}

TEST_F(DefaultsOwnerStreamTest, ConvertedRichTextKeepsItsNameAndIdentifier)
{
    const boost::uuids::uuid richId = Library::generateUniqueId();
    ByteBuilder bytes =
        tableBytes(1719, 49, {{33, {LegacyObject::RichText, 33, false, "Rich", false, richId}}});
    bytes.i32(0);
    defaults_test_support::readOwner(owner, bytes.bytes(), 1719);
    const SaveableDefaultObject& rich = owner.getCurrentSaveableDefaultObject(Kind::RichText);
    EXPECT_EQ(rich.getName(), "Rich");
    EXPECT_EQ(rich.getId(), richId);
    EXPECT_TRUE(rich.isCurrent());
}

TEST_F(DefaultsOwnerStreamTest, ConvertedSetsOfATakenNameAreDroppedLeavingNoFlag)
{
    // The lists already hold a text set named Default; the converted one is dropped and, made current, it
    // clears the stored set's flag.
    StandInSet stored(5);
    stored.setCurrent(true);
    ByteBuilder bytes = tableBytes(1720, 48, {{27, {LegacyObject::Text, 27}}});
    bytes.i32(1).i32(7).i32(1);
    standInRecord(bytes, 1720, stored, 5);
    defaults_test_support::readOwner(owner, bytes.bytes(), 1720);
    EXPECT_EQ(valuesOf(owner, Kind::Text), std::vector<std::int32_t>{5});
    EXPECT_FALSE(owner.getSaveableDefaultObjects(Kind::Text).front().isCurrent());
}

TEST_F(DefaultsOwnerStreamTest, Version1724ReadsStoredCalloutsAndVersion1725StoredSets)
{
    struct Case
    {
        int version;
        bool idsKept;
    };
    const boost::uuids::uuid firstId = Library::generateUniqueId();
    const boost::uuids::uuid secondId = Library::generateUniqueId();
    for (const Case test : {Case{1724, false}, Case{1725, true}}) {
        ByteBuilder bytes = tableBytes(test.version, 47, {});
        bytes.i32(1).i32(3).i32(2);
        legacyRecord(bytes, test.version, {LegacyObject::Callout, 1, false, "First", false, firstId});
        legacyRecord(bytes, test.version, {LegacyObject::Callout, 2, false, "Second", true, secondId});
        managedDocument fresh;
        TestDefaultsOwner reader(fresh);
        defaults_test_support::readOwner(reader, bytes.bytes(), test.version);

        const SaveableDefaultObjectList& callouts = reader.getSaveableDefaultObjects(Kind::Callout);
        ASSERT_EQ(callouts.size(), 2u) << test.version;
        EXPECT_EQ(callouts[0].getName(), "First");
        EXPECT_EQ(callouts[1].getName(), "Second");
        EXPECT_FALSE(callouts[0].isCurrent());
        EXPECT_TRUE(callouts[1].isCurrent());
        EXPECT_EQ(callouts[0].getId() == firstId, test.idsKept) << test.version;
        EXPECT_EQ(callouts[1].getId() == secondId, test.idsKept) << test.version;
        EXPECT_EQ(dynamic_cast<const StandInSet*>(&callouts[0]) != nullptr, !test.idsKept) << test.version;
    }
}

TEST_F(DefaultsOwnerStreamTest, LegacyListsBefore1712SkipAByteBeforeEachSet)
{
    StandInSet mine(5);
    mine.setName("Mine");
    ByteBuilder bytes = tableBytes(1711, 47, {});
    bytes.i32(2).i32(1).i32(1).u8(0xEE);
    standInRecord(bytes, 1711, mine, 5);
    bytes.i32(3).i32(4); // callouts of this version: a count and no records
    defaults_test_support::readOwner(owner, bytes.bytes(), 1711);
    EXPECT_EQ(valuesOf(owner, Kind::Dimension), std::vector<std::int32_t>{5});
    EXPECT_EQ(valuesOf(owner, Kind::Callout), std::vector<std::int32_t>{300});
}

TEST_F(DefaultsOwnerStreamTest, EveryAnnotationSetIsResolvedFromVersion1733)
{
    const boost::uuids::uuid staleId = Library::generateUniqueId();
    for (int version : {1732, 1733}) {
        ByteBuilder bytes = tableBytes(version, 47, {});
        bytes.i32(1).i32(9).i32(2);
        // The current set chooses nothing; the second names a dimension set that is gone.
        bytes.u16(kMarker).i16(AnnotationDefaults::kTypeCode);
        saveablePart(bytes, version, "Default", true, Library::generateUniqueId()).i32(0).i32(0);
        bytes.u16(kMarker).i16(AnnotationDefaults::kTypeCode);
        saveablePart(bytes, version, "Stale", false, Library::generateUniqueId()).i32(0).i32(1);
        bytes.i32(1).str(Library::toString(staleId));

        managedDocument fresh;
        TestDefaultsOwner reader(fresh);
        defaults_test_support::readOwner(reader, bytes.bytes(), version);
        const SaveableDefaultObjectList& annotations = reader.getSaveableDefaultObjects(Kind::Annotation);
        ASSERT_EQ(annotations.size(), 2u);
        const auto& current = dynamic_cast<const AnnotationDefaults&>(annotations[0]);
        const auto& stale = dynamic_cast<const AnnotationDefaults&>(annotations[1]);
        const boost::uuids::uuid dimensions = reader.getCurrentSaveableDefaultObject(Kind::Dimension).getId();
        EXPECT_EQ(current.getDimensionId(), dimensions) << version;
        EXPECT_EQ(stale.getDimensionId(), version >= 1733 ? dimensions : staleId) << version;
    }
}

// A rich-text set that can be registered with a document, as the program's rich-text boxes can.
class ManagedSet : public StandInSet, public ManagedObject
{
public:
    explicit ManagedSet(managedDocument& document) : ManagedObject(document) {}
    baseIOStream& read(baseIOStream& stream) override { return StandInSet::read(stream); }
    baseIOStream& write(baseIOStream& stream) override { return StandInSet::write(stream); }

private:
    SaveableDefaultObject* do_clone() const override { return new StandInSet(*this); }
};

TEST_F(DefaultsOwnerStreamTest, WritingKeepsRichTextSetsOutOfTheDocumentsRegistry)
{
    auto set = std::make_unique<ManagedSet>(document);
    ManagedSet* const richText = set.get();
    ASSERT_TRUE(richText->isManaged());
    owner.addSaveableDefaultObject(Kind::RichText, std::move(set), true);
    owner.makeDefaultObjects(false);
    defaults_test_support::ownerBytes(owner);
    EXPECT_FALSE(richText->isManaged());
    EXPECT_EQ(&owner.getCurrentSaveableDefaultObject(Kind::RichText), richText);
}

TEST_F(DefaultsOwnerStreamTest, RefusesNegativeCountsAndTablesTooShortForTheirConversions)
{
    struct Case
    {
        int version;
        ByteBuilder bytes;
    };
    const std::vector<Case> cases = {
        {currentStreamVersion, ByteBuilder().i32(-1)},
        {currentStreamVersion, ByteBuilder(tableBytes(currentStreamVersion, 47, {})).i32(-2)},
        {1720, ByteBuilder(tableBytes(1720, 20, {})).i32(0)},
        {1700, ByteBuilder(tableBytes(1700, 29, {})).i32(0)},
        {1719, ByteBuilder(tableBytes(1719, 33, {})).i32(0)},
    };
    for (const Case& test : cases) {
        try {
            defaults_test_support::readOwner(owner, test.bytes.bytes(), test.version);
            ADD_FAILURE() << "accepted, version " << test.version;
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat) << test.version;
        }
    }
}

} // namespace defaults_owner_stream_test
