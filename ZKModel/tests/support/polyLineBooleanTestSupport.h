#pragma once
// Shared pieces of the boolean-operation tests: switching the boolean method preference, and reading
// results.

#include <any>
#include <memory>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKCommon/Preferences/SinglePref.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_boolean_test_support {

inline void useOldBooleanOperations(bool on)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
        prefUseOldPolylineBooleanOperations, "Use Old Polyline Boolean Operations", std::any(on)));
}

// Sets the method for the time of a test and switches back to the default (off) afterwards.
class BooleanMethod
{
public:
    explicit BooleanMethod(bool old) { useOldBooleanOperations(old); }
    ~BooleanMethod() { useOldBooleanOperations(false); }
    BooleanMethod(const BooleanMethod&) = delete;
    BooleanMethod& operator=(const BooleanMethod&) = delete;
};

// Owns the polylines of a result list.
struct Results
{
    std::vector<polyLine*> list;
    ~Results()
    {
        for (polyLine* p : list)
            delete p;
    }
    std::size_t size() const { return list.size(); }
    polyLine& operator[](std::size_t i) const { return *list[i]; }
};

// A counter-clockwise square, the orientation of a hole.
inline std::unique_ptr<polyLine> holeSquare(double x, double y, double side)
{
    return polyline_test_support::outline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

inline std::unique_ptr<polyLine> squareWithHole(double x, double y, double side, double hx, double hy, double hside)
{
    auto outer = polyline_test_support::square(x, y, side);
    outer->connectPoly(holeSquare(hx, hy, hside).release(), 1);
    return outer;
}

} // namespace polyline_boolean_test_support
