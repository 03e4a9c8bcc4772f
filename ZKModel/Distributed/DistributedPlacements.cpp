// Where the copies of path and region distributed objects go, and the two kinds' own stream fields.

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKModel/Polyline/polyLine.h"

namespace distributed_placements_detail {

// Lengths are compared with this slack, so a copy lands on the very end of a path.
constexpr double kSlack = 0.001;

location along(const polyLine& shape, double distance)
{
    Line* edge = nullptr;
    return shape.polyAlong(distance, &edge);
}

bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

// Counts placements and tested points against the limits; reports once when a limit is reached.
class PlacementBudget
{
public:
    explicit PlacementBudget(std::vector<distributedObjectTransform>& placements) : mPlacements(placements) {}

    bool exhausted()
    {
        const bool over = mPlacements.size() >= DistributedObject::kMaxPlacements ||
                          mTested >= DistributedObject::kMaxTestedPoints;
        if (over && !mReported) {
            mReported = true;
            mReport();
        }
        return over;
    }
    void countTest() { ++mTested; }
    void setReporter(void (*report)()) { mReport = report; }

private:
    std::vector<distributedObjectTransform>& mPlacements;
    std::size_t mTested = 0;
    bool mReported = false;
    void (*mReport)() = nullptr;
};

} // namespace distributed_placements_detail

PathDistributedObject::PathDistributedObject() { setRotationMode(followShape); }

double PathDistributedObject::stepAlong(double perimeter) const
{
    if (!mFixedCount)
        return getSpacing();
    return mNumObjects > 2 ? perimeter / (mNumObjects - 1) : perimeter;
}

double PathDistributedObject::startAlong(double perimeter) const
{
    if (mFixedCount)
        return mNumObjects == 1 ? perimeter / 2 : 0;
    const double spacing = getSpacing();
    double start = mStartOffset;
    while (start > perimeter && start > 0)
        start -= spacing;
    while (start < 0)
        start += spacing;
    return start;
}

int PathDistributedObject::calculateNumObjects() const
{
    return mFixedCount ? mNumObjects : DistributedObject::calculateNumObjects();
}

void PathDistributedObject::calculateTransforms(std::vector<distributedObjectTransform>& transforms) const
{
    namespace d = distributed_placements_detail;
    const polyLine* const shape = getShape();
    if (shape == nullptr)
        return;
    const double perimeter = shape->perimeter();
    const double step = stepAlong(perimeter);
    if (step <= kMinimumSpacing || perimeter + d::kSlack <= d::kSlack)
        return;
    const bool needsDirection = getRotationMode() == followShape || mSideOffset != 0;
    d::PlacementBudget budget(transforms);
    budget.setReporter(&DistributedObject::reportPlacementLimit);
    bool odd = false;
    for (double distance = startAlong(perimeter); distance < perimeter + d::kSlack && !budget.exhausted();) {
        location point = d::along(*shape, distance);
        vector direction;
        if (needsDirection)
            direction = vector(point, d::along(*shape, distance + step / 10));
        const double offset = getAlternate() && odd ? -mSideOffset : mSideOffset;
        if (offset != 0) {
            const vector left = direction.unitVectLeft();
            point = location(point.pGetx() + left.vGetx() * offset, point.pGety() + left.vGety() * offset);
        }
        distributedObjectTransform placement;
        placement.x = point.pGetx();
        placement.y = point.pGety();
        if (getRotationMode() == followShape) {
            placement.angle = direction.angleRad() + getBaseAngle();
            placement.reflected = getAlternate() && odd;
        } else {
            placement.angle = getRotationMode() == randomAngle ? getRandomAngle(point) : getBaseAngle();
        }
        transforms.push_back(placement);
        distance += step;
        if (distance < perimeter + d::kSlack)
            odd = !odd;
    }
}

baseIOStream& PathDistributedObject::read(baseIOStream& stream)
{
    DistributedObject::read(stream);
    stream >> mSideOffset >> mStartOffset;
    mFixedCount = distributed_placements_detail::readFlag(stream);
    return stream >> mNumObjects;
}

baseIOStream& PathDistributedObject::write(baseIOStream& stream)
{
    DistributedObject::write(stream);
    return stream << mSideOffset << mStartOffset << static_cast<std::uint8_t>(mFixedCount ? 1 : 0) << mNumObjects;
}

double RegionDistributedObject::rowAngle() const
{
    const polyLine* const shape = getShape();
    if (getRotationMode() != followShape || shape == nullptr || shape->numEdges() == 0 ||
        shape->getEdgePtr(0) == nullptr)
        return getBaseAngle();
    return getBaseAngle() + shape->getEdgePtr(0)->getPvector().vec.angleRad();
}

void RegionDistributedObject::calculateTransforms(std::vector<distributedObjectTransform>& transforms) const
{
    namespace d = distributed_placements_detail;
    const polyLine* const shape = getShape();
    const double spacing = getSpacing();
    const double rowStep = getAlternate() ? spacing * std::cos(std::numbers::pi / 6) : spacing;
    if (rowStep <= kMinimumSpacing || shape == nullptr || spacing <= kMinimumSpacing)
        return;

    BoundingBox bounds(BoundingBox::planOnly);
    shape->getBoundingBox(nullptr, bounds);
    const double left = bounds.getXmin() + d::kSlack;
    const double right = bounds.getXmax() - d::kSlack;
    const double bottom = bounds.getYmin() + d::kSlack;
    const double top = bounds.getYmax() - d::kSlack;

    const location start = mFromStartPoint ? shape->getEndPoint(0) : shape->getCenter();
    double originX = start.pGetx() + mStartOffsetX;
    double originY = start.pGety() + mStartOffsetY;
    // Whole steps bring the origin into the box, so that the grid keeps its phase.
    if (originY > top)
        originY -= std::ceil((originY - top) / rowStep) * rowStep;
    if (originY < bottom)
        originY += std::ceil((bottom - originY) / rowStep) * rowStep;
    if (originX > right)
        originX -= std::ceil((originX - right) / spacing) * spacing;
    if (originX < left)
        originX += std::ceil((left - originX) / spacing) * spacing;

    const double angle = rowAngle();
    d::PlacementBudget budget(transforms);
    budget.setReporter(&DistributedObject::reportPlacementLimit);
    auto test = [&](double x, double y) {
        budget.countTest();
        const location point(x, y);
        if (!shape->isInPolyC(point))
            return;
        distributedObjectTransform placement;
        placement.x = x;
        placement.y = y;
        placement.angle = getRotationMode() == randomAngle ? getRandomAngle(point) : angle;
        transforms.push_back(placement);
    };
    auto fillRow = [&](long row) {
        const double shift = getAlternate() && row % 2 != 0 ? spacing / 2 : 0;
        const double x0 = originX + shift;
        const double y = originY + row * rowStep;
        for (double x = x0; x < right && !budget.exhausted(); x += spacing)
            test(x, y);
        for (double x = x0 - spacing; x > left && !budget.exhausted(); x -= spacing)
            test(x, y);
    };
    for (long row = 0; originY + row * rowStep < top && !budget.exhausted(); ++row) {
        budget.countTest();
        fillRow(row);
    }
    for (long row = 1; originY - row * rowStep > bottom && !budget.exhausted(); ++row) {
        budget.countTest();
        fillRow(-row);
    }
}

baseIOStream& RegionDistributedObject::read(baseIOStream& stream)
{
    DistributedObject::read(stream);
    mFromStartPoint = distributed_placements_detail::readFlag(stream);
    return stream >> mStartOffsetX >> mStartOffsetY;
}

baseIOStream& RegionDistributedObject::write(baseIOStream& stream)
{
    DistributedObject::write(stream);
    return stream << static_cast<std::uint8_t>(mFromStartPoint ? 1 : 0) << mStartOffsetX << mStartOffsetY;
}
