#include "ZKModel/CAD/PointAdjacentEngine.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/GeneralUtils/Raisers.h"

namespace point_adjacency_detail {

// Distance of `point` from the line through `origin` along the unit direction.
double distanceFromLine(const Location3& origin, const Vector3& unit, const Location3& point)
{
    const Vector3 offset(origin, point);
    return (offset - unit * dot(unit, offset)).getLength();
}

Location3 cornerOf(const Location3& a, const Location3& b, const double& (*pick)(const double&, const double&))
{
    return Location3(pick(a.getX(), b.getX()), pick(a.getY(), b.getY()), pick(a.getZ(), b.getZ()));
}

} // namespace point_adjacency_detail

PointInfo::PointInfo(const Location3& at, long number, short vertexIndex, Vector3* lineDirection, int ownerId)
    : owner(ownerId), vertex(vertexIndex), number(static_cast<std::int32_t>(number)), location(at)
{
    setMagnitude();
    if (lineDirection != nullptr) {
        direction = lineDirection->unitVector();
        length = lineDirection->getLength();
    }
}

void PointInfo::setMagnitude()
{
    magnitude = std::max({std::fabs(location.getX()), std::fabs(location.getY()), std::fabs(location.getZ())});
}

void PointInfo::fixPointInfo(const Face* face)
{
    ZK_THROW_IF_NULL(face);
    const unsigned count = face->getVertexCount();
    const unsigned index = static_cast<unsigned>(vertex);
    location = face->getVertex(index);
    setMagnitude();
    const Vector3 edge(location, face->getVertex((index + 1) % count));
    direction = edge.unitVector();
    length = edge.getLength();
}

void PointInfo::updatePointInfo(const Face* face, int vertexIndex)
{
    ZK_THROW_IF_NULL(face);
    number = face->getSurfaceId();
    vertex = static_cast<std::int16_t>(vertexIndex);
    fixPointInfo(face);
    owner = face->getOwnerNumber();
}

PointAdjacentEngine::~PointAdjacentEngine() = default;

bool PointAdjacentEngine::reject(long a, long b)
{
    const PointInfo& first = mList[static_cast<std::size_t>(a)];
    const PointInfo& second = mList[static_cast<std::size_t>(b)];
    if (!mLineMode)
        return !(first.location.distanceTo(second.location) < mTolerance);
    return !(point_adjacency_detail::distanceFromLine(first.location, first.direction, second.location) <
             mTolerance);
}

void PointAdjacentEngine::computeBounds()
{
    mMaxCorner = mList.front().location;
    mMinCorner = mMaxCorner;
    for (const PointInfo& point : mList) {
        mMaxCorner = point_adjacency_detail::cornerOf(mMaxCorner, point.location, std::max<double>);
        mMinCorner = point_adjacency_detail::cornerOf(mMinCorner, point.location, std::min<double>);
    }
    mCentre = Location3((mMaxCorner.getX() + mMinCorner.getX()) / 2, (mMaxCorner.getY() + mMinCorner.getY()) / 2,
                        (mMaxCorner.getZ() + mMinCorner.getZ()) / 2);
}

double PointAdjacentEngine::keyTo(const PointInfo& point, const Location3& corner) const
{
    if (!mLineMode)
        return point.location.distanceTo(corner);
    return point_adjacency_detail::distanceFromLine(point.location, point.direction, corner);
}

void PointAdjacentEngine::computeKeys()
{
    const long count = static_cast<long>(mList.size());
#pragma omp parallel for schedule(static)
    for (long i = 0; i < count; ++i) {
        PointInfo& point = mList[static_cast<std::size_t>(i)];
        point.firstKey = keyTo(point, mMaxCorner);
        point.secondKey = keyTo(point, mMinCorner);
    }
}

void PointAdjacentEngine::calculateListMetrics()
{
    if (mList.empty())
        return;
    computeBounds();
    computeKeys();
    std::sort(mList.begin(), mList.end(),
              [](const PointInfo& a, const PointInfo& b) { return a.firstKey < b.firstKey; });
    mKeysReady = true;
}

bool PointAdjacentEngine::doAllAdjacencyEngine()
{
    if (mList.empty())
        return false;
    if (!mKeysReady)
        calculateListMetrics();
    int start = 0;
    for (;;) {
        doAllAdjacencyLoop(start);
        if (mRestartIndex < 0)
            return true;
        start = mRestartIndex;
        mRestartIndex = -1;
    }
}

std::vector<long> PointAdjacentEngine::collectWindow(std::size_t first) const
{
    std::vector<long> window{static_cast<long>(first), static_cast<long>(first + 1)};
    const double firstKey = mList[first].firstKey;
    for (std::size_t i = first + 2; i < mList.size() && window.size() < kMaxWindow; ++i) {
        if (std::fabs(firstKey - mList[i].firstKey) > mTolerance)
            break;
        window.push_back(static_cast<long>(i));
    }
    return window;
}

bool PointAdjacentEngine::examineWindow(const std::vector<long>& window)
{
    std::vector<long> terminated(window);
    terminated.push_back(kWindowEnd);
    for (std::size_t p = 0; p < window.size(); ++p) {
        for (std::size_t q = p + 1; q < window.size(); ++q) {
            const long a = window[p];
            const long b = window[q];
            const double secondGap = std::fabs(mList[static_cast<std::size_t>(a)].secondKey -
                                               mList[static_cast<std::size_t>(b)].secondKey);
            if (secondGap > mTolerance || reject(a, b))
                continue;
            adjacentAv(a, b, terminated.data());
            if (mRestartIndex >= 0)
                return false;
        }
    }
    return true;
}

bool PointAdjacentEngine::doAllAdjacencyLoop(int start)
{
    std::size_t a = static_cast<std::size_t>(std::max(start, 0));
    while (a + 1 < mList.size()) {
        if (std::fabs(mList[a].firstKey - mList[a + 1].firstKey) > mTolerance) {
            ++a;
            continue;
        }
        const std::vector<long> window = collectWindow(a);
        if (!examineWindow(window))
            break;
        a = static_cast<std::size_t>(window.back()) + 1;
    }
    return true;
}

bool PointAdjacentEngine::doAllCleanup()
{
    const auto firstMarked =
        std::find_if(mList.begin(), mList.end(), [](const PointInfo& point) { return point.isMarked(); });
    std::size_t write = mList.size();
    if (firstMarked == mList.end()) {
        write = 0;
    } else {
        const std::size_t first = static_cast<std::size_t>(firstMarked - mList.begin());
        write = std::min<std::size_t>(first, 4);
        mRestartIndex = static_cast<std::int32_t>(write);
        for (std::size_t i = first; i < mList.size(); ++i)
            if (mList[i].isMarked())
                mList[write++] = mList[i];
    }
    mList.resize(write);
    mKeysReady = true;
    return write > 0;
}
