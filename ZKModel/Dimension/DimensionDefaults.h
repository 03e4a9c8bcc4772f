#pragma once
// DimensionDefaults: the named, saveable set of dimension settings of a document (type code 129). Every dimension
// that follows the defaults takes from the current set its arrows, number formats, text switches, number height,
// extension-line distances, layer and the switches that decide which objects new dimensions locate. The set
// carries the Dimension mix-in for what single dimensions can also hold, and adds the distances and switches
// only the defaults have. It also turns the flag word of old plan files into number formats and locate settings.
//
// A new set: arrow type 0, arrow size 5 × sm_inch, a black fill, the three follow-the-defaults switches off, a
// number height of 6 × sm_in, the number formats of the unit system (feet and inches with sixteenths and
// millimetres in imperial plans, millimetres twice in metric ones) and the locate settings 0x36223.
// The arrow defaults of the set are its own stored values, and values set on it are always stored as given
// (the set never stores the "use the default" markers by itself).
//
// Stream record (little-endian), each item read only at the versions given:
//   saveable part (> 1693); Dimension record (> 1430);
//   [LayerID raw dimension layer: 1430 < v < 1458]
//   [first and second numberFormatter, uint8 has-second-format: 1435 < v < 1473] [int32 text location: 1451 < v < 1473]
//   double extension gap, double extension overhang, double fixed extension length, uint8 stretch extensions,
//   double proximity distance, uint8 fix proximity, font record (> 1455)
//   [uint8 plus/minus, uint8 tilde: 1467 < v < 1473]
//   double line spacing, double line offset (> 1685)
//   uint32 locate settings, uint8 round each segment, uint8 legacy extension lines, uint8 short extension
//   lines (> 1688).
// A stream of version 1430 or lower holds nothing and leaves the raw dimension layer at -1. Writing always writes
// the current form (the bracketed legacy items never).

#include <bitset>
#include <cstdint>

#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"
#include "ZKModel/Dimension/Dimension.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"

class DefaultsOwner;

class DimensionDefaults : public SaveableDefaultObject,
                          public DefaultObject,
                          public Dimension,
                          public CopyAssociatedDataInterface
{
public:
    static constexpr std::int16_t kTypeCode = 129;
    static constexpr std::uint32_t kDefaultLocateSettings = 0x36223;
    // The version from which the flag word of a plan no longer gives the locate settings.
    static constexpr int kFirstWithStoredLocateSettings = 1689;

    using OldFlagWord = std::bitset<128>;

    DimensionDefaults();
    DimensionDefaults(const DimensionDefaults& other) = default;
    DimensionDefaults& operator=(const DimensionDefaults& other) = default;
    ~DimensionDefaults() override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // False when the other set is no DimensionDefaults; else every part and field compares equal.
    bool equivalentTo(const SaveableDefaultObject& other) const;

    // ---- Arrows: the set's own stored values, whatever plan is passed.
    std::uint8_t getArrowTypeDefault(basePlan*) const override { return Dimension::getArrowType(nullptr); }
    const ColorInfo& getArrowFillColorDefault(basePlan*) const override
    {
        return Dimension::getArrowFillColor(nullptr);
    }
    std::int16_t getArrowSizeDefault(basePlan*) const override { return Dimension::getArrowSize(nullptr); }
    bool isDefaultType(basePlan*, const std::uint8_t&) override { return false; }
    bool isDefaultSize(basePlan*, std::int16_t) override { return false; }
    bool isDefaultFillColor(basePlan*, const ColorInfo&) override { return false; }

    // ---- Layer: the Dimension part's raw dimension layer; the default layer is the Dimension default (-1).
    LayerID getDefaultLayerIndex() const override { return getDefaultDimLayerIndex(); }
    LayerID getRawLayerIndex() const override { return getRawDimLayerIndex(); }
    void setRawLayerIndex(LayerID layer) override { setRawDimLayerIndex(layer); }

    // ---- Font of the dimension numbers.
    bool hasFontObj() const override { return true; }
    const fontObj& getFontObj() const override { return font; }
    void setFontObj(const fontObj& newFont) override { font = newFont; }

    // The set's layer becomes the target's layer for it (added to the target when missing).
    void copyAssociatedData(const AssociatedData& from, AssociatedData& to) override;

    // ---- Distances and switches of the defaults.
    double getExtensionGap() const { return extensionGap; }
    void setExtensionGap(double gap) { extensionGap = gap; }
    double getExtensionOverhang() const { return extensionOverhang; }
    void setExtensionOverhang(double overhang) { extensionOverhang = overhang; }
    double getFixedExtensionLength() const { return fixedExtensionLength; }
    void setFixedExtensionLength(double length) { fixedExtensionLength = length; }
    double getProximityDistance() const { return proximityDistance; }
    void setProximityDistance(double distance) { proximityDistance = distance; }
    bool getStretchExtensions() const { return stretchExtensions; }
    void setStretchExtensions(bool stretch) { stretchExtensions = stretch; }
    bool getFixProximity() const { return fixProximity; }
    void setFixProximity(bool fix) { fixProximity = fix; }
    double getLineSpacing() const { return lineSpacing; }
    void setLineSpacing(double spacing) { lineSpacing = spacing; }
    double getLineOffset() const { return lineOffset; }
    void setLineOffset(double offset) { lineOffset = offset; }
    bool getRoundEachSegment() const { return roundEachSegment; }
    void setRoundEachSegment(bool round) { roundEachSegment = round; }
    bool getLegacyExtensionLines() const { return legacyExtensionLines; }
    void setLegacyExtensionLines(bool legacy) { legacyExtensionLines = legacy; }
    bool getShortExtensionLines() const { return shortExtensionLines; }
    void setShortExtensionLines(bool shortLines) { shortExtensionLines = shortLines; }

    // One locate bit; an index outside 0 to 31 throws std::out_of_range.
    bool getLocateObjectSetting(DimensionBitIndex bit) const { return locateSettings.test(locateBitPosition(bit)); }
    void setLocateObjectSetting(DimensionBitIndex bit, bool on) { locateSettings.set(locateBitPosition(bit), on); }
    std::uint32_t getLocateSettings() const { return static_cast<std::uint32_t>(locateSettings.to_ulong()); }
    void setLocateSettings(std::uint32_t bits) { locateSettings = bits; }

    // The number formats and text switches given by the flag word of an old plan file.
    void setupNumberFormatFromBits(const OldFlagWord& bits);
    // The locate settings and the three extension switches given by the same flag word; nothing from version
    // 1689 on, whose files store them.
    void setupLocateSettingsFromBits(const OldFlagWord& bits, int version);

    // The values of the set as dimension lines take them; the record stays valid, and is refreshed on each call,
    // for the set's life.
    const DimensionDefaultValues& getValues() const;

    // The values of the owner's set with the identity (id given) or of its current set; null when the owner has
    // no such set, keeps no dimension sets (none is made) or the set is no DimensionDefaults.
    static const DimensionDefaultValues* valuesIn(const DefaultsOwner& owner, const boost::uuids::uuid* id);
    // Installs the dimension defaults lookup that answers from the defaults owner of the plan information
    // (GenPlanInfoDLLInterface::getDefaultsOwner) with valuesIn. The program calls it once at start-up.
    static void installDefaultsOwnerLookup();

    // The number formats a new set gets under the current unit system.
    static numberFormatter metricNumberFormat();
    static numberFormatter imperialNumberFormat();

private:
    SaveableDefaultObject* do_clone() const override;
    void resetNumberFormats();
    void readLegacyNumberSettings(baseIOStream& stream);
    void readDistancesAndFont(baseIOStream& stream);
    void readSpacingAndLocateSettings(baseIOStream& stream);

    double extensionGap;
    double extensionOverhang;
    double fixedExtensionLength;
    double proximityDistance;
    bool stretchExtensions = true;
    bool fixProximity = false;
    fontObj font;
    double lineSpacing;
    double lineOffset;
    std::bitset<32> locateSettings{kDefaultLocateSettings};
    bool roundEachSegment = false;
    bool legacyExtensionLines = false;
    bool shortExtensionLines = false;
    mutable DimensionDefaultValues values;
};
