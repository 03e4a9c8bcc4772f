#pragma once
// Shared pieces of the spline tests: a base outline with its spline, the "Advanced Splines" preference, the
// control points of a spline as plain values, and closeness of points.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKCommon/Preferences/SinglePref.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace spline_test_support {

constexpr double kTolerance = 1e-9;

inline void setAdvancedSplines(bool on)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefAdvancedSplines, "Advanced Splines", std::any(on)));
}

// Sets the preference for the time of a test and switches it back off afterwards.
class AdvancedSplines
{
public:
    explicit AdvancedSplines(bool on) { setAdvancedSplines(on); }
    ~AdvancedSplines() { setAdvancedSplines(false); }
    AdvancedSplines(const AdvancedSplines&) = delete;
    AdvancedSplines& operator=(const AdvancedSplines&) = delete;
};

// A base outline through the points and a spline over it (declared after the base, so destroyed before it).
struct Curve
{
    Curve(const std::vector<location>& points, bool closed, bool advanced = true)
        : base(polyline_test_support::outline(points, closed)), curve(std::make_unique<spline>(base.get()))
    {
        curve->setAdvanced(advanced);
        curve->genSplineSegments();
    }

    Line* edge(long slot) const { return base->getEdgePtr(slot); }
    const CtrlPoints& handles(long slot) const { return *curve->getCtrlPointsOf(edge(slot)); }

    std::unique_ptr<polyLine> base;
    std::unique_ptr<spline> curve;
};

struct Handles
{
    Line* edge;
    location start;
    location end;
};

// The entries of the spline in slot order (empty slots left out).
inline std::vector<Handles> handlesOf(const spline& s)
{
    std::vector<Handles> out;
    for (const CtrlPoints* entry : s.getCtrlPointArray())
        if (entry != nullptr)
            out.push_back({entry->mEdge, entry->mStartCtrl, entry->mEndCtrl});
    return out;
}

inline ::testing::AssertionResult near(const location& actual, const location& expected,
                                       double tolerance = kTolerance)
{
    if (actual.DistToLoc(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.pGetx() << ", " << actual.pGety() << ") is not ("
                                         << expected.pGetx() << ", " << expected.pGety() << ")";
}

// The segments of the spline as start and end points, in slot order.
inline std::vector<std::pair<location, location>> segmentsOf(const spline& s)
{
    std::vector<std::pair<location, location>> out;
    for (const Line* segment : s.occupiedEdges())
        out.emplace_back(segment->getLoc(0), segment->getLoc(1));
    return out;
}

} // namespace spline_test_support
