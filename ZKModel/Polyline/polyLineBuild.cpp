// polyLine: filling a polyline from points, segments and boxes, copies in other classes and class conversion.

#include "ZKModel/Polyline/polyLine.h"

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace polyline_build_detail {

constexpr double kShortestClosingEdge = 1e-8;

// Restores the unmanaged-copy state of a registry on every way out of a scope.
class UnmanagedCopyScope
{
public:
    explicit UnmanagedCopyScope(IDManager& manager) : mManager(manager), mWasInScope(manager.getInUnmanagedCopyScope())
    {
        mManager.setInUnmanagedCopyScope(true);
    }
    ~UnmanagedCopyScope() { mManager.setInUnmanagedCopyScope(mWasInScope); }
    UnmanagedCopyScope(const UnmanagedCopyScope&) = delete;
    UnmanagedCopyScope& operator=(const UnmanagedCopyScope&) = delete;

private:
    IDManager& mManager;
    bool mWasInScope;
};

} // namespace polyline_build_detail

void polyLine::createFrom(const std::vector<location>& points, bool reverse, bool close)
{
    clearLines();
    const std::size_t n = points.size();
    auto point = [&](std::size_t k) { return reverse ? points[n - 1 - k] : points[k]; };
    if (n >= 2)
        for (std::size_t k = 1; k < n; ++k)
            pAdd(new Line(pvector(point(k - 1), point(k))));
    if (close && numEdges() > 0) {
        closePoly(true);
        const pvector closing(point(n - 1), point(0));
        if (closing.vec.getVectorLength() > polyline_build_detail::kShortestClosingEdge)
            pAdd(new Line(closing));
    }
    setupRect();
}

void polyLine::createFromLocationArray(const location* points, long n, bool close)
{
    clearLines();
    for (long k = 1; k < n; ++k)
        pAdd(new Line(pvector(points[k - 1], points[k])));
    if (close && n > 0) {
        closePoly(true);
        const pvector closing(points[n - 1], points[0]);
        if (closing.vec.getVectorLength() > polyline_build_detail::kShortestClosingEdge)
            pAdd(new Line(closing));
    }
    setupRect();
}

void polyLine::createFrom(const Location3* points, long n, bool close)
{
    auto plan = [&](long k) { return location(points[k].getX(), points[k].getY()); };
    clearLines();
    for (long k = 1; k < n; ++k)
        pAdd(new Line(pvector(plan(k - 1), plan(k))));
    if (close && n > 0) {
        closePoly(true);
        pAdd(new Line(pvector(plan(n - 1), plan(0))));
    }
    setupRect();
}

void polyLine::createFromPVectorArray(const pvector* segments, long n)
{
    clearLines();
    for (long k = 0; k < n; ++k)
        pAdd(new Line(segments[k]));
    closePoly(true);
    setupRect();
}

void polyLine::createFrom(const BoundingBox& box)
{
    const std::vector<location> corners{location(box.getXmin(), box.getYmin()), location(box.getXmin(), box.getYmax()),
                                        location(box.getXmax(), box.getYmax()), location(box.getXmax(), box.getYmin())};
    createFrom(corners, false, true);
}

long polyLine::addLine(Line* line, short& end, short where)
{
    invalidatePolylineCache();
    if (line == nullptr)
        return -1;
    if (where == end && line->reverse() != 0)
        end = end != 0 ? 0 : 1;
    if (where == 1)
        pAdd(line);
    else
        pAddNo(line, 0);
    return line->getSequence();
}

long polyLine::addPvector(const pvector& segment, short where)
{
    auto* edge = new Line(segment);
    if (where == 1)
        return pAdd(edge);
    pAddNo(edge, 0);
    return 0;
}

bool isClockwise(const std::vector<location>& points)
{
    polyLine outline(static_cast<long>(points.size()));
    outline.createFrom(points, false, true);
    return outline.getArea() > 0.0;
}

polyLine* polyLine::makeUnmanagedCopy() const
{
    if (!isManaged())
        return makeCopy();
    polyline_build_detail::UnmanagedCopyScope scope(getManager().getIDManager());
    return makeCopy();
}

polyLine* polyLine::makeCopyPoly(const polyLine* source) const
{
    if (source == nullptr)
        return nullptr;
    if (source == this || typeid(*source) == typeid(*this))
        return source->makeCopy();
    polyLine* copy = makeCopyNoLines();
    copy->copyLines(*source);
    if (source->isContained())
        return copy;
    polyLine* tail = copy;
    for (const polyLine* hole = source->_contained; hole != nullptr; hole = hole->_contained) {
        polyLine* holeCopy = makeCopyPoly(hole);
        tail->setContained(holeCopy);
        holeCopy->setContainer(*copy);
        FillObject fill = holeCopy->getFill();
        fill.setStyle(0);
        holeCopy->setFill(fill);
        tail = holeCopy;
    }
    return copy;
}

polyLine& polyLine::convertToType(polyLine& source, const polyLine& model, bool deleteSource, bool convertHoles)
{
    polyLine* converted = model.makeCopyNoLines();
    converted->_objectPVector = source._objectPVector;
    converted->_frameWidth = source._frameWidth;
    converted->_fill = source._fill;
    converted->CADObject::operator=(source);
    converted->setSequence(kNoSequence);
    converted->transferLines(source);

    polyLine* const container = source._container;
    polyLine* const next = source._contained;
    polyLine* const previous = source.findPredecessorInChain();
    const bool wasContainer = source.isNotContained();

    source._container = &source;
    source.clearContainedLink();
    if (deleteSource)
        delete &source;

    converted->setContained(next, true);
    if (previous != nullptr)
        previous->setContained(converted, true);
    if (wasContainer) {
        converted->relinkFollowersTo(*converted);
    } else {
        converted->_container = container;
        container->relinkFollowersTo(*container);
    }
    if (convertHoles)
        for (polyLine* hole = converted->_contained; hole != nullptr;) {
            polyLine* after = hole->_contained;
            convertToType(*hole, model, true, false);
            hole = after;
        }
    return *converted;
}

// ---- Conversions to the special polyline

polyLineS2* polyLine::toPolyLineS2(basePlan*) const
{
    auto* converted = new polyLineS2(*this, true);
    if (converted->getArea() < 0.0)
        converted->reversePoly(false);
    return converted;
}

void polyLine::makeSureAllContainedPolyLinesAreSameType(const SequencedArray<CADObject*>& objects)
{
    for (CADObject* object : objects) {
        auto* container = dynamic_cast<polyLine*>(object);
        if (container == nullptr || container->isContained())
            continue;
        for (polyLine* hole = container->getContained(); hole != nullptr;) {
            if (typeid(*hole) != typeid(*container))
                hole = &convertToType(*hole, *container, true, false);
            if (hole->getArea() > 0.0)
                hole->reversePoly(false);
            hole = hole->getContained();
        }
    }
}
