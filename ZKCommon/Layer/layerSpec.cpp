#include "ZKCommon/Layer/layerSpec.h"

#include <array>
#include <cstdio>
#include <vector>

#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace layer_spec_detail {

// The program's names of the built-in layers: layer -n is item n - 1 of the plan-layer names, layer n from 0
// to 32 item n of the drawing-layer names. One name per string.
constexpr unsigned kFirstPlanLayerName = 3200;
constexpr int kPlanLayerNameCount = 88;
constexpr unsigned kFirstDrawingLayerName = 8600;
constexpr int kDrawingLayerNameCount = 33;
constexpr char kOneNamePerString = '\n';


// Stream versions of the older spec forms.
constexpr int kCurrentFormVersion = 1718;
constexpr int kPackedAttributesVersion = 1708;
constexpr int kNoReferenceFlagVersion = 1248;
constexpr int kMaterialListByteOnlyVersion = 1272;
constexpr int kThreeDFlagByteVersion = 978;
constexpr int kNoPaddingVersion = 970;
constexpr int kNormalizedWeightVersion = 1031;
constexpr int kWideAttributesVersion = 900;
constexpr int kRgbColourVersion = 332;
constexpr int kNamedVersion = 306;
constexpr int kNoColourPrefixVersion = 300;
// Names read from files older than this follow the legacy naming rules.
constexpr int kModernNamesVersion = 975;

constexpr std::uint16_t kUnsetWeight = 0xFFFF;
constexpr std::uint16_t kOldNoLineType = 255;
constexpr std::uint16_t kNoLineType = 0xFFFF;

// Flags of the byte that every older form starts with.
constexpr std::uint8_t kOldDisplayed = 0x01;
constexpr std::uint8_t kOldLocked = 0x02;
constexpr std::uint8_t kOldHasDefaultItems = 0x04;
constexpr std::uint8_t kOldReference = 0x08;
constexpr std::uint8_t kOldHasItems = 0x20;
constexpr std::uint8_t kOldSelected = 0x40;

// The usage byte of the current form.
constexpr std::uint8_t kStoredHasDefaultItems = 0x01;
constexpr std::uint8_t kStoredHasItems = 0x02;
constexpr std::uint8_t kStoredSelected = 0x04;

std::vector<std::string> loadNames(unsigned firstString, int count)
{
    std::vector<std::string> names;
    StringUtils::loadStringList(firstString, count, names, kOneNamePerString);
    return names;
}

const std::vector<std::string>& planLayerNames()
{
    static const std::vector<std::string> names = loadNames(kFirstPlanLayerName, kPlanLayerNameCount);
    return names;
}

const std::vector<std::string>& drawingLayerNames()
{
    static const std::vector<std::string> names = loadNames(kFirstDrawingLayerName, kDrawingLayerNameCount);
    return names;
}

// The default name of a layer number; empty when the name list leaves it open.
std::string defaultNameOf(std::int32_t number)
{
    if (number >= kFirstUserLayer)
        return std::to_string(number);
    if (number >= 0)
        return drawingLayerNames()[static_cast<std::size_t>(number)];
    const std::int64_t position = -static_cast<std::int64_t>(number);
    if (position > kPlanLayerNameCount)
        return std::to_string(position);
    return planLayerNames()[static_cast<std::size_t>(position - 1)];
}

// A preference that the program has not registered counts as off.
bool isPreferenceOn(unsigned id)
{
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return preferences.contains(id) && preferences.getValue<bool>(id);
}

// The number with at least three digits: 5 gives "005", 1234 "1234".
std::string threeDigitNumber(std::int32_t number)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%03d", static_cast<int>(number));
    return text.data();
}

bool isAlwaysHidden(std::int32_t number)
{
    switch (number) {
    case -60: // Old Framing
    case -55: // Default
    case -53: // Old 3D Roof Framing
    case -52: // Old 3D Floor Framing
    case -51: // Old 3D Wall Framing
    case -21: // Walls, Default Fill Color
    case -16: // Old Roof
        return true;
    default:
        return false;
    }
}

// The built-in layers that a layout's layer lists show: text, callouts, markers, dimensions, layout box
// borders and the CAD default layer.
bool isShownInLayouts(std::int32_t number)
{
    switch (number) {
    case -88:
    case -87:
    case -62:
    case -4:
    case -1:
    case 0:
        return true;
    default:
        return false;
    }
}

constexpr std::int32_t kLayoutBoxBorders = -62;

std::uint16_t readOldWidthValue(baseIOStream& stream)
{
    if (stream.getVersion() < kWideAttributesVersion) {
        std::uint8_t value = 0;
        stream >> value;
        return value;
    }
    std::uint16_t value = 0;
    stream >> value;
    return value;
}

} // namespace layer_spec_detail

layerSpec::layerSpec(const layerSet& set, LayerID number)
    : mNumber(number), mSet(&set), mWorkingFlags(k3DLegacyFlag)
{
    defaultName();
}

layerSpec::layerSpec(const layerSet& set, LayerID number, const layerSpec& from)
    : mData(from.mData), mNumber(number), mSet(&set),
      mWorkingFlags(static_cast<std::uint8_t>(from.mWorkingFlags & kCopiedWorkingFlags))
{
}

layerSpec& layerSpec::operator=(const layerSpec& other)
{
    mData = other.mData;
    mNumber = other.mNumber;
    mWorkingFlags = static_cast<std::uint8_t>((other.mWorkingFlags & kCopiedWorkingFlags) |
                                              (mWorkingFlags & kEmptyNameReadFlag));
    return *this;
}

void layerSpec::setSpecData(const LayerSpecData& data)
{
    mData = data;
}

void layerSpec::setColorByIndex(unsigned char index)
{
    setColor(RGBDefaultColor::getDefaultColor(index, true));
}

bool layerSpec::getLayerSpecDisplayed() const
{
    return applyDisplayOverride(mData.getDisplayed());
}

bool layerSpec::applyDisplayOverride(bool ownFlag) const
{
    const bool planLayer = getPlanLayer();
    switch (mSet->getDisplayOverride()) {
    case 1: // plan layers shown
        return planLayer ? true : ownFlag;
    case 2: // plan layers hidden
        return planLayer ? false : ownFlag;
    case 3: // drawing layers hidden
        return planLayer ? ownFlag : false;
    case 4: // drawing layers shown
        return planLayer ? ownFlag : true;
    case 5: // all shown
        return true;
    case 6: // all hidden
        return false;
    default:
        return ownFlag;
    }
}

void layerSpec::copyStyle(const layerSpec& other)
{
    mData.copyStyle(other.mData);
    mWorkingFlags = static_cast<std::uint8_t>((other.mWorkingFlags & kCopiedWorkingFlags) |
                                              (mWorkingFlags & kEmptyNameReadFlag));
}

void layerSpec::resetStyle()
{
    mWorkingFlags = static_cast<std::uint8_t>(k3DLegacyFlag | (mWorkingFlags & kEmptyNameReadFlag));
    defaultName();
}

bool layerSpec::operator==(const layerSpec& other) const
{
    return getLayerSpecDisplayed() == other.getLayerSpecDisplayed() &&
           getLayerSpec3DLegacy() == other.getLayerSpec3DLegacy() &&
           getIncludeInMaterialList() == other.getIncludeInMaterialList() &&
           getLayerSpecLocked() == other.getLayerSpecLocked() &&
           getlayerSpecRefLegacy() == other.getlayerSpecRefLegacy() &&
           getLineAttributes() == other.getLineAttributes() && mNumber == other.mNumber &&
           getName() == other.getName();
}

bool layerSpec::isDisplayEqual(const layerSpec& other) const
{
    return getLayerSpecDisplayed() == other.getLayerSpecDisplayed() && getLineAttributes() == other.getLineAttributes();
}

void layerSpec::defaultName()
{
    setName(layer_spec_detail::defaultNameOf(mNumber.getValue()));
}

void layerSpec::setLegacyLayerName(const std::string& name, int version)
{
    using namespace layer_spec_detail;
    if (version <= 0 || version >= kModernNamesVersion)
        return;
    const std::int32_t number = mNumber.getValue();
    std::string newName = name;
    if (number <= kLastBuiltInLayer && isPreferenceOn(prefLegacyResetLayerNames))
        newName.clear();
    if (newName.empty()) {
        defaultName();
        setEmptyNameRead(true);
    } else {
        eatWhiteSpace(newName, newName);
    }
    if (number >= 0 && isPreferenceOn(prefLegacyPrependLayerNumbers)) {
        const std::string shownName = newName.empty() ? getName() : newName;
        newName = threeDigitNumber(number);
        if (!(getEmptyNameRead() && number >= kFirstUserLayer))
            newName += " " + shownName;
    }
    setName(newName);
}

bool layerSpec::getHidden(bool forLayout) const
{
    using namespace layer_spec_detail;
    const std::int32_t number = mNumber.getValue();
    if (isAlwaysHidden(number))
        return true;
    if (forLayout)
        return !isShownInLayouts(number) && number < kFirstUserLayer;
    return number == kLayoutBoxBorders;
}

baseIOStream& layerSpec::read(baseIOStream& stream)
{
    if (stream.getVersion() >= layer_spec_detail::kCurrentFormVersion)
        readCurrentForm(stream);
    else
        readOlderForm(stream);
    return stream;
}

baseIOStream& layerSpec::write(baseIOStream& stream) const
{
    using namespace layer_spec_detail;
    mData.write(stream);
    std::uint8_t usage = 0;
    if (getHasDefaultItems())
        usage |= kStoredHasDefaultItems;
    if (getHasItems())
        usage |= kStoredHasItems;
    if (getSelected())
        usage |= kStoredSelected;
    return stream << usage;
}

void layerSpec::readCurrentForm(baseIOStream& stream)
{
    using namespace layer_spec_detail;
    mData.read(stream);
    std::uint8_t usage = 0;
    stream >> usage;
    setHasDefaultItems((usage & kStoredHasDefaultItems) != 0);
    setHasItems((usage & kStoredHasItems) != 0);
    setSelected((usage & kStoredSelected) != 0);
}

void layerSpec::readOlderForm(baseIOStream& stream)
{
    using namespace layer_spec_detail;
    const int version = stream.getVersion();
    readOldUsageFlags(stream);
    if (version < kNoPaddingVersion)
        stream.skip(3);
    readOldMaterialListFlags(stream);
    std::uint8_t paletteIndex = 0;
    if (version < kRgbColourVersion)
        stream >> paletteIndex;
    readOldLineAttributes(stream);
    if (version < kWideAttributesVersion)
        stream.skip(3);
    readOldName(stream);
    if (version < kPackedAttributesVersion)
        readOldColour(stream, paletteIndex);
}

void layerSpec::readOldUsageFlags(baseIOStream& stream)
{
    using namespace layer_spec_detail;
    std::uint8_t flags = 0;
    stream >> flags;
    mData.setDisplayed((flags & kOldDisplayed) != 0);
    mData.setLocked((flags & kOldLocked) != 0);
    if (stream.getVersion() < kNoReferenceFlagVersion)
        setlayerSpecRefLegacy((flags & kOldReference) != 0);
    setHasItems((flags & kOldHasItems) != 0);
    setHasDefaultItems((flags & kOldHasDefaultItems) != 0);
    setSelected((flags & kOldSelected) != 0);
}

void layerSpec::readOldMaterialListFlags(baseIOStream& stream)
{
    using namespace layer_spec_detail;
    const int version = stream.getVersion();
    if (version < kThreeDFlagByteVersion) {
        mData.setIncludeInMaterialList(true);
        return;
    }
    std::uint8_t flags = 0;
    stream >> flags;
    if (version >= kMaterialListByteOnlyVersion) {
        mData.setIncludeInMaterialList((flags & 0x01) != 0);
        return;
    }
    setLayerSpec3DLegacy((flags & 0x01) != 0);
    mData.setIncludeInMaterialList((flags & 0x02) != 0);
}

void layerSpec::readOldLineAttributes(baseIOStream& stream)
{
    using namespace layer_spec_detail;
    const int version = stream.getVersion();
    if (version >= kPackedAttributesVersion) {
        LineAttributes attributes;
        attributes.read(stream);
        mData.setLineAttributes(attributes);
        return;
    }
    std::uint16_t weight = readOldWidthValue(stream);
    std::uint16_t lineType = readOldWidthValue(stream);
    if ((weight == 0 && version < kNormalizedWeightVersion) || weight == kUnsetWeight)
        weight = 1;
    if (lineType == kOldNoLineType && version < kNormalizedWeightVersion)
        lineType = kNoLineType;
    mData.setLineWeight(weight);
    mData.setLineType(lineType);
}

void layerSpec::readOldName(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < layer_spec_detail::kNamedVersion) {
        stream.skip(2);
        return;
    }
    std::string name;
    stream.readString(name);
    setName(name);
    setLegacyLayerName(name, version);
}

void layerSpec::readOldColour(baseIOStream& stream, unsigned char paletteIndex)
{
    using namespace layer_spec_detail;
    const int version = stream.getVersion();
    if (version < kNoColourPrefixVersion)
        stream.skip(4);
    RGBColor colour;
    colour.read(stream);
    if (version < kRgbColourVersion)
        colour = RGBDefaultColor::getDefaultColor(paletteIndex, false);
    setColor(colour);
}

void layerSpec::setWorkingFlag(std::uint8_t flag, bool on)
{
    mWorkingFlags = static_cast<std::uint8_t>(on ? (mWorkingFlags | flag) : (mWorkingFlags & ~flag));
}
