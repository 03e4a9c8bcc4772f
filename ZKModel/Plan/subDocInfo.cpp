#include "ZKModel/Plan/subDocInfo.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Printing/printerSetupInfo.h"
#include "ZKModel/Printing/sheetSetup.h"

#include <stdexcept>

namespace sub_doc_info_detail {

// Stream versions at which the form changed.
constexpr int kFirstWithoutLegacyDisplayBlock = 1456;
constexpr int kFirstWithTwoDisplayValues = 553;
constexpr int kFirstWithFullDisplayBlock = 559;
constexpr int kFirstWithLayerField = 938;
constexpr int kLastWithLayerField = 1613;
constexpr int kFirstWithPageSetup = 999;
constexpr int kFirstWithoutLegacyDefaults = 1702;
constexpr int kFirstWithStoredFont = 1047;

constexpr unsigned int kMissingDefaultsLine = 121;

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

} // namespace sub_doc_info_detail

subDocInfo::subDocInfo() : mPrinterSetup(std::make_unique<printerSetupInfo>()), mSheetSetup(std::make_unique<sheetSetup>())
{
}

subDocInfo::subDocInfo(const subDocInfo& other)
    : mPrinterSetup(std::make_unique<printerSetupInfo>(*other.mPrinterSetup)),
      mSheetSetup(std::make_unique<sheetSetup>(*other.mSheetSetup))
{
    if (other.mLegacyDimensionDefaults)
        mLegacyDimensionDefaults = std::make_unique<DimensionDefaults>(*other.mLegacyDimensionDefaults);
}

subDocInfo& subDocInfo::operator=(const subDocInfo& other)
{
    if (this == &other)
        return *this;
    *mPrinterSetup = *other.mPrinterSetup;
    *mSheetSetup = *other.mSheetSetup;
    if (!other.mLegacyDimensionDefaults)
        mLegacyDimensionDefaults.reset();
    else if (mLegacyDimensionDefaults)
        *mLegacyDimensionDefaults = *other.mLegacyDimensionDefaults;
    else
        mLegacyDimensionDefaults = std::make_unique<DimensionDefaults>(*other.mLegacyDimensionDefaults);
    return *this;
}

subDocInfo::~subDocInfo() = default;

const DimensionDefaults& subDocInfo::getLegacyDimensionDefaults() const
{
    if (!mLegacyDimensionDefaults)
        StdRaiser<std::runtime_error>::Throw("sdiDimensionDefaults.is_initialized()", "Plan/SubDocInfo",
                                             sub_doc_info_detail::kMissingDefaultsLine);
    return *mLegacyDimensionDefaults;
}

void subDocInfo::dropLegacyDimensionDefaults()
{
    mLegacyDimensionDefaults.reset();
}

DimensionDefaults& subDocInfo::getLegacyDimensionDefaults()
{
    if (!mLegacyDimensionDefaults)
        mLegacyDimensionDefaults = std::make_unique<DimensionDefaults>();
    return *mLegacyDimensionDefaults;
}

void subDocInfo::readPageSetupInfo(baseIOStream& stream)
{
    mPrinterSetup->read(stream);
    mSheetSetup->read(stream);
}

void subDocInfo::write(baseIOStream& stream)
{
    mPrinterSetup->write(stream);
    mSheetSetup->write(stream);
}

void subDocInfo::read(baseIOStream& stream)
{
    using namespace sub_doc_info_detail;
    const int version = stream.getVersion();
    if (version < kFirstWithoutLegacyDisplayBlock)
        readLegacyDisplayBlock(stream);
    if (version >= kFirstWithLayerField && version <= kLastWithLayerField) {
        LayerID dropped;
        dropped.read(stream);
    }
    if (version >= kFirstWithPageSetup)
        readPageSetupInfo(stream);
    if (version < kFirstWithoutLegacyDefaults)
        readLegacyDimensionDefaults(stream);
}

void subDocInfo::readLegacyDisplayBlock(baseIOStream& stream)
{
    using namespace sub_doc_info_detail;
    const int version = stream.getVersion();
    mLegacyDimensionDefaults = std::make_unique<DimensionDefaults>();
    DimensionDefaults& defaults = *mLegacyDimensionDefaults;
    if (version >= kFirstWithTwoDisplayValues) {
        defaults.setExtensionGap(readValue<double>(stream));
        defaults.setExtensionOverhang(readValue<double>(stream));
    }
    if (version >= kFirstWithFullDisplayBlock) {
        defaults.setFixedExtensionLength(readValue<double>(stream));
        defaults.setStretchExtensions(readValue<std::uint8_t>(stream) != 0);
        defaults.setProximityDistance(readValue<double>(stream));
        defaults.setFixProximity(readValue<std::uint8_t>(stream) != 0);
    }
}

void subDocInfo::readLegacyDimensionDefaults(baseIOStream& stream)
{
    using namespace sub_doc_info_detail;
    const int version = stream.getVersion();
    DimensionDefaults& defaults = getLegacyDimensionDefaults();
    if (version < kFirstWithoutLegacyDisplayBlock) {
        if (version < kFirstWithStoredFont) {
            defaults.setFontObj(
                PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<fontObj>(prefDimensionFont));
        } else {
            fontObj font;
            font.read(stream);
            defaults.setFontObj(font);
        }
    }
    defaults.read(stream);
}
