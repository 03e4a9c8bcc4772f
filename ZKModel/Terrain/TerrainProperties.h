#pragma once
// TerrainProperties: the settings of a terrain - surface resolution (quality level, triangle count and the
// triangle size the sample distances derive from), the interpolator, contours and their labels, the skirt and
// the building pad. Lengths are internal units; a few defaults follow the unit system (one foot, one inch).
//
// Stream form (little-endian), always written in the newest form:
//   int16 quality | int32 count | f64 size | u8 second interpolator | int32 kernel | f64 A | f64 B |
//   int32 large label units | int16 smoothing passes | u8 label secondary | f64 interval | f64 offset |
//   f64 primary every | f64 skirt depth | int16 skirt follows | int16 skirt material | u8 clip | f64 pad |
//   u8 auto pad | u8 flatten | f64 C | int32 0 | label font | f64 label height

#include <cstdint>
#include <memory>

class baseIOStream;
class fontObj;
class polyLine;

namespace TerrainSpace {

class TerrainProperties
{
public:
    // Quality levels: 0, 1 and 2 stand for 1000, 2000 and 4000 triangles, 3 for another count, 4 for a size.
    enum SurfaceQuality : std::int16_t { coarse = 0, normal = 1, fine = 2, customCount = 3, customSize = 4 };
    static constexpr std::int32_t defaultTriangleCount = 2000;
    static constexpr double defaultTriangleSize = 36.0;
    static constexpr std::int16_t defaultMaterial = -32768;
    static constexpr long invalidPropertiesMessage = 272032020;

    TerrainProperties();
    TerrainProperties(TerrainProperties const& other);
    TerrainProperties& operator=(TerrainProperties const& other);
    ~TerrainProperties();

    // False, with a warning queued, when a size, interval or count is out of range.
    bool validProps() const;
    double getElevationLineSampleDistance() const { return surfaceTriangleSize; }
    double getPolylineSampleDistance() const { return surfaceTriangleSize / 3; }

    // Triangle count and size for the plan area of the terrain outline.
    static std::int32_t computeSurfaceTriangleCount(polyLine const& outline, double size);
    static double computeSurfaceTriangleSize(polyLine const& outline, long count);
    // Derives the count from the size (quality 4) or the size from the count.
    void refreshSurfaceQuality(polyLine const& outline);

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

    std::int16_t surfaceQuality = normal;
    std::int32_t surfaceTriangleCount = defaultTriangleCount;
    double surfaceTriangleSize = defaultTriangleSize;
    bool useSecondInterpolator = false;
    std::int32_t radialBasisKernel = 1;
    double storedValueA = 40.0;
    double storedValueB = 0.5;
    std::int32_t contourLabelLargeUnits = 1;
    std::int16_t contourSmoothingPasses = 1;
    bool labelSecondaryContours = true;
    double contourInterval;
    double contourOffset = 0.0;
    double primaryContourEvery = 1.0;
    std::unique_ptr<fontObj> contourLabelFont;
    double contourLabelHeight;
    double skirtDepth;
    std::int16_t skirtFollowsSurface = 0;
    std::int16_t skirtMaterial = defaultMaterial;
    bool clipUnderBuildings = true;
    double padElevation = 0.0;
    bool autoPadElevation = true;
    bool flattenPad = true;
    double storedValueC = 36.0;

private:
    void readOldest(baseIOStream& stream);
    void readSettings(baseIOStream& stream);
    void readResolution(baseIOStream& stream);
    void readLabelFont(baseIOStream& stream);
};

} // namespace TerrainSpace
