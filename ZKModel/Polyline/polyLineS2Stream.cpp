// polyLineS2: the stream record. The special fields follow the polyline part, and so the nested holes; each
// hole's own special fields follow its nested record. Older stream versions are read field by field as they
// were written.

#include "ZKModel/Polyline/polyLineS2.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/ColorToMaterial.h"
#include "ZKModel/Material/MatDescOld.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/spline.h"

namespace polyline_s2_stream_detail {

constexpr const char* kSourcePath = "Polyline/PolyLineS2";
constexpr int kMissingSplineLine = 304;

// Stream versions at which the record changed.
constexpr int kMaterialObjectVersion = 1040;
constexpr int kOldPaddingVersion = 300;
constexpr int kLastLegacyHeightVersion = 410;
constexpr int kWideThicknessVersion = 901;
constexpr int kWideFieldsVersion = 900;
constexpr int kLastByteMaterialVersion = 198;
constexpr int kDroppedPaddingVersion = 412;
constexpr int kLastShortHeightVersion = 204;
constexpr int kSpecialKindsVersion = 153;
constexpr int kHoleKindsVersion = 163;
constexpr int kOwnFillFlagVersion = 926;
constexpr int kMovedLayerVersion = 932;
constexpr int kInlineSplineVersion = 404;
constexpr int kLastCountertopFlagVersion = 388;
constexpr int kCountertopDefaultsVersion = 1269;
constexpr int kCountertopFlagClearedVersion = 1537;

// Legacy layer flags of old records (CADObject::oldlayExtra).
constexpr std::uint8_t kOldCountertopLayer = 0x10;
constexpr std::uint8_t kOldSpecialLayer = 0x20;
constexpr std::int32_t kOldSpecialLayerIndex = 201;
constexpr std::int32_t kMovedSpecialLayerIndex = -54;
constexpr std::uint8_t kNoColour = 255;
constexpr double kLegacySpecialHeightInches = -18.0;
constexpr double kLegacySpecialThicknessInches = 48.0;

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

std::uint8_t flagByte(bool on)
{
    return on ? 1 : 0;
}

// The plan information of the plan the stream is being read into; null without one.
GenPlanInfoDLLInterface* planInformationOf(baseIOStream& stream)
{
    basePlan* plan = stream.getReadingContext().currentBasePlan;
    if (plan == nullptr || !plan->isManaged())
        return nullptr;
    DocumentInterface* document = getDocumentInterface(plan->getManager());
    return document != nullptr ? GenPlanInfoDLLInterface::of(document->getGenPlanInfo()) : nullptr;
}

} // namespace polyline_s2_stream_detail

baseIOStream& polyLineS2::write(baseIOStream& stream)
{
    polyLine::write(stream);
    writeSpecialFields(stream);
    return stream;
}

void polyLineS2::writeSpecialFields(baseIOStream& stream)
{
    using namespace polyline_s2_stream_detail;
    MaterialObject::write(stream);
    stream << mThickness << flagByte(getThicknessFollowsDefault());
    // The flag word announces a spline body only when one follows.
    std::int16_t flags = mPolyFlags;
    const bool splineFollows = hasActiveSpline();
    if (isSpline() && !splineFollows) {
        error::assertionFailed(kSourcePath, kMissingSplineLine, "getSplinePtr()");
        flags = static_cast<std::int16_t>(flags & ~kSplineFlag);
    }
    stream << flags << mIntParam1 << mIntParam2 << mIntParam3 << mMaterial << mPolyType << mHeightFractions
           << mHeight << flagByte(getHeightFollowsDefault()) << flagByte((mDefaultFlags & kOwnFillFlag) != 0);
    if (splineFollows)
        mSplinePtr->write(stream);
}

baseIOStream& polyLineS2::read(baseIOStream& stream)
{
    polyLine::read(stream);
    readSpecialFields(stream);
    return stream;
}

void polyLineS2::readAfterContained(baseIOStream& stream)
{
    readSpecialFields(stream);
}

void polyLineS2::readSpecialFields(baseIOStream& stream)
{
    using namespace polyline_s2_stream_detail;
    const int version = stream.getVersion();
    if (version >= kMaterialObjectVersion)
        MaterialObject::read(stream);
    if (version < kOldPaddingVersion)
        stream.skip(4);
    std::int16_t legacyHeight = 0;
    if (version <= kLastLegacyHeightVersion)
        stream >> legacyHeight;
    readThickness(stream, version);
    stream >> mPolyFlags;
    readKindParameters(stream, version);
    readMaterialField(stream, version);
    checkMaterialAgainstPlan(stream);
    stream >> mPolyType;
    if (version < kDroppedPaddingVersion)
        stream.skip(1);
    destroySpline();
    readHeight(stream, version, legacyHeight);
    applyLegacyKinds(version);
    const bool ownFill = version >= kOwnFillFlagVersion ? (readValue<std::uint8_t>(stream) & 0x01) != 0
                                                        : (getFill().getFlags() & FillObject::kPatternOption) != 0;
    mDefaultFlags = ownFill ? (mDefaultFlags | kOwnFillFlag) : (mDefaultFlags & ~kOwnFillFlag);
    if (version < kMovedLayerVersion && CADObject::getRawLayerIndex() == LayerID(kOldSpecialLayerIndex))
        setRawLayerIndex(LayerID(kMovedSpecialLayerIndex));
    if (version >= kInlineSplineVersion && isSpline()) {
        mSplinePtr = new spline(this);
        mSplinePtr->read(stream);
    }
    settleLegacyCountertop(version);
}

void polyLineS2::readThickness(baseIOStream& stream, int version)
{
    using namespace polyline_s2_stream_detail;
    if (version >= kWideThicknessVersion) {
        stream >> mThickness;
        setThicknessFollowsDefault((readValue<std::uint8_t>(stream) & 0x01) != 0);
        return;
    }
    const auto thickness = readValue<std::int16_t>(stream);
    mThickness = thickness * sm_frac;
    setThicknessFollowsDefault(thickness == kLegacyFollowsDefault);
}

void polyLineS2::readKindParameters(baseIOStream& stream, int version)
{
    using namespace polyline_s2_stream_detail;
    if (version >= kWideFieldsVersion) {
        stream >> mIntParam1 >> mIntParam2 >> mIntParam3;
        return;
    }
    mIntParam1 = readValue<std::int16_t>(stream);
    mIntParam2 = readValue<std::int16_t>(stream);
    mIntParam3 = readValue<std::int16_t>(stream);
    stream.skip(3 * sizeof(std::int16_t));
}

void polyLineS2::readMaterialField(baseIOStream& stream, int version)
{
    using namespace polyline_s2_stream_detail;
    if (version > kLastByteMaterialVersion) {
        stream >> mMaterial;
        return;
    }
    const auto first = readValue<std::uint8_t>(stream);
    const auto second = readValue<std::uint8_t>(stream);
    if (first == kNoColour && second != kNoColour) {
        // The material is filled in from the colour map, now or once the map is known.
        colorToMaterial::GetColorToMaterial().mapColor(second, reinterpret_cast<short*>(&mMaterial));
        return;
    }
    short material = first;
    convMat(material, version);
    mMaterial = static_cast<std::uint16_t>(material);
}

// A material index the plan being read does not describe falls back to the default material.
void polyLineS2::checkMaterialAgainstPlan(baseIOStream& stream)
{
    const GenPlanInfoDLLInterface* plan = polyline_s2_stream_detail::planInformationOf(stream);
    if (plan == nullptr || plan->getMaterialDesc(static_cast<std::int16_t>(mMaterial)) == nullptr)
        mMaterial = kDefaultMaterial;
}

void polyLineS2::readHeight(baseIOStream& stream, int version, std::int16_t legacyHeight)
{
    using namespace polyline_s2_stream_detail;
    if (version >= kWideFieldsVersion) {
        stream >> mHeightFractions >> mHeight;
        setHeightFollowsDefault((readValue<std::uint8_t>(stream) & 0x01) != 0);
        return;
    }
    std::int32_t height = legacyHeight;
    if (version > kLastShortHeightVersion) {
        if (version < kOldPaddingVersion)
            stream.skip(4);
        stream >> height;
        if (version < kOldPaddingVersion)
            stream.skip(8);
    }
    mHeightFractions = height;
    setHeight(height * sm_frac);
    setHeightFollowsDefault(height == kLegacyFollowsDefault);
}

// Streams before the special kinds existed, and old holes, take their kind from the legacy layer flags.
void polyLineS2::applyLegacyKinds(int version)
{
    using namespace polyline_s2_stream_detail;
    if (version < kSpecialKindsVersion) {
        mPolyType = kStandardPolyline;
        mPolyFlags = 0;
        mHeightFractions = 0;
        setHeight(0.0);
        setThickness(0.0);
        setHeightFollowsDefault(false);
        setThicknessFollowsDefault(false);
        mIntParam1 = mIntParam2 = mIntParam3 = 0;
    }
    const std::uint8_t legacyLayer = CADObject::oldlayExtra;
    if (version < kSpecialKindsVersion || (version < kHoleKindsVersion && isHole())) {
        if ((legacyLayer & kOldCountertopLayer) != 0 || isHole())
            mPolyType = kCountertopPolyline;
        else if ((legacyLayer & kOldSpecialLayer) != 0)
            makeLegacySpecialKind();
    }
    if (version < kSpecialKindsVersion && which() == kSpecialPolyLineType && (legacyLayer & kOldSpecialLayer) != 0)
        makeLegacySpecialKind();
}

void polyLineS2::makeLegacySpecialKind()
{
    using namespace polyline_s2_stream_detail;
    mPolyType = kLegacySpecialPolyline;
    mHeightFractions = 0;
    setHeight(kLegacySpecialHeightInches * sm_in);
    setThickness(kLegacySpecialThicknessInches * sm_in);
    setHeightFollowsDefault(false);
    setThicknessFollowsDefault(false);
    mMaterial = kDefaultMaterial;
}

void polyLineS2::settleLegacyCountertop(int version)
{
    using namespace polyline_s2_stream_detail;
    if (mPolyType != kCountertopPolyline)
        return;
    const bool oldFlagClear = (mPolyFlags & kLegacyCountertopFlag) == 0;
    if ((version <= kLastCountertopFlagVersion && oldFlagClear) ||
        (version > kLastCountertopFlagVersion && version < kCountertopDefaultsVersion)) {
        setHeightFollowsDefault(true);
        setThicknessFollowsDefault(true);
    }
    if (version < kCountertopFlagClearedVersion)
        mPolyFlags = static_cast<std::int16_t>(mPolyFlags & ~kLegacyCountertopFlag);
}
