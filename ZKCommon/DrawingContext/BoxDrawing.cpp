#include "ZKCommon/DrawingContext/BoxDrawing.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/Numeric/Units.h"

#include <cmath>
#include <vector>

namespace box_drawing_detail {

constexpr int cornerSteps = 12;
constexpr double cornerStep = M_PI / 2.0 / cornerSteps;

struct Direction
{
    double x;
    double y;
};

Direction unitFrom(const location& a, const location& b)
{
    const double dx = b.pGetx() - a.pGetx();
    const double dy = b.pGety() - a.pGety();
    const double length = std::hypot(dx, dy);
    return length > 0.0 ? Direction{dx / length, dy / length} : Direction{1.0, 0.0};
}

Direction rightOf(Direction d)
{
    return {d.y, -d.x};
}

location moved(const location& p, Direction d, double distance)
{
    return location(p.pGetx() + d.x * distance, p.pGety() + d.y * distance);
}

// Walks the outline: straight edges along the heading, and corners that turn it clockwise.
class OutlineWalker
{
public:
    OutlineWalker(RoundRectOutline& out, double radius) : mOut(out), mRadius(radius) {}

    void start(const location& first, const location& second, Direction heading)
    {
        mOut[0] = first;
        mOut[1] = second;
        mCount = 2;
        mHeading = heading;
    }
    void edge(double length) { add(moved(mOut[mCount - 1], mHeading, length)); }
    void corner()
    {
        const location centre = moved(mOut[mCount - 1], rightOf(mHeading), mRadius);
        const double startAngle = std::atan2(mOut[mCount - 1].pGety() - centre.pGety(), mOut[mCount - 1].pGetx() - centre.pGetx());
        for (int k = 1; k <= cornerSteps; ++k)
            add(moved(centre, {std::cos(startAngle - k * cornerStep), std::sin(startAngle - k * cornerStep)}, mRadius));
        mHeading = rightOf(mHeading);
    }
    short count() const { return static_cast<short>(mCount); }

private:
    void add(const location& p) { mOut[mCount++] = p; }

    RoundRectOutline& mOut;
    double mRadius;
    Direction mHeading{1.0, 0.0};
    int mCount = 0;
};

std::vector<location> squareOutline(const location& a, const location& b, double width)
{
    const Direction right = rightOf(unitFrom(a, b));
    const Direction left{-right.x, -right.y};
    return {moved(a, left, width / 2), moved(a, right, width / 2), moved(b, right, width / 2),
            moved(b, left, width / 2)};
}

void drawSquareEdges(drawingContext& context, const std::vector<location>& corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        context.drawLine(corners[i], corners[(i + 1) % corners.size()]);
}

// The outline points 1 .. 52 hold, in turn: the end of the a edge, a corner (12), an edge end (1), and so on.
// Corner k (0 .. 3) starts at point 1 + 13k and ends at point 13 + 13k.
void drawRoundedEdges(drawingContext& context, const RoundRectOutline& outline, double radius)
{
    for (int k = 0; k < 4; ++k)
    {
        const location& start = outline[static_cast<std::size_t>(1 + 13 * k)];
        const location& end = outline[static_cast<std::size_t>(13 + 13 * k)];
        const location& middle = outline[static_cast<std::size_t>(7 + 13 * k)];
        // The corner's centre: r from both ends, on the side away from the corner's middle point.
        const double chordX = (start.pGetx() + end.pGetx()) / 2;
        const double chordY = (start.pGety() + end.pGety()) / 2;
        const Direction inward = unitFrom(middle, location(chordX, chordY));
        const double half = std::hypot(end.pGetx() - start.pGetx(), end.pGety() - start.pGety()) / 2;
        const location centre = moved(location(chordX, chordY), inward, std::sqrt(std::max(0.0, radius * radius - half * half)));
        context.drawArc(centre, radius, end, start, false);
        context.drawLine(end, outline[static_cast<std::size_t>(14 + 13 * k) % roundRectPointCount]);
    }
}

} // namespace box_drawing_detail

short roundRectLocs(RoundRectOutline& out, location a, location b, double width, double radius)
{
    using namespace box_drawing_detail;
    const Direction d = unitFrom(a, b);
    const Direction right = rightOf(d);
    const Direction left{-right.x, -right.y};
    const double length = std::hypot(b.pGetx() - a.pGetx(), b.pGety() - a.pGety());
    const double h = width / 2 - radius;
    OutlineWalker walker(out, radius);
    walker.start(moved(a, right, h), moved(a, left, h), left);
    walker.corner();
    walker.edge(length - 2 * radius);
    walker.corner();
    walker.edge(width - 2 * radius);
    walker.corner();
    walker.edge(length - 2 * radius);
    walker.corner();
    out[roundRectPointCount - 1] = out[0];
    return walker.count();
}

void logBox2(drawingContext& context, location a, location b, double width, double radius, short fillPattern,
             RGBColor colour, short p1, short p2, short p3, unsigned short p4)
{
    using namespace box_drawing_detail;
    width = std::fabs(width);
    const bool fill = !context.isMoving() && !context.isRefDisplaySimple();
    if (radius <= 0)
    {
        const std::vector<location> corners = squareOutline(a, b, width);
        if (fill)
            cadFillPoly(context, corners.data(), static_cast<int>(corners.size()), static_cast<unsigned short>(fillPattern),
                        colour, p1 * sm_frac, p2, p3, p4);
        drawSquareEdges(context, corners);
        return;
    }
    RoundRectOutline outline;
    const short count = roundRectLocs(outline, a, b, width, radius);
    if (fill)
        cadFillPoly(context, outline.data(), count, static_cast<unsigned short>(fillPattern), colour, p1 * sm_frac, p2,
                    p3, p4);
    drawRoundedEdges(context, outline, radius);
}

void cadDrawBox(drawingContext& context, location a, location b, double width, double radius, short fillPattern,
                RGBColor colour, short p1, short p2, short p3, unsigned short p4)
{
    logBox2(context, a, b, width, radius, fillPattern, colour, p1, p2, p3, p4);
}
