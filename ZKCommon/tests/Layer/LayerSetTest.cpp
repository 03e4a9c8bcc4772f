#include "ZKCommon/tests/support/CommonDocumentTestSupport.h"
#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Layer/layerSet.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace layer_set_test {

using document_test_support::StubDocument;
using layer_test_support::appendSpec;
using layer_test_support::Bytes;
using layer_test_support::readFrom;
using layer_test_support::StoredSpec;
using layer_test_support::writtenBytes;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

std::vector<std::int32_t> numbersOf(const layerSet& set)
{
    std::vector<std::int32_t> numbers;
    for (const auto& entry : set)
        numbers.push_back(entry.first.getValue());
    return numbers;
}

TEST(LayerSetTest, ANewSetHoldsTheBuiltInLayers)
{
    layerSet set;
    EXPECT_EQ(std::distance(set.begin(), set.end()), 121);
    EXPECT_EQ(set.begin()->first, LayerID(-88));
    EXPECT_EQ(std::prev(set.end())->first, LayerID(32));
    EXPECT_EQ(set.getLayerCount(), 33);
    EXPECT_EQ(set.getName(), "Default Set");
    EXPECT_EQ(set.getOriginalReadName(), "Default Set");
    EXPECT_EQ(set.legacyPlanLayerCount(), 0);
    EXPECT_EQ(set.getDisplayOverride(), layerSet::kNoOverride);
    EXPECT_EQ(set.which(), 77);
    EXPECT_EQ(set.getLayer(-4).getName(), "Text");

    set.displayOverride(layerSet::kAllHidden);
    EXPECT_FALSE(set.getLayer(-4).getLayerSpecDisplayed()) << "the specs belong to the set";
}

TEST(LayerSetTest, AnAddedLayerIsHiddenAndOutOfViewsAndTheMaterialsList)
{
    layerSet set;
    const LayerID number = set.getUnusedLayerID();
    set.addLayer(number, "Deck", 1);
    EXPECT_EQ(number, LayerID(33));
    const layerSpec& deck = set.getLayer(33);
    EXPECT_EQ(deck.getName(), "Deck");
    EXPECT_EQ(deck.getLineWeight(), 1);
    EXPECT_FALSE(deck.getLayerSpecDisplayed());
    EXPECT_FALSE(deck.getLayerSpec3DLegacy());
    EXPECT_FALSE(deck.getIncludeInMaterialList());
    EXPECT_EQ(deck.getColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(set.getLayerCount(), 34);
}

TEST(LayerSetTest, LayersOfReferenceSetsAreRedAndLocked)
{
    const struct
    {
        const char* setName;
        bool reference;
    } cases[] = {{"Reference Display Set", true}, {"old reference", true}, {"Camera View Set", false}};
    for (const auto& c : cases) {
        layerSet set;
        set.setName(c.setName);
        set.addLayer(40, "Deck", 3);
        const layerSpec& deck = set.getLayer(40);
        EXPECT_EQ(deck.getColor() == RGBColor(255, 0, 0), c.reference) << c.setName;
        EXPECT_EQ(deck.getLayerSpecLocked(), c.reference) << c.setName;
        EXPECT_EQ(deck.getLineWeight(), c.reference ? 1 : 3) << c.setName;
    }
}

TEST(LayerSetTest, TheFirstUnusedNumberFillsAGap)
{
    layerSet set;
    for (std::int32_t number : {33, 34, 36})
        set.addLayer(number, "L", 1);
    EXPECT_EQ(set.getUnusedLayerID(), LayerID(35));
}

TEST(LayerSetTest, NamesAreLookedUpExactlyButTestedInUpperCase)
{
    layerSet set;
    EXPECT_EQ(set.findLayer("default"), LayerID(kDefaultLayer));
    EXPECT_EQ(set.findLayer("Doors"), LayerID(-5));
    EXPECT_TRUE(set.isLayerNameUsed("default", nullptr));
    EXPECT_FALSE(set.isLayerNameUsed("default", &set.getLayer(kDefaultLayer)));
    EXPECT_EQ(set.findLayerNoCase("doors"), LayerID(-5));
    EXPECT_FALSE(set.findLayerNoCase("no such layer"));
}

TEST(LayerSetTest, BuiltInOrUsedLayersCannotBeDeleted)
{
    layerSet set;
    set.addLayer(33, "Used", 1);
    set.addLayer(40, "Free", 1);
    set.addLayer(41, "Defaults", 1);
    set.getLayer(33).setHasItems(true);
    set.getLayer(41).setHasDefaultItems(true);
    EXPECT_FALSE(set.canDeleteLayers({&set.getLayer(33)}));
    EXPECT_TRUE(set.canDeleteLayers({&set.getLayer(40)}));
    EXPECT_FALSE(set.canDeleteLayers({&set.getLayer(12)}));
    EXPECT_FALSE(set.canDeleteLayers({&set.getLayer(40), &set.getLayer(41)}));
}

TEST(LayerSetTest, ChangedLayersAreUsedLayersThatLookDifferent)
{
    layerSet a;
    layerSet b;
    a.getLayer(-5).setHasItems(true);
    a.getLayer(-6).setHasDefaultItems(true);
    a.getLayer(-7).setHasItems(true);
    a.getLayer(3).setLineType(2); // unused
    b.getLayer(-5).setColor(RGBColor(1, 1, 1));
    b.getLayer(-6).setLayerSpecDisplayed(false);
    b.getLayer(-7).setName("renamed");
    std::set<LayerID> changed{LayerID(99)};
    layerSet::calculateChangedLayers(a, b, changed);
    EXPECT_EQ(changed, (std::set<LayerID>{LayerID(-6), LayerID(-5)}));
}

TEST(LayerSetTest, DuplicatesGetNewNumbersUniqueNamesAndNoUsage)
{
    layerSet set;
    set.addLayer(33, "Deck", 1);
    set.getLayer(33).setHasItems(true);
    set.getLayer(33).setLineType(4);
    set.duplicateLayers({LayerID(33), LayerID(33), LayerID(500)});
    EXPECT_EQ(set.getLayer(34).getName(), "Deck 2");
    EXPECT_EQ(set.getLayer(35).getName(), "Deck 3");
    EXPECT_EQ(set.getLayer(34).getLineType(), 4);
    EXPECT_FALSE(set.getLayer(34).getHasItems());
    EXPECT_FALSE(set.isValidLayerID(36));
}

TEST(LayerSetTest, UniqueNamesRenameTheHigherNumber)
{
    layerSet set;
    set.addLayer(33, "Walls", 1);
    set.addLayer(34, "WALLS", 1);
    set.forceUniqueLayerNames();
    EXPECT_EQ(set.getLayer(33).getName(), "Walls");
    EXPECT_NE(toUpper(set.getLayer(34).getName()), "WALLS");
    EXPECT_FALSE(set.isLayerNameUsed(set.getLayer(34).getName(), &set.getLayer(34)));
}

TEST(LayerSetTest, ResetNamesGivesBuiltInLayersTheirNamesAgain)
{
    layerSet set;
    set.getLayer(-5).setName("Openings");
    set.getLayer(7).setName("Openings");
    set.addLayer(33, "Doors", 1);
    set.resetNames();
    EXPECT_EQ(set.getLayer(-5).getName(), "Doors");
    EXPECT_EQ(set.getLayer(7).getName(), "Cabinets, Countertops");
    EXPECT_EQ(set.getLayer(33).getName(), "Doors 2");
}

TEST(LayerSetTest, CopyStyleMatchesByNameAndAddsTheRest)
{
    layerSet from;
    from.getLayer(-5).setColor(RGBColor(1, 2, 3));
    from.getLayer(-5).setName("DOORS");
    from.addLayer(40, "Deck", 2);
    from.getLayer(40).setColor(RGBColor(4, 5, 6));
    layerSet to;
    to.copyStyle(from);
    EXPECT_EQ(to.getLayer(-5).getColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(to.getLayer(-5).getName(), "Doors");
    EXPECT_EQ(to.getLayer(33).getName(), "Deck");
    EXPECT_EQ(to.getLayer(33).getColor(), RGBColor(4, 5, 6));
}

TEST(LayerSetTest, LineTypesBeyondTheStylesBecomeSolid)
{
    layerSet set;
    set.getLayer(1).setLineType(2);
    set.getLayer(2).setLineType(3);
    set.getLayer(3).setLineType(0xFFFF);
    set.fixBadLineStyleIndexes(3);
    EXPECT_EQ(set.getLayer(1).getLineType(), 2);
    EXPECT_EQ(set.getLayer(2).getLineType(), 0);
    EXPECT_EQ(set.getLayer(3).getLineType(), 0);
}

TEST(LayerSetTest, The3DFlagBecomesTheDisplay)
{
    layerSet set;
    set.getLayer(4).setLayerSpec3DLegacy(false);
    set.getLayer(6).setLayerSpecDisplayed(false);
    set.convert3DLegacyDisplay();
    EXPECT_FALSE(set.getLayer(4).getLayerSpecDisplayed());
    EXPECT_TRUE(set.getLayer(6).getLayerSpecDisplayed());
}

TEST(LayerSetTest, CopiesAreEqualAndOwnTheirSpecs)
{
    layerSet set;
    set.setName("Plan Set");
    set.addLayer(40, "Deck", 2);
    set.displayOverride(layerSet::kDrawingLayersHidden);
    const std::shared_ptr<layerSet> copy = set.makeCopy();
    EXPECT_TRUE(*copy == set);
    EXPECT_EQ(copy->getDisplayOverride(), layerSet::kDrawingLayersHidden);

    copy->displayOverride(layerSet::kNoOverride);
    EXPECT_TRUE(copy->getLayer(40).getLayerSpecDisplayed() == false);
    copy->getLayer(40).setLayerSpecDisplayed(true);
    EXPECT_TRUE(copy->getLayer(40).getLayerSpecDisplayed());
    EXPECT_FALSE(set.getLayer(40).getLayerSpecDisplayed());
    EXPECT_TRUE(*copy != set);

    layerSet assigned;
    assigned = set;
    EXPECT_TRUE(assigned == set);
    EXPECT_EQ(numbersOf(assigned), numbersOf(set));
    assigned.setName("Other");
    EXPECT_FALSE(assigned == set);
}

TEST(LayerSetTest, AnUnknownNumberReadsAsTheDefaultLayerZeroAndWritesGoNowhereElse)
{
    layerSet set;
    layerSet other;
    const layerSet& constSet = set;
    EXPECT_EQ(&constSet.getLayer(999), &layerSet::getDefaultLayerSet().getLayer(0));
    EXPECT_EQ(constSet.getLayer(999).getName(), "CAD,  Default");

    layerSpec& scratch = set.getLayer(999);
    EXPECT_EQ(scratch.getName(), "CAD,  Default");
    scratch.setName("Changed");
    scratch.setLayerSpecDisplayed(false);
    EXPECT_EQ(layerSet::getDefaultLayerSet().getLayer(0).getName(), "CAD,  Default");
    EXPECT_TRUE(layerSet::getDefaultLayerSet().getLayer(0).getLayerSpecDisplayed());
    EXPECT_EQ(other.getLayer(999).getName(), "CAD,  Default");
    EXPECT_EQ(set.getLayer(998).getName(), "CAD,  Default") << "every lookup starts from the default look";
    EXPECT_FALSE(set.isValidLayerID(999));
}

TEST(LayerSetTest, IteratorsWalkInAscendingNumber)
{
    layerSet set;
    set.addLayer(40, "Deck", 1);
    layerSetIterator walk(set);
    std::vector<std::int32_t> numbers;
    while (walk.next())
        numbers.push_back(walk.getLayer().getLayerNumber().getValue());
    EXPECT_EQ(numbers, numbersOf(set));
    EXPECT_FALSE(walk.next());

    layerSetIteratorConst constWalk(set);
    ASSERT_TRUE(constWalk.next());
    EXPECT_EQ(constWalk.getLayer().getLayerNumber(), LayerID(-88));
}

TEST(LayerSetTest, DeletingAndAddingMissingLayers)
{
    layerSet set;
    set.addLayer(40, "Deck", 1);
    layerSet other;
    other.addMissingLayers(set);
    EXPECT_EQ(other.getLayer(40).getName(), "Deck");
    other.deleteLayers({LayerID(40), LayerID(41), LayerID(-1)});
    EXPECT_FALSE(other.isValidLayerID(40));
    EXPECT_FALSE(other.isValidLayerID(-1));
    EXPECT_EQ(other.getLayerCount(), 32);
}

// -------------------------------------------------------------------------------------------------------
// Stream forms

// A set reduced to layers -1 and 40.
layerSet smallSet()
{
    layerSet set;
    set.setName("Plan");
    set.addLayer(40, "Deck", 2);
    std::vector<LayerID> others;
    for (const auto& entry : set)
        if (entry.first != LayerID(-1) && entry.first != LayerID(40))
            others.push_back(entry.first);
    set.deleteLayers(others);
    set.getLayer(-1).setColor(RGBColor(1, 2, 3));
    set.getLayer(-1).setSelected(true);
    return set;
}

TEST(LayerSetStreamTest, WritesNameCountAndNumberedSpecs)
{
    layerSet set = smallSet();
    ByteBuilder expected;
    expected.str("Plan").i32(2).i32(-1);
    appendSpec(expected, StoredSpec{"Dimensions,  Manual", 1, 2, 3, 1, 0, 0x03, 0x04});
    expected.i32(40);
    appendSpec(expected, StoredSpec{"Deck", 0, 0, 0, 2, 0, 0x00, 0x00});
    EXPECT_EQ(writtenBytes(set), expected.bytes());
}

TEST(LayerSetStreamTest, ReadsBackWhatItWrote)
{
    layerSet written;
    written.setName("Camera View Set");
    written.addLayer(40, "Deck", 2);
    written.getLayer(40).setLayerSpec3DLegacy(true); // not stored: a read layer keeps its own
    written.getLayer(-23).setLineAttributes(LineAttributes(RGBColor(1, 2, 3), 4, 5));
    written.getLayer(-23).setHasItems(true);

    layerSet read;
    readFrom(read, writtenBytes(written), currentStreamVersion);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.getOriginalReadName(), "Camera View Set");
    EXPECT_TRUE(read.getLayer(-23).getHasItems());
}

TEST(LayerSetStreamTest, ACountedFormMakesTheLayersItLacks)
{
    ByteBuilder bytes;
    bytes.str("Plan").i32(1).i32(77);
    appendSpec(bytes, StoredSpec{"Deck"});
    layerSet set;
    readFrom(set, bytes.bytes(), currentStreamVersion);
    EXPECT_EQ(set.getLayer(77).getName(), "Deck");
    EXPECT_EQ(set.getLayerCount(), 34);
}

// One spec of the version-968 form, named `name`, of weight `weight`.
void appendVersion968Spec(ByteBuilder& bytes, const std::string& name, std::uint16_t weight)
{
    bytes.u8(0x01).raw({0, 0, 0}).u16(weight).u16(0).str(name).raw({1, 2, 3, 0});
}

TEST(LayerSetStreamTest, AVersion968SetHasLayersUpTo199AndReadsItsStoredOnes)
{
    ByteBuilder bytes;
    bytes.str("Plan Set").i32(2).i32(50);
    appendVersion968Spec(bytes, "Plan one", 7);
    appendVersion968Spec(bytes, "Plan two", 8);
    for (int number = 0; number < 50; ++number)
        appendVersion968Spec(bytes, "L" + std::to_string(number), static_cast<std::uint16_t>(number + 1));
    layerSet set;
    readFrom(set, bytes.bytes(), 968);

    EXPECT_EQ(set.begin()->first, LayerID(-88));
    EXPECT_EQ(std::prev(set.end())->first, LayerID(199));
    EXPECT_EQ(set.getLayerCount(), 200);
    EXPECT_EQ(set.legacyPlanLayerCount(), 2);
    EXPECT_EQ(set.getName(), "Plan Set");
    EXPECT_EQ(set.getLayer(-1).getName(), "Plan one");
    EXPECT_EQ(set.getLayer(-2).getLineWeight(), 8);
    EXPECT_EQ(set.getLayer(-3).getName(), "Room Labels");
    EXPECT_EQ(set.getLayer(49).getName(), "L49");
    EXPECT_EQ(set.getLayer(49).getLineWeight(), 50);
    EXPECT_EQ(set.getLayer(49).getColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(set.getLayer(50).getName(), "50");
    EXPECT_EQ(set.getLayer(199).getLineWeight(), 1);
}

TEST(LayerSetStreamTest, AVersion969SetGrowsOnlyToItsStoredCount)
{
    ByteBuilder bytes;
    bytes.str("Plan Set").i32(0).i32(40);
    for (int number = 0; number < 40; ++number)
        appendVersion968Spec(bytes, "L" + std::to_string(number), 1);
    layerSet set;
    readFrom(set, bytes.bytes(), 969);
    EXPECT_EQ(set.getLayerCount(), 40);
    EXPECT_EQ(set.getLayer(39).getName(), "L39");
}

TEST(LayerSetStreamTest, AVersion305SetHasAFixedNameFieldAndNoLayerData)
{
    const Bytes bytes =
        ByteBuilder().raw({'O', 'l', 'd', ' ', 'S', 'e', 't'}).raw(Bytes(25, 0)).i16(0).i16(10).bytes();
    layerSet set;
    readFrom(set, bytes, 305);
    EXPECT_EQ(set.getName(), "Old Set");
    EXPECT_EQ(set.getOriginalReadName(), "Old Set");
    EXPECT_EQ(set.getLayerCount(), 200);
    EXPECT_EQ(set.getLayer(5).getName(), "Framing, Roof Trusses");
}

TEST(LayerSetStreamTest, CountsThatCannotFitAreRefused)
{
    const struct
    {
        const char* what;
        int version;
        Bytes bytes;
    } cases[] = {
        {"counted form, more specs than data", currentStreamVersion,
         ByteBuilder().str("S").i32(1000000).raw(Bytes(40, 0)).bytes()},
        {"counted form, negative count", currentStreamVersion, ByteBuilder().str("S").i32(-1).bytes()},
        {"old plan-layer count above 88", 968, ByteBuilder().str("S").i32(89).i32(0).bytes()},
        {"old negative plan-layer count", 968, ByteBuilder().str("S").i32(-1).i32(0).bytes()},
        {"old layer count beyond the data", 969, ByteBuilder().str("S").i32(0).i32(50000000).bytes()},
    };
    for (const auto& c : cases) {
        layerSet set;
        try {
            readFrom(set, c.bytes, c.version);
            ADD_FAILURE() << c.what << ": no error";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat) << c.what;
        }
        EXPECT_LT(set.getLayerCount(), 300) << c.what;
    }
}

// -------------------------------------------------------------------------------------------------------
// Layer blocks of old record files

class LayerBlockTest : public ::testing::Test
{
protected:
    static constexpr int kVersion = 400;

    // The spec form of version 400, named `name`.
    static void appendVersion400Spec(ByteBuilder& bytes, const std::string& name, std::uint8_t weight)
    {
        bytes.u8(0x01).raw({0, 0, 0}).u8(weight).u8(0).raw({0, 0, 0}).str(name).raw({4, 5, 6, 0});
    }

    // Reads the first record of a record file holding one type-231 record with `body`.
    void loadBlock(const Bytes& body, managedDocument* document)
    {
        const Bytes file = ByteBuilder()
                               .i16(static_cast<std::int16_t>(body.size() + 4))
                               .i16(231)
                               .raw(body)
                               .i16(0)
                               .bytes();
        const std::filesystem::path path = stream_test_support::scratchPath("layers.rec");
        stream_test_support::writeFileBytes(path, file);
        pictIO records;
        ASSERT_GE(records.open(fileString(path.string()), 0, 0), 0);
        records.setVersion(kVersion);
        records.setManagedDocumentPtr(document);
        short length = 0;
        ASSERT_NE(records.readnext(length, true), nullptr);
        set.loadLayers(records);
    }

    // A block of twenty layers from `first`, each with the name "N<number>" after its spec.
    static Bytes namedBlock(std::int16_t first)
    {
        ByteBuilder body;
        body.i16(first);
        for (int number = first; number < first + 20; ++number) {
            appendVersion400Spec(body, "", 2);
            body.str("N" + std::to_string(number));
        }
        return body.bytes();
    }

    layerSet set;
};

TEST_F(LayerBlockTest, APlanLayerBlockReadsTheStoredPlanLayers)
{
    ByteBuilder stored;
    stored.str("Plan").i16(2).i16(0);
    appendVersion400Spec(stored, "One", 1);
    appendVersion400Spec(stored, "Two", 1);
    readFrom(set, stored.bytes(), kVersion);

    ByteBuilder body;
    body.i16(200);
    appendVersion400Spec(body, "First", 3);
    appendVersion400Spec(body, "Second", 4);
    loadBlock(body.bytes(), nullptr);
    EXPECT_EQ(set.getLayer(-1).getName(), "First");
    EXPECT_EQ(set.getLayer(-2).getLineWeight(), 4);
    EXPECT_EQ(set.getLayer(-2).getColor(), RGBColor(4, 5, 6));
}

TEST_F(LayerBlockTest, ANamedBlockReadsTwentyLayersAndClearsTheDocumentsLegacyFlag)
{
    StubDocument document;
    document.setLegacyFile(true);
    loadBlock(namedBlock(40), &document);
    EXPECT_FALSE(document.isLegacyFile());
    EXPECT_EQ(set.getLayer(40).getName(), "N40");
    EXPECT_EQ(set.getLayer(59).getName(), "N59");
    EXPECT_EQ(set.getLayer(59).getLineWeight(), 2);
    EXPECT_FALSE(set.isValidLayerID(60));
}

TEST_F(LayerBlockTest, ANamedBlockWithoutADocumentIsReportedAndStillRead)
{
    ReportRecorder reports;
    loadBlock(namedBlock(0), nullptr);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("doc != NULL"), std::string::npos);
    EXPECT_EQ(set.getLayer(19).getName(), "N19");
}

} // namespace layer_set_test
