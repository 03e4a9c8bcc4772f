#include "ZKModel/Terrain/TerrainProperties.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Polyline/polyLine.h"

namespace terrain_properties_detail {

// Plan area per triangle of the wanted size: area * F / size^2 triangles.
double const areaFactor = 8.0 / std::sqrt(3.0);
constexpr std::int32_t minTriangleCount = 1;
constexpr std::int32_t maxTriangleCount = 1000000;
constexpr double minTriangleSize = 0.001;
constexpr double minContourStep = 1.0;

constexpr int firstVersionWithSettings = 300;
constexpr int firstVersionWithQuality = 334;
constexpr int firstVersionWithSkirtMaterial = 466;
constexpr int firstVersionWithSecondInterpolator = 671;
constexpr int firstVersionWithAutoPad = 805;
constexpr int firstVersionWithFlattenPad = 807;
constexpr int firstVersionWithWholeCount = 900;
constexpr int firstVersionWithLabelFont = 1084;
constexpr int firstVersionWithClip = 222;
constexpr int firstVersionWithPrimaryCount = 212;

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

std::int16_t qualityForCount(std::int32_t count)
{
    using TerrainSpace::TerrainProperties;
    switch (count) {
    case 1000:
        return TerrainProperties::coarse;
    case 2000:
        return TerrainProperties::normal;
    case 4000:
        return TerrainProperties::fine;
    default:
        return TerrainProperties::customCount;
    }
}

// The oldest streams keep a density, one over the triangle count; a density that is not positive stands for
// the default count.
std::int32_t countFromDensity(double density)
{
    if (!(density > 0.0))
        return TerrainSpace::TerrainProperties::defaultTriangleCount;
    return lRoundoff(std::min(1.0 / density, static_cast<double>(maxTriangleCount)));
}

} // namespace terrain_properties_detail

namespace TerrainSpace {

TerrainProperties::TerrainProperties()
    : contourInterval(sm_foot), contourLabelFont(std::make_unique<fontObj>()), contourLabelHeight(5 * sm_in),
      skirtDepth(sm_foot)
{
}

TerrainProperties::TerrainProperties(TerrainProperties const& other) : TerrainProperties()
{
    *this = other;
}

TerrainProperties& TerrainProperties::operator=(TerrainProperties const& other)
{
    if (this == &other)
        return *this;
    surfaceQuality = other.surfaceQuality;
    surfaceTriangleCount = other.surfaceTriangleCount;
    surfaceTriangleSize = other.surfaceTriangleSize;
    useSecondInterpolator = other.useSecondInterpolator;
    radialBasisKernel = other.radialBasisKernel;
    storedValueA = other.storedValueA;
    storedValueB = other.storedValueB;
    contourLabelLargeUnits = other.contourLabelLargeUnits;
    contourSmoothingPasses = other.contourSmoothingPasses;
    labelSecondaryContours = other.labelSecondaryContours;
    contourInterval = other.contourInterval;
    contourOffset = other.contourOffset;
    primaryContourEvery = other.primaryContourEvery;
    *contourLabelFont = *other.contourLabelFont;
    contourLabelHeight = other.contourLabelHeight;
    skirtDepth = other.skirtDepth;
    skirtFollowsSurface = other.skirtFollowsSurface;
    skirtMaterial = other.skirtMaterial;
    clipUnderBuildings = other.clipUnderBuildings;
    padElevation = other.padElevation;
    autoPadElevation = other.autoPadElevation;
    flattenPad = other.flattenPad;
    storedValueC = other.storedValueC;
    return *this;
}

TerrainProperties::~TerrainProperties() = default;

bool TerrainProperties::validProps() const
{
    using namespace terrain_properties_detail;
    bool const valid = surfaceTriangleSize >= minTriangleSize && storedValueA >= 0 && storedValueB >= 0 &&
                       contourInterval >= minContourStep && primaryContourEvery >= minContourStep &&
                       storedValueC >= 0 && surfaceTriangleCount > 0;
    if (!valid)
        error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::warningTrait,
                                                       invalidPropertiesMessage, "");
    return valid;
}

std::int32_t TerrainProperties::computeSurfaceTriangleCount(polyLine const& outline, double size)
{
    using namespace terrain_properties_detail;
    double const area = outline.getArea();
    if (!(area > 0.0) || size == 0.0)
        return defaultTriangleCount;
    double const count = std::min(area * areaFactor / (size * size), static_cast<double>(maxTriangleCount));
    return std::clamp(lRoundoff(count), minTriangleCount, maxTriangleCount);
}

double TerrainProperties::computeSurfaceTriangleSize(polyLine const& outline, long count)
{
    using namespace terrain_properties_detail;
    double const area = outline.getArea();
    if (!(area > 0.0) || count <= 0)
        return defaultTriangleSize;
    return std::max(std::sqrt(area * areaFactor / static_cast<double>(count)), minTriangleSize);
}

void TerrainProperties::refreshSurfaceQuality(polyLine const& outline)
{
    if (surfaceQuality == customSize)
        surfaceTriangleCount = computeSurfaceTriangleCount(outline, surfaceTriangleSize);
    else
        surfaceTriangleSize = computeSurfaceTriangleSize(outline, surfaceTriangleCount);
}

void TerrainProperties::read(baseIOStream& stream)
{
    if (stream.getVersion() >= terrain_properties_detail::firstVersionWithSettings)
        readSettings(stream);
    else
        readOldest(stream);
    readLabelFont(stream);
}

void TerrainProperties::readOldest(baseIOStream& stream)
{
    using namespace terrain_properties_detail;
    using stream_flags::readFlag;
    int const version = stream.getVersion();
    stream.skip(2);
    stream >> radialBasisKernel >> contourLabelLargeUnits;
    contourSmoothingPasses = readValue<std::uint8_t>(stream) == 1 ? 2 : 0;
    labelSecondaryContours = readFlag(stream);
    surfaceTriangleCount = countFromDensity(readValue<double>(stream));
    surfaceQuality = qualityForCount(surfaceTriangleCount);
    stream >> contourInterval >> contourOffset >> padElevation;
    autoPadElevation = false;
    flattenPad = false;
    stream >> primaryContourEvery >> skirtDepth >> skirtFollowsSurface;
    stream.skip(12);
    clipUnderBuildings = version < firstVersionWithClip || readFlag(stream);
    if (version < firstVersionWithPrimaryCount) {
        // The primary contours were given as a height.
        double const every = std::floor(primaryContourEvery / contourInterval);
        primaryContourEvery = std::isfinite(every) ? std::max(every, minContourStep) : minContourStep;
    }
}

void TerrainProperties::readResolution(baseIOStream& stream)
{
    using namespace terrain_properties_detail;
    int const version = stream.getVersion();
    if (version < firstVersionWithQuality) {
        stream >> surfaceTriangleSize;
        surfaceQuality = customSize;
        return;
    }
    stream >> surfaceQuality;
    if (version >= firstVersionWithWholeCount)
        stream >> surfaceTriangleCount;
    else
        surfaceTriangleCount = lRoundoff(readValue<double>(stream));
    stream >> surfaceTriangleSize;
}

void TerrainProperties::readSettings(baseIOStream& stream)
{
    using namespace terrain_properties_detail;
    using stream_flags::readFlag;
    int const version = stream.getVersion();
    readResolution(stream);
    if (version >= firstVersionWithSecondInterpolator)
        useSecondInterpolator = readFlag(stream);
    if (version >= firstVersionWithQuality)
        stream >> radialBasisKernel;
    stream >> storedValueA >> storedValueB >> contourLabelLargeUnits >> contourSmoothingPasses;
    labelSecondaryContours = readFlag(stream);
    stream >> contourInterval >> contourOffset >> primaryContourEvery >> skirtDepth >> skirtFollowsSurface;
    if (version >= firstVersionWithSkirtMaterial)
        stream >> skirtMaterial;
    clipUnderBuildings = readFlag(stream);
    stream >> padElevation;
    autoPadElevation = version >= firstVersionWithAutoPad && readFlag(stream);
    flattenPad = version >= firstVersionWithFlattenPad && readFlag(stream);
    stream >> storedValueC;
    stream.skip(4);
}

void TerrainProperties::readLabelFont(baseIOStream& stream)
{
    if (stream.getVersion() >= terrain_properties_detail::firstVersionWithLabelFont) {
        contourLabelFont->read(stream);
        stream >> contourLabelHeight;
        return;
    }
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(stream.getManagedDocumentPtr());
    if (DimensionDefaultValues const* defaults = DimensionDefaultsLookup::current(info)) {
        *contourLabelFont = defaults->font;
        contourLabelHeight = defaults->numberHeight;
    }
}

void TerrainProperties::write(baseIOStream& stream) const
{
    using stream_flags::writeFlag;
    stream << surfaceQuality << surfaceTriangleCount << surfaceTriangleSize;
    writeFlag(stream, useSecondInterpolator);
    stream << radialBasisKernel << storedValueA << storedValueB << contourLabelLargeUnits << contourSmoothingPasses;
    writeFlag(stream, labelSecondaryContours);
    stream << contourInterval << contourOffset << primaryContourEvery << skirtDepth << skirtFollowsSurface
           << skirtMaterial;
    writeFlag(stream, clipUnderBuildings);
    stream << padElevation;
    writeFlag(stream, autoPadElevation);
    writeFlag(stream, flattenPad);
    stream << storedValueC << std::int32_t{0};
    fontObj font(*contourLabelFont);
    font.write(stream);
    stream << contourLabelHeight;
}

} // namespace TerrainSpace
