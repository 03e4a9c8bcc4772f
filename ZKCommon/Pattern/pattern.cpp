#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <utility>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Pattern/PatternParameterizer.h"

void pattern::resetPlane()
{
    mUsePlaneTransform = 0;
    mGather = false;
    mFlipY = false;
    mCurrentLine = 0;
    mPlaneTransform = transform3();
    mInversePlaneTransform = transform3();
}

void pattern::setupForDraw()
{
    resetPlane();
    mDashPhaseSet = -1;
    mAxisSnap = true;
    mSurfaceMode = false;
    mStartEdgeCache = -1;
    mEndEdgeCache = -1;
    mShiftTransform = transform3();
    mGatheredLines.clear();
    mSurface = nullptr;
    mVertexCount = 0;
    mVertices.clear();
    mPatternCoords.clear();
    mPlaneCoords.clear();
    mMirrored = false;
    mAxisU = 0;
    mAxisV = 0;
    setBox(0, 0, 0, 0);
}

void pattern::setSurf(Face& surface)
{
    resetPlane();
    mSurfaceMode = true;
    mVertexCount = static_cast<std::int16_t>(surface.getVertexCount());
    mSurface = &surface;
    mVertices.clear();
    if (!mPatternCoords.empty()) {
        mPlaneCoords.clear();
        mPatternCoords.clear();
    }
}

void pattern::setPatternCoords(const std::vector<Location3>& patternCoords)
{
    mPatternCoords = patternCoords;
    mPlaneCoords.clear();
    for (const Location3& point : mPatternCoords) {
        mPlaneCoords.push_back(point.getY());
        mPlaneCoords.push_back(point.getZ());
    }
}

void pattern::setVerts(unsigned int count, const std::vector<Location3>& vertices,
                       const std::vector<Location3>& patternCoords)
{
    mSurface = nullptr;
    mVertexCount = static_cast<std::int16_t>(count);
    mVertices = vertices;
    setPatternCoords(patternCoords);
}

void pattern::initPattern(int count, const std::vector<Location3>& vertices, const std::vector<Location3>& patternCoords)
{
    resetPlane();
    mSurfaceMode = false;
    setVerts(static_cast<unsigned>(std::max(count, 0)), vertices, patternCoords);
}

void pattern::getPlotLines(std::vector<PlotLine3D>& out)
{
    std::swap(out, mGatheredLines);
    mGatheredLines.clear();
}

void pattern::setPlaneTransforms(const transform3& plane, const transform3& inverse)
{
    mPlaneTransform = plane;
    mInversePlaneTransform = inverse;
}

void pattern::setAxes(std::int16_t axisU, std::int16_t axisV)
{
    mAxisU = axisU;
    mAxisV = axisV;
}

void pattern::setBox(double minU, double minV, double maxU, double maxV)
{
    mBoxMinU = minU;
    mBoxMinV = minV;
    mBoxMaxU = maxU;
    mBoxMaxV = maxV;
}

std::int16_t pattern::setupPattern(const std::string& description, PatternParameterizer& parameterizer)
{
    PatternFamilyArrays scratch;
    scratch.resize(patternData::maxFamilies);
    const int produced = std::clamp(parameterizer.parameterize(description, scratch), 0, patternData::maxFamilies);
    mData.resize(produced);
    for (int family = 0; family < produced; ++family) {
        const auto i = static_cast<std::size_t>(family);
        mData.angles[i] = scratch.angles[i];
        mData.dashes[i] = scratch.dashes[i];
        mData.gaps[i] = scratch.gaps[i];
        mData.spacings[i] = scratch.spacings[i];
        mData.lineKinds[i] = scratch.lineKinds[i];
        mData.originsX[i] = scratch.originsX[i];
        mData.originsY[i] = scratch.originsY[i];
        mData.shifts[i] = scratch.shifts[i];
        mData.periods[i] = scratch.dashes[i] + scratch.gaps[i];
        mData.dotLists[i] = patternDotList();
    }
    return 1;
}
