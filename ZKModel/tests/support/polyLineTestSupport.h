#pragma once
// Shared pieces of the polyline tests: outlines from points, the corner list of an outline, and a factory
// that creates lines and polylines by type code.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyline_test_support {

// The straight run from (x0, y0) to (x1, y1).
inline pvector segment(double x0, double y0, double x1, double y1)
{
    return pvector(location(x0, y0), location(x1, y1));
}

// Deletes the polylines an operation handed over as raw pointers, and empties the list.
inline void deleteAll(std::vector<polyLine*>& list)
{
    for (polyLine* p : list)
        delete p;
    list.clear();
}

// A closed (or open) outline through the points, one straight edge per pair of neighbours.
inline std::unique_ptr<polyLine> outline(const std::vector<location>& points, bool close = true)
{
    auto result = std::make_unique<polyLine>();
    result->createFrom(points, false, close);
    return result;
}

inline std::unique_ptr<polyLine> square(double x, double y, double side)
{
    return outline({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}});
}

// The start point of every occupied slot, in slot order.
inline std::vector<location> starts(const polyLine& p)
{
    std::vector<location> points;
    for (Line* edge : p.getLines())
        if (edge != nullptr)
            points.push_back(edge->getLoc(0));
    return points;
}

// Expects the outline's corners (edge starts in slot order) to be the given points, to 1e-9.
inline void expectCorners(const polyLine& poly, const std::vector<location>& expected)
{
    const std::vector<location> corners = starts(poly);
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(corners[i].pGetx(), expected[i].pGetx(), 1e-9) << "corner " << i;
        EXPECT_NEAR(corners[i].pGety(), expected[i].pGety(), 1e-9) << "corner " << i;
    }
}

// The holes of a container in chain order.
inline std::vector<const polyLine*> holes(const polyLine& container)
{
    std::vector<const polyLine*> chain;
    for (const polyLine* hole = container.getContained(); hole != nullptr; hole = hole->getContained())
        chain.push_back(hole);
    return chain;
}

class PolylineFactory : public stream_test_support::StrictTestFactory
{
public:
    PolylineFactory() { setFactory(this); }
    ~PolylineFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new Line;
        if (type == polyLine::kPolyLineType)
            return new polyLine;
        return nullptr;
    }
};

} // namespace polyline_test_support
