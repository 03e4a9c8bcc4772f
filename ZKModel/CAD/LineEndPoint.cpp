#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_end_point_detail {

// The snap distance while the end point is placed: only a point right at the end is taken over.
constexpr double kEndPointSnapDistance = 0.01;

// Sets the snap distance for its lifetime and restores the previous value, also when an exception passes.
class ScopedSnapDistance
{
public:
    explicit ScopedSnapDistance(double distance) : mPrevious(ApplicationStates::getSnapDistance())
    {
        ApplicationStates::setSnapDistance(distance);
    }
    ~ScopedSnapDistance() { ApplicationStates::setSnapDistance(mPrevious); }
    ScopedSnapDistance(const ScopedSnapDistance&) = delete;
    ScopedSnapDistance& operator=(const ScopedSnapDistance&) = delete;

private:
    double mPrevious;
};

picture* drawingOf(const Line& line)
{
    if (line.getPicture() != nullptr)
        return line.getPicture();
    return line.getPolyLinePtr() != nullptr ? line.getPolyLinePtr()->getPicture() : nullptr;
}

} // namespace line_end_point_detail

point* Line::lineEndPoint(TrelmView* view, short end)
{
    namespace detail = line_end_point_detail;
    picture* const drawing = detail::drawingOf(*this);
    if (drawing == nullptr)
        return nullptr;
    detail::ScopedSnapDistance snapScope(detail::kEndPointSnapDistance);
    point* const placed = drawing->placePoint(view, getLoc(end));
    placed->setLine(this, end);
    point* const previous = drawing->getPendingPoint();
    if (previous != nullptr && previous != placed)
        delete previous;
    drawing->setPendingPoint(placed);
    return placed;
}
