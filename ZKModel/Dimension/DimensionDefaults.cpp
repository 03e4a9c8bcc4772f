#include "ZKModel/Dimension/DimensionDefaults.h"

#include <array>
#include <memory>
#include <utility>

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace dimension_defaults_detail {

constexpr int kLastWithoutRecord = 1430;
constexpr int kFirstWithoutLegacyLayer = 1458;
constexpr int kFirstWithLegacyFormats = 1436;
constexpr int kFirstWithLegacyTextLocation = 1452;
constexpr int kFirstWithoutLegacyNumberSettings = 1473;
constexpr int kFirstWithDistances = 1456;
constexpr int kFirstWithLegacyTextSwitches = 1468;
constexpr int kFirstWithLineSpacing = 1686;
constexpr int kFirstWithSaveablePart = 1694;
// Old files before this version located billboards always.
constexpr int kFirstWithBillboardBit = 1355;
// Old files after this version carried the rounding and legacy extension-line bits.
constexpr int kLastWithoutRoundingBits = 544;

using stream_flags::readFlag;
using stream_flags::writeFlag;

// Flag-word bits of old plan files.
enum OldFlagBit : std::size_t {
    kOldEighths = 0,
    kOldTextAbove = 1,
    kOldSecondFormatA = 2,
    kOldSecondFormatB = 3,
    kOldSixteenths = 16,
    kOldLeadingTrailingZeros = 18,
    kOldShortExtensionLines = 21,
    kOldMetric = 32,
    kOldDecimalFeet = 39,
    kOldDecimalInches = 40,
    kOldCentimetres = 43,
    kOldCentimetresThreeDecimals = 44,
    kOldMetres = 45,
    kOldRoundEachSegment = 47,
    kOldPlusMinus = 48,
    kOldTilde = 49,
    kOldLegacyExtensionLines = 50,
};

// The locate bits taken straight from one old bit each.
constexpr std::array<std::pair<int, std::size_t>, 14> kLocateFromOldBit{{
    {0, 4},
    {1, 5},
    {3, 82},
    {4, 88},
    {5, 6},
    {6, 7},
    {7, 51},
    {8, 17},
    {9, 12},
    {11, 19},
    {12, 31},
    {13, 13},
    {14, 14},
    {15, 79},
}};
constexpr int kLocateFromNotOldBit11 = 10;
constexpr std::size_t kOldBit11 = 11;
constexpr std::size_t kOldBit13 = 13;
constexpr std::size_t kOldBit14 = 14;
constexpr std::size_t kOldBillboards = 83;
constexpr std::size_t kOldElectrical = 10;

numberFormatter baseFormat()
{
    numberFormatter format;
    format.setShowDenominator(true);
    format.setReduceFractions(true);
    format.setReduceUsingGCD(true);
    format.setHyphenate(false);
    format.setIncludeLeadingZeros(false);
    format.setIncludeTrailingZeros(false);
    return format;
}

fontObj dimensionFontPreference()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<fontObj>(prefDimensionFont);
}

const std::string& coreUnit(unitConverter::UnitType kind)
{
    return theUnitConverter().getCoreUnitName(kind);
}

// The metric part of an old flag word: unit and precision by bits 45, 43, 44.
void applyOldMetricBits(numberFormatter& format, const DimensionDefaults::OldFlagWord& bits)
{
    format.setUseFractions(false);
    format.setUseThousandsSeparator(true);
    format.setThousandsSeparator(" ");
    format.setUseFixedPrecision(true);
    format.setIncludeUnits(false);
    format.setDenominator(10);
    if (bits.test(kOldMetres)) {
        format.setPrimaryUnit(coreUnit(unitConverter::Meter));
        format.setPrecision(3);
    } else if (bits.test(kOldCentimetres)) {
        format.setPrimaryUnit(coreUnit(unitConverter::Centimeter));
        format.setPrecision(0);
    } else if (bits.test(kOldCentimetresThreeDecimals)) {
        format.setPrimaryUnit(coreUnit(unitConverter::Centimeter));
        format.setPrecision(3);
    } else {
        format.setPrimaryUnit(coreUnit(unitConverter::Millimeter));
        format.setPrecision(0);
    }
}

// The imperial part of an old flag word: fraction size, decimal feet or inches, the unit marks.
void applyOldImperialBits(numberFormatter& format, const DimensionDefaults::OldFlagWord& bits)
{
    format.setForceFractions(true);
    format.setUseFractions(true);
    if (bits.test(kOldEighths)) {
        format.setDenominator(8);
        format.setReduceFractions(false);
        format.setShowDenominator(false);
    } else {
        format.setDenominator(bits.test(kOldSixteenths) ? 16 : 1);
    }
    if (bits.test(kOldDecimalFeet) || bits.test(kOldDecimalInches)) {
        format.setUseFixedPrecision(true);
        format.setPrecision(4);
        format.setUseFractions(false);
        format.setForceFractions(false);
    }
    format.setPrimaryUnit("'");
    if (bits.test(kOldDecimalFeet)) {
        format.setIncludeTrailingZeros(false);
    } else {
        format.setSecondaryUnit("\"");
        format.setUseSecondaryUnit(true);
    }
}

} // namespace dimension_defaults_detail

DimensionDefaults::DimensionDefaults()
    : Dimension(0, static_cast<std::int16_t>(5 * sm_inch), false),
      extensionGap(3 * sm_in),
      extensionOverhang(3 * sm_in),
      fixedExtensionLength(3 * sm_in),
      proximityDistance(12 * sm_in),
      font(dimension_defaults_detail::dimensionFontPreference()),
      lineSpacing(18 * sm_in),
      lineOffset(24 * sm_in)
{
    setOwnNumberHeight(6 * sm_in);
    resetNumberFormats();
}

DimensionDefaults::~DimensionDefaults() = default;

SaveableDefaultObject* DimensionDefaults::do_clone() const
{
    return new DimensionDefaults(*this);
}

bool DimensionDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool DimensionDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool DimensionDefaults::equivalentTo(const SaveableDefaultObject& other) const
{
    const auto* set = dynamic_cast<const DimensionDefaults*>(&other);
    if (set == nullptr)
        return false;
    return static_cast<const Dimension&>(*this) == static_cast<const Dimension&>(*set) &&
           extensionGap == set->extensionGap && extensionOverhang == set->extensionOverhang &&
           fixedExtensionLength == set->fixedExtensionLength && proximityDistance == set->proximityDistance &&
           stretchExtensions == set->stretchExtensions && fixProximity == set->fixProximity && font == set->font &&
           lineSpacing == set->lineSpacing && lineOffset == set->lineOffset &&
           locateSettings == set->locateSettings && roundEachSegment == set->roundEachSegment &&
           legacyExtensionLines == set->legacyExtensionLines && shortExtensionLines == set->shortExtensionLines;
}

void DimensionDefaults::copyAssociatedData(const AssociatedData& from, AssociatedData& to)
{
    setRawDimLayerIndex(to.addLayer(from, getRawDimLayerIndex()));
}

// ---- Number formats

numberFormatter DimensionDefaults::metricNumberFormat()
{
    numberFormatter format = dimension_defaults_detail::baseFormat();
    format.setPrecision(0);
    format.setDenominator(10);
    format.setUseFractions(false);
    format.setUseSecondaryUnit(false);
    format.setUseFixedPrecision(true);
    format.setIncludeUnits(false);
    format.setUseThousandsSeparator(true);
    format.setThousandsSeparator(" ");
    format.setPrimaryUnit("mm");
    format.setSecondaryUnit("");
    return format;
}

numberFormatter DimensionDefaults::imperialNumberFormat()
{
    numberFormatter format = dimension_defaults_detail::baseFormat();
    format.setPrecision(4);
    format.setDenominator(16);
    format.setUseFractions(true);
    format.setForceFractions(true);
    format.setUseSecondaryUnit(true);
    format.setUseFixedPrecision(false);
    format.setIncludeUnits(true);
    format.setUseThousandsSeparator(false);
    format.setThousandsSeparator(getInternationalData().getThousandsSeparator());
    format.setPrimaryUnit("'");
    format.setSecondaryUnit("\"");
    return format;
}

void DimensionDefaults::resetNumberFormats()
{
    setFirstNumberFormat(sm_index != 0 ? metricNumberFormat() : imperialNumberFormat());
    setSecondNumberFormat(metricNumberFormat());
}

void DimensionDefaults::setupNumberFormatFromBits(const OldFlagWord& bits)
{
    using namespace dimension_defaults_detail;
    setUsePlusMinus(bits.test(kOldPlusMinus));
    setUseTilde(bits.test(kOldTilde));
    setTextLocation(bits.test(kOldTextAbove) ? kTextAbove : kTextInLine);
    setHasSecondFormat(bits.test(kOldSecondFormatA) && bits.test(kOldSecondFormatB));

    numberFormatter format = baseFormat();
    format.setForceFractions(false);
    format.setUseSecondaryUnit(false);
    format.setUseFixedPrecision(false);
    format.setUseThousandsSeparator(false);
    format.setSecondaryUnit("");
    format.setIncludeLeadingZeros(bits.test(kOldLeadingTrailingZeros));
    format.setIncludeTrailingZeros(bits.test(kOldLeadingTrailingZeros));
    if (bits.test(kOldMetric))
        applyOldMetricBits(format, bits);
    else
        applyOldImperialBits(format, bits);
    if (getHasSecondFormat(nullptr))
        setTextLocation(kTextInLine);
    setFirstNumberFormat(format);
    setSecondNumberFormat(metricNumberFormat());
}

void DimensionDefaults::setupLocateSettingsFromBits(const OldFlagWord& bits, int version)
{
    using namespace dimension_defaults_detail;
    if (version >= kFirstWithStoredLocateSettings)
        return;
    std::bitset<32> locate;
    for (const auto& [locateBit, oldBit] : kLocateFromOldBit)
        locate.set(static_cast<std::size_t>(locateBit), bits.test(oldBit));
    locate.set(kLocateFromNotOldBit11, !bits.test(kOldBit11));
    const bool cadObjects = bits.test(kOldBit13) || bits.test(kOldBit14);
    locate.set(kLocateCallouts, cadObjects);
    locate.set(kLocateFraming, cadObjects);
    locate.set(kLocateBillboards, bits.test(kOldBillboards) || version < kFirstWithBillboardBit);
    locate.set(kLocateElectrical, bits.test(kOldElectrical));
    locateSettings = locate;
    if (version > kLastWithoutRoundingBits) {
        roundEachSegment = bits.test(kOldRoundEachSegment);
        legacyExtensionLines = bits.test(kOldLegacyExtensionLines);
    }
    shortExtensionLines = bits.test(kOldShortExtensionLines);
}

// ---- Values for dimension lines

const DimensionDefaultValues& DimensionDefaults::getValues() const
{
    if (!values.id || *values.id != getId())
        values.id = std::make_shared<boost::uuids::uuid>(getId());
    values.layer = getRawDimLayerIndex();
    values.proximityDistance = proximityDistance;
    values.locateSettings = getLocateSettings();
    values.extensionGap = extensionGap;
    values.extensionOverhang = extensionOverhang;
    values.fixedExtensionLength = fixedExtensionLength;
    values.stretchExtensions = stretchExtensions;
    values.legacyExtensionLines = legacyExtensionLines;
    values.shortExtensionLines = shortExtensionLines;
    values.arrowType = Dimension::getArrowType(nullptr);
    values.arrowSize = Dimension::getArrowSize(nullptr);
    values.arrowFillColor = Dimension::getArrowFillColor(nullptr);
    values.numberHeight = getNumberHeight();
    values.font = font;
    values.firstNumberFormat = getFirstNumberFormat(nullptr);
    values.secondNumberFormat = getSecondNumberFormat(nullptr);
    values.hasSecondFormat = getHasSecondFormat(nullptr);
    values.textAbove = getTextLocation(nullptr) == kTextAbove;
    values.usePlusMinus = getUsePlusMinus(nullptr);
    values.useTilde = getUseTilde(nullptr);
    values.lineSpacing = lineSpacing;
    values.lineOffset = lineOffset;
    values.fixProximity = fixProximity;
    values.roundEachSegment = roundEachSegment;
    return values;
}

const DimensionDefaultValues* DimensionDefaults::valuesIn(const DefaultsOwner& owner, const boost::uuids::uuid* id)
{
    constexpr SaveableDefaultObjectType kind = SaveableDefaultObjectType::Dimension;
    if (owner.getLastSaveableDefaultObject(kind) == nullptr)
        return nullptr;
    const SaveableDefaultObject* set =
        id != nullptr ? owner.getSaveableDefaultObject(kind, *id) : &owner.getCurrentSaveableDefaultObject(kind);
    const auto* dimensionSet = dynamic_cast<const DimensionDefaults*>(set);
    return dimensionSet != nullptr ? &dimensionSet->getValues() : nullptr;
}

void DimensionDefaults::installDefaultsOwnerLookup()
{
    DimensionDefaultsLookup::installLookup(
        [](genPlanInfo& info, const boost::uuids::uuid* id) -> const DimensionDefaultValues* {
            GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(&info);
            const DefaultsOwner* const owner = planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
            return owner != nullptr ? valuesIn(*owner, id) : nullptr;
        });
}

// ---- Stream record

baseIOStream& DimensionDefaults::write(baseIOStream& stream)
{
    using namespace dimension_defaults_detail;
    SaveableDefaultObject::write(stream);
    Dimension::write(stream);
    stream << extensionGap << extensionOverhang << fixedExtensionLength;
    writeFlag(stream, stretchExtensions);
    stream << proximityDistance;
    writeFlag(stream, fixProximity);
    font.write(stream);
    stream << lineSpacing << lineOffset << getLocateSettings();
    writeFlag(stream, roundEachSegment);
    writeFlag(stream, legacyExtensionLines);
    writeFlag(stream, shortExtensionLines);
    return stream;
}

baseIOStream& DimensionDefaults::read(baseIOStream& stream)
{
    using namespace dimension_defaults_detail;
    const int version = stream.getVersion();
    if (version <= kLastWithoutRecord) {
        setRawDimLayerIndex(LayerID(-1));
        return stream;
    }
    if (version >= kFirstWithSaveablePart)
        SaveableDefaultObject::read(stream);
    Dimension::read(stream);
    if (version < kFirstWithoutLegacyLayer) {
        LayerID layer;
        layer.read(stream);
        setRawDimLayerIndex(layer);
    }
    readLegacyNumberSettings(stream);
    if (version >= kFirstWithDistances)
        readDistancesAndFont(stream);
    if (version >= kFirstWithLegacyTextSwitches && version < kFirstWithoutLegacyNumberSettings) {
        setUsePlusMinus(readFlag(stream));
        setUseTilde(readFlag(stream));
    }
    readSpacingAndLocateSettings(stream);
    return stream;
}

void DimensionDefaults::readLegacyNumberSettings(baseIOStream& stream)
{
    using namespace dimension_defaults_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWithoutLegacyNumberSettings)
        return;
    if (version >= kFirstWithLegacyFormats) {
        numberFormatter first;
        numberFormatter second;
        first.read(stream);
        second.read(stream);
        setFirstNumberFormat(first);
        setSecondNumberFormat(second);
        setHasSecondFormat(readFlag(stream));
    }
    if (version >= kFirstWithLegacyTextLocation) {
        std::int32_t where = 0;
        stream >> where;
        setTextLocation(static_cast<TextLocation>(where));
    }
}

void DimensionDefaults::readDistancesAndFont(baseIOStream& stream)
{
    using namespace dimension_defaults_detail;
    stream >> extensionGap >> extensionOverhang >> fixedExtensionLength;
    stretchExtensions = readFlag(stream);
    stream >> proximityDistance;
    fixProximity = readFlag(stream);
    font.read(stream);
}

void DimensionDefaults::readSpacingAndLocateSettings(baseIOStream& stream)
{
    using namespace dimension_defaults_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWithLineSpacing)
        stream >> lineSpacing >> lineOffset;
    if (version < kFirstWithStoredLocateSettings)
        return;
    std::uint32_t bits = 0;
    stream >> bits;
    locateSettings = bits;
    roundEachSegment = readFlag(stream);
    legacyExtensionLines = readFlag(stream);
    shortExtensionLines = readFlag(stream);
}
