// The saveable dimension defaults: a new set in either unit system, its stored record at the current version
// and at every older form, the old flag words, the locate bits and the comparison of sets.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/DefaultsVisitorTestSupport.h"
#include "ZKModel/tests/support/DimensionDefaultsRecordBytes.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/OwnerPlanInfoTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

#include <gtest/gtest.h>

#include <boost/uuid/uuid_io.hpp>

#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dimension_defaults_test {

using Bytes = std::vector<unsigned char>;
using dimension_defaults_record_bytes::StoredValues;

constexpr std::int32_t kSentinel = 0x5EA1C0DE;

Bytes recordOf(int version)
{
    testsupport::ByteBuilder bytes;
    dimension_defaults_record_bytes::appendRecord(bytes, version);
    bytes.i32(kSentinel);
    return Bytes(bytes.bytes().begin(), bytes.bytes().end());
}

// The number format the hand-built records hold at the current version.
numberFormatter storedFormat(std::int32_t precision, const std::string& unit)
{
    numberFormatter format;
    format.setPrecision(precision);
    format.setDenominator(10);
    format.setPrimaryUnit(unit);
    format.setSecondaryUnit("");
    format.setUseFractions(false);
    format.setUseSecondaryUnit(false);
    format.setForceFractions(false);
    format.setUseFixedPrecision(true);
    format.setIncludeLeadingZeros(false);
    format.setIncludeTrailingZeros(false);
    format.setIncludeUnits(false);
    format.setUseThousandsSeparator(false);
    format.setThousandsSeparator(",");
    format.setShowDenominator(true);
    format.setReduceFractions(true);
    format.setReduceUsingGCD(true);
    format.setHyphenate(false);
    return format;
}

// A set holding exactly the values of the hand-built records.
void setStoredValues(DimensionDefaults& set)
{
    const StoredValues v;
    boost::uuids::uuid id{};
    std::memcpy(id.data, v.id.data(), v.id.size());
    set.setName(v.name);
    set.setCurrent(true);
    set.setId(id);
    set.setRawDimLayerIndex(LayerID(v.layer));
    set.setArrowType(nullptr, v.arrowType);
    set.setArrowSize(nullptr, v.arrowSize);
    set.setArrowFillColor(nullptr, ColorInfo(RGBColor(v.red, v.green, v.blue), false));
    set.setFirstNumberFormat(storedFormat(v.firstPrecision, v.firstUnit));
    set.setSecondNumberFormat(storedFormat(v.secondPrecision, v.secondUnit));
    set.setHasSecondFormat(true);
    set.setTextLocation(Dimension::kTextAbove);
    set.setUsePlusMinus(true);
    set.setUseTilde(true);
    set.setOwnNumberHeight(v.numberHeight);
    set.setExtensionGap(v.extensionGap);
    set.setExtensionOverhang(v.extensionOverhang);
    set.setFixedExtensionLength(v.fixedExtensionLength);
    set.setStretchExtensions(false);
    set.setProximityDistance(v.proximityDistance);
    set.setFixProximity(true);
    set.setFontObj(fontObj(v.font, false, false, false, false, 0));
    set.setLineSpacing(v.lineSpacing);
    set.setLineOffset(v.lineOffset);
    set.setLocateSettings(v.locateSettings);
    set.setRoundEachSegment(true);
    set.setLegacyExtensionLines(true);
    set.setShortExtensionLines(true);
}

// Pins the separators, the unit mode and the built-in unit table that number texts depend on.
using DimensionDefaultsTest = number_text_test_support::NumberTextTest;

TEST_F(DimensionDefaultsTest, ANewSetTakesTheFormatsAndSizesOfTheUnitSystem)
{
    struct Case
    {
        bool metric;
        std::int16_t arrowSize;
        const char* firstText;
        const char* secondText;
    };
    // 30 internal units: 30 inches in an imperial plan, 30 centimetres in a metric one.
    const Case cases[] = {
        {false, 80, "2' 6\"", "762"},
        {true, 125, "300", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric);
        Units::changeUnits(c.metric);
        const DimensionDefaults set;
        EXPECT_EQ(set.getFirstNumberFormat(nullptr).formatNumber(30.0), c.firstText);
        EXPECT_EQ(set.getSecondNumberFormat(nullptr).formatNumber(30.0), c.secondText);
        EXPECT_EQ(set.getArrowSize(nullptr), c.arrowSize);
        EXPECT_EQ(set.getArrowType(nullptr), 0);
        EXPECT_EQ(set.getArrowFillColor(nullptr).getColorRGB(), RGBColor(0, 0, 0));
        EXPECT_FALSE(set.getArrowFillColor(nullptr).isDefaultColor());
        EXPECT_FALSE(set.getFirstFormatFromDefaults());
        EXPECT_FALSE(set.getSecondFormatFromDefaults());
        EXPECT_FALSE(set.getTextSwitchesFromDefaults());
        EXPECT_DOUBLE_EQ(set.getNumberHeight(), 6 * sm_in);
        EXPECT_DOUBLE_EQ(set.getExtensionGap(), 3 * sm_in);
        EXPECT_DOUBLE_EQ(set.getProximityDistance(), 12 * sm_in);
        EXPECT_DOUBLE_EQ(set.getLineSpacing(), 18 * sm_in);
        EXPECT_DOUBLE_EQ(set.getLineOffset(), 24 * sm_in);
        EXPECT_EQ(set.getLocateSettings(), 0x36223u);
        EXPECT_EQ(set.getRawLayerIndex(), LayerID(-1));
        EXPECT_EQ(set.getDefaultLayerIndex(), LayerID(-1));
    }
}

void setDimensionFontPreference(const std::any& value)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefDimensionFont, "Dimension Font", value));
}

TEST_F(DimensionDefaultsTest, ANewSetTakesTheDimensionFontPreferenceOrReportsItsAbsence)
{
    setDimensionFontPreference(fontObj("Preferred", true, false, false, false, 0));
    EXPECT_EQ(DimensionDefaults().getFontObj().getName(), "Preferred");

    stream_test_support::ReportRecorder reports;
    setDimensionFontPreference(std::any(42));
    const DimensionDefaults set;
    setDimensionFontPreference(fontObj());
    EXPECT_EQ(set.getFontObj(), fontObj()) << "a default font";
    EXPECT_EQ(reports.ids(), std::vector<long>{272032175});
}

TEST_F(DimensionDefaultsTest, ValuesEqualToTheDefaultsAreStoredAsGiven)
{
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan(document);
    DimensionDefaults set;
    set.setArrowSize(&plan, set.getArrowSizeDefault(&plan));
    set.setArrowType(&plan, set.getArrowTypeDefault(&plan));
    set.setArrowFillColor(&plan, set.getArrowFillColorDefault(&plan));
    EXPECT_FALSE(set.isArrowSizeDefault()) << "never the 'use the default' marker";
    EXPECT_EQ(set.getArrowSize(nullptr), 80);
    EXPECT_EQ(set.getArrowType(nullptr), 0);
    EXPECT_FALSE(set.getArrowFillColor(nullptr).isDefaultColor());
}

TEST_F(DimensionDefaultsTest, TheCurrentRecordIsWrittenFieldByFieldAndReadBack)
{
    DimensionDefaults set;
    setStoredValues(set);
    Bytes written;
    Dyn_BuffIOStream out(written, currentStreamVersion, baseIOStream::out);
    set.write(out);
    out << kSentinel;
    EXPECT_EQ(written, recordOf(currentStreamVersion));

    Dyn_BuffIOStream in(written, currentStreamVersion, baseIOStream::in);
    DimensionDefaults read;
    read.read(in);
    std::int32_t next = 0;
    in >> next;
    EXPECT_EQ(next, kSentinel);
    EXPECT_TRUE(read.equivalentTo(set));
    EXPECT_EQ(read.getName(), "Stored Set");
    EXPECT_EQ(read.getId(), set.getId());
}

// Which parts of the record a version carries, and so which stored values a reader takes.
struct OldVersionCase
{
    int version;
    bool dimensionPart;  // arrows and layer
    bool numberFormats;  // the two formats and the has-second switch
    bool textLocation;
    bool distances;      // distances, switches and font
    bool textSwitches;   // plus/minus and tilde
    bool numberHeight;
    bool lineSpacing;
    bool locateSettings; // with the three extension switches
    bool saveablePart;
};

TEST_F(DimensionDefaultsTest, EachOldVersionReadsItsOwnForm)
{
    const OldVersionCase cases[] = {
        {552, false, false, false, false, false, false, false, false, false},
        {1430, false, false, false, false, false, false, false, false, false},
        {1431, true, false, false, false, false, false, false, false, false},
        {1440, true, true, false, false, false, false, false, false, false},
        {1455, true, true, true, false, false, false, false, false, false},
        {1456, true, true, true, true, false, false, false, false, false},
        {1460, true, true, true, true, false, false, false, false, false},
        {1470, true, true, true, true, true, false, false, false, false},
        {1473, true, true, true, true, true, false, false, false, false},
        {1480, true, true, true, true, true, false, false, false, false},
        {1681, true, true, true, true, true, true, false, false, false},
        {1686, true, true, true, true, true, true, true, false, false},
        {1689, true, true, true, true, true, true, true, true, false},
        {1694, true, true, true, true, true, true, true, true, true},
        {1767, true, true, true, true, true, true, true, true, true},
    };
    const StoredValues v;
    for (const OldVersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        Bytes bytes = recordOf(c.version);
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        DimensionDefaults set;
        set.setRawDimLayerIndex(LayerID(99));
        set.read(stream);
        std::int32_t next = 0;
        stream >> next;
        EXPECT_EQ(next, kSentinel) << "every stored byte consumed, nothing more";

        const DimensionDefaults fresh;
        EXPECT_EQ(set.getRawDimLayerIndex(), LayerID(c.dimensionPart ? v.layer : -1));
        EXPECT_EQ(set.getArrowSize(nullptr), c.dimensionPart ? v.arrowSize : fresh.getArrowSize(nullptr));
        EXPECT_EQ(set.getFirstNumberFormat(nullptr).getPrecision(),
                  c.numberFormats ? v.firstPrecision : fresh.getFirstNumberFormat(nullptr).getPrecision());
        EXPECT_EQ(set.getSecondNumberFormat(nullptr).getPrimaryUnit(), c.numberFormats ? v.secondUnit : "mm");
        EXPECT_EQ(set.getHasSecondFormat(nullptr), c.numberFormats);
        EXPECT_EQ(set.getTextLocation(nullptr), c.textLocation ? Dimension::kTextAbove : Dimension::kTextInLine);
        EXPECT_EQ(set.getExtensionGap(), c.distances ? v.extensionGap : fresh.getExtensionGap());
        EXPECT_EQ(set.getFixedExtensionLength(), c.distances ? v.fixedExtensionLength : 3 * sm_in);
        EXPECT_EQ(set.getProximityDistance(), c.distances ? v.proximityDistance : 12 * sm_in);
        EXPECT_EQ(set.getStretchExtensions(), !c.distances);
        EXPECT_EQ(set.getFixProximity(), c.distances);
        EXPECT_EQ(set.getFontObj().getName() == v.font, c.distances);
        EXPECT_EQ(set.getUsePlusMinus(nullptr), c.textSwitches);
        EXPECT_EQ(set.getUseTilde(nullptr), c.textSwitches);
        EXPECT_EQ(set.getNumberHeight(), c.numberHeight ? v.numberHeight : 6 * sm_in);
        EXPECT_EQ(set.getLineSpacing(), c.lineSpacing ? v.lineSpacing : 18 * sm_in);
        EXPECT_EQ(set.getLineOffset(), c.lineSpacing ? v.lineOffset : 24 * sm_in);
        EXPECT_EQ(set.getLocateSettings(), c.locateSettings ? v.locateSettings : 0x36223u);
        EXPECT_EQ(set.getShortExtensionLines(), c.locateSettings);
        EXPECT_EQ(set.getName(), c.saveablePart ? v.name : "Default");
        EXPECT_EQ(set.isCurrent(), c.saveablePart);
        if (c.saveablePart) {
            EXPECT_EQ(boost::uuids::to_string(set.getId()), v.idText);
        }
    }
}

// ---- Old flag words

DimensionDefaults::OldFlagWord wordOf(std::initializer_list<std::size_t> bits)
{
    DimensionDefaults::OldFlagWord word;
    for (std::size_t bit : bits)
        word.set(bit);
    return word;
}

TEST_F(DimensionDefaultsTest, AMetricFlagWordChoosesUnitAndPrecision)
{
    struct Case
    {
        std::initializer_list<std::size_t> bits;
        unitConverter::UnitType unit;
        std::int32_t precision;
    };
    const Case cases[] = {
        {{32}, unitConverter::Millimeter, 0},
        {{32, 45, 43}, unitConverter::Meter, 3},
        {{32, 43, 44}, unitConverter::Centimeter, 0},
        {{32, 44}, unitConverter::Centimeter, 3},
    };
    for (const Case& c : cases) {
        DimensionDefaults set;
        set.setupNumberFormatFromBits(wordOf(c.bits));
        const numberFormatter first = set.getFirstNumberFormat(nullptr);
        SCOPED_TRACE(first.getPrimaryUnit());
        EXPECT_EQ(first.getPrimaryUnit(), theUnitConverter().getCoreUnitName(c.unit));
        EXPECT_EQ(first.getPrecision(), c.precision);
        EXPECT_EQ(first.getDenominator(), 10);
        EXPECT_FALSE(first.getUseFractions());
        EXPECT_TRUE(first.getUseFixedPrecision());
        EXPECT_FALSE(first.getIncludeUnits());
        EXPECT_TRUE(first.getUseThousandsSeparator());
        EXPECT_EQ(first.getThousandsSeparator(), " ");
        EXPECT_EQ(set.getSecondNumberFormat(nullptr), DimensionDefaults::metricNumberFormat());
    }
}

TEST_F(DimensionDefaultsTest, AnImperialFlagWordChoosesFractionsOrDecimals)
{
    struct Case
    {
        std::initializer_list<std::size_t> bits;
        std::int32_t denominator;
        bool fractions;
        bool showDenominator;
        bool feetAndInches;
        bool trailingZeros;
    };
    const Case cases[] = {
        {{0, 16}, 8, true, false, true, false},
        {{16}, 16, true, true, true, false},
        {{}, 1, true, true, true, false},
        {{16, 39}, 16, false, true, false, false}, // decimal feet
        {{16, 40, 18}, 16, false, true, true, true}, // decimal inches, zeros kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.denominator << c.fractions << c.feetAndInches);
        DimensionDefaults set;
        set.setupNumberFormatFromBits(wordOf(c.bits));
        const numberFormatter first = set.getFirstNumberFormat(nullptr);
        EXPECT_EQ(first.getDenominator(), c.denominator);
        EXPECT_EQ(first.getUseFractions(), c.fractions);
        EXPECT_EQ(first.getForceFractions(), c.fractions);
        EXPECT_EQ(first.getUseFixedPrecision(), !c.fractions);
        if (!c.fractions) {
            EXPECT_EQ(first.getPrecision(), 4);
        }
        EXPECT_EQ(first.getShowDenominator(), c.showDenominator);
        EXPECT_EQ(first.getReduceFractions(), c.showDenominator);
        EXPECT_EQ(first.getPrimaryUnit(), "'");
        EXPECT_EQ(first.getUseSecondaryUnit(), c.feetAndInches);
        EXPECT_EQ(first.getSecondaryUnit(), c.feetAndInches ? "\"" : "");
        EXPECT_EQ(first.getIncludeTrailingZeros(), c.trailingZeros);
        EXPECT_FALSE(first.getUseThousandsSeparator());
    }
}

TEST_F(DimensionDefaultsTest, AFlagWordSetsTheTextSwitches)
{
    struct Case
    {
        std::initializer_list<std::size_t> bits;
        bool secondFormat;
        Dimension::TextLocation where;
        bool plusMinus;
        bool tilde;
    };
    const Case cases[] = {
        {{1}, false, Dimension::kTextAbove, false, false},
        {{1, 2}, false, Dimension::kTextAbove, false, false},
        {{1, 2, 3}, true, Dimension::kTextInLine, false, false}, // a second number never stands above
        {{48, 49}, false, Dimension::kTextInLine, true, true},
    };
    for (const Case& c : cases) {
        DimensionDefaults set;
        set.setupNumberFormatFromBits(wordOf(c.bits));
        EXPECT_EQ(set.getHasSecondFormat(nullptr), c.secondFormat);
        EXPECT_EQ(set.getTextLocation(nullptr), c.where);
        EXPECT_EQ(set.getUsePlusMinus(nullptr), c.plusMinus);
        EXPECT_EQ(set.getUseTilde(nullptr), c.tilde);
    }
}

TEST_F(DimensionDefaultsTest, AFlagWordOfAnOldFileGivesTheLocateSettings)
{
    struct Case
    {
        std::initializer_list<std::size_t> oldBits;
        int version;
        std::uint32_t locate;
    };
    constexpr std::uint32_t kNotOld11 = 1u << 10;
    const Case cases[] = {
        {{}, 1400, kNotOld11},
        {{}, 1354, kNotOld11 | 1u << 17}, // billboards always located before 1355
        {{11}, 1400, 0},
        {{4, 5, 82, 88}, 1400, kNotOld11 | 0x1Bu},
        {{6, 7, 51, 17}, 1400, kNotOld11 | 0x1E0u},
        {{12, 19, 31}, 1400, kNotOld11 | 1u << 9 | 1u << 11 | 1u << 12},
        {{13}, 1400, kNotOld11 | 1u << 13 | 1u << 16 | 1u << 19},
        {{14}, 1400, kNotOld11 | 1u << 14 | 1u << 16 | 1u << 19},
        {{79, 83, 10}, 1400, kNotOld11 | 1u << 15 | 1u << 17 | 1u << 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.locate);
        DimensionDefaults set;
        set.setupLocateSettingsFromBits(wordOf(c.oldBits), c.version);
        EXPECT_EQ(set.getLocateSettings(), c.locate);
    }

    DimensionDefaults current;
    current.setupLocateSettingsFromBits(wordOf({11, 13}), 1700);
    EXPECT_EQ(current.getLocateSettings(), DimensionDefaults::kDefaultLocateSettings) << "stored from 1689 on";
}

TEST_F(DimensionDefaultsTest, TheExtensionSwitchesOfAFlagWordDependOnTheVersion)
{
    struct Case
    {
        int version;
        bool roundAndLegacy;
    };
    for (const Case& c : {Case{544, false}, Case{545, true}}) {
        DimensionDefaults set;
        set.setupLocateSettingsFromBits(wordOf({47, 50, 21}), c.version);
        EXPECT_EQ(set.getRoundEachSegment(), c.roundAndLegacy) << c.version;
        EXPECT_EQ(set.getLegacyExtensionLines(), c.roundAndLegacy) << c.version;
        EXPECT_TRUE(set.getShortExtensionLines()) << c.version;
    }
}

TEST_F(DimensionDefaultsTest, LocateBitsOutsideTheSetAreRangeErrors)
{
    DimensionDefaults set;
    set.setLocateObjectSetting(kLocateFraming, true);
    EXPECT_TRUE(set.getLocateObjectSetting(kLocateFraming));
    set.setLocateObjectSetting(kLocateCallouts, false);
    EXPECT_FALSE(set.getLocateObjectSetting(kLocateCallouts));
    EXPECT_THROW(set.getLocateObjectSetting(static_cast<DimensionBitIndex>(32)), std::out_of_range);
    EXPECT_THROW(set.setLocateObjectSetting(static_cast<DimensionBitIndex>(-1), true), std::out_of_range);
}

// ---- Copies, comparison and the values dimension lines take

TEST_F(DimensionDefaultsTest, SetsAreEquivalentOnlyWhenEveryPartIsEqual)
{
    DimensionDefaults set;
    setStoredValues(set);
    const std::unique_ptr<SaveableDefaultObject> clone(set.clone());
    EXPECT_TRUE(set.equivalentTo(*clone));
    EXPECT_NE(dynamic_cast<DimensionDefaults*>(clone.get()), nullptr);
    EXPECT_FALSE(set.equivalentTo(ArrowDefaults()));

    const std::vector<std::function<void(DimensionDefaults&)>> changes = {
        [](DimensionDefaults& s) { s.setExtensionGap(0.25); },
        [](DimensionDefaults& s) { s.setFixProximity(false); },
        [](DimensionDefaults& s) { s.setFontObj(fontObj("Other", false, false, false, false, 0)); },
        [](DimensionDefaults& s) { s.setLineOffset(1.0); },
        [](DimensionDefaults& s) { s.setLocateObjectSetting(kLocateText, true); },
        [](DimensionDefaults& s) { s.setShortExtensionLines(false); },
        [](DimensionDefaults& s) { s.setUseTilde(false); },
        [](DimensionDefaults& s) { s.setArrowSize(nullptr, 1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        DimensionDefaults changed(set);
        changes[i](changed);
        EXPECT_FALSE(set.equivalentTo(changed)) << "change " << i;
    }
}

TEST_F(DimensionDefaultsTest, VisitorsSeeTheSetAsDimensionDefaultsOrAsDefaultObject)
{
    DimensionDefaults set;
    defaults_visitor_support::expectVisitedAsOwnKindAndAsDefaultObject(set);
}

TEST_F(DimensionDefaultsTest, DimensionLinesTakeTheSetsCurrentValues)
{
    DimensionDefaults set;
    setStoredValues(set);
    const DimensionDefaultValues& values = set.getValues();
    ASSERT_TRUE(values.id);
    EXPECT_EQ(*values.id, set.getId());
    EXPECT_EQ(values.layer, LayerID(7));
    EXPECT_EQ(values.arrowSize, 96);
    EXPECT_EQ(values.locateSettings, 0x123u);
    EXPECT_EQ(values.firstNumberFormat.getPrimaryUnit(), "cm");
    EXPECT_TRUE(values.hasSecondFormat);
    EXPECT_TRUE(values.textAbove);
    EXPECT_EQ(values.lineOffset, 6.5);
    EXPECT_TRUE(values.fixProximity);
    EXPECT_FALSE(values.stretchExtensions);
    EXPECT_TRUE(values.legacyExtensionLines);
    EXPECT_TRUE(values.shortExtensionLines);

    set.setLineOffset(8.0);
    set.setShortExtensionLines(false);
    set.resetId();
    EXPECT_EQ(&set.getValues(), &values) << "the same record, refreshed";
    EXPECT_EQ(values.lineOffset, 8.0);
    EXPECT_FALSE(values.shortExtensionLines);
    EXPECT_EQ(*values.id, set.getId());
}

using owner_plan_info_test_support::OwnerPlanInfo;

TEST_F(DimensionDefaultsTest, TheOwnerLookupAnswersTheDocumentsSets)
{
    material_test_support::FakePlanInfoResolver resolver;
    model_test_support::TestDocument document;
    defaults_test_support::TestDefaultsOwner owner(document);
    OwnerPlanInfo info(&owner);
    struct LookupGuard
    {
        ~LookupGuard() { DimensionDefaultsLookup::installLookup({}); }
    } uninstallAtEnd;
    DimensionDefaults::installDefaultsOwnerLookup();

    EXPECT_EQ(DimensionDefaultsLookup::current(info.info()), nullptr) << "no set is made by asking";
    auto first = std::make_unique<DimensionDefaults>();
    first->setName("First");
    first->setLineOffset(30.0);
    auto second = std::make_unique<DimensionDefaults>();
    second->setName("Second");
    second->setLineOffset(40.0);
    const boost::uuids::uuid secondId = second->getId();
    owner.addSaveableDefaultObject(SaveableDefaultObjectType::Dimension, std::move(first), true);
    owner.addSaveableDefaultObject(SaveableDefaultObjectType::Dimension, std::move(second), false);

    const DimensionDefaultValues* current = DimensionDefaultsLookup::current(info.info());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->lineOffset, 30.0);
    const DimensionDefaultValues* byId = DimensionDefaultsLookup::withId(info.info(), secondId);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->lineOffset, 40.0);
    EXPECT_EQ(DimensionDefaultsLookup::withId(info.info(), boost::uuids::uuid{}), nullptr);

    info.owner = nullptr;
    EXPECT_EQ(DimensionDefaultsLookup::current(info.info()), nullptr) << "plan information without an owner";
}

TEST_F(DimensionDefaultsTest, TheLayerIsCarriedIntoTheTargetDocument)
{
    class RenumberingData : public model_test_support::NoAssociatedData
    {
    public:
        LayerID addLayer(const AssociatedData&, LayerID id) override { return LayerID(id.getValue() + 100); }
    };
    DimensionDefaults set;
    set.setRawDimLayerIndex(LayerID(5));
    model_test_support::NoAssociatedData from;
    RenumberingData to;
    set.copyAssociatedData(from, to);
    EXPECT_EQ(set.getRawLayerIndex(), LayerID(105));
}

} // namespace dimension_defaults_test
