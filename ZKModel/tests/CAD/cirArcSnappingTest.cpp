#include "ZKModel/CAD/cirArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "ZKModel/Snapping/SnappingExtensionCircle.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingHelper.h"

namespace cir_arc_snapping_test {

constexpr double kNear = 1e-9;

// A counterclockwise quarter circle of radius 10 about the origin, from (10, 0) to (0, 10).
cirArc quarterArc()
{
    return cirArc(location(0, 0), 10.0, 0.0, std::numbers::pi / 2.0, false);
}

std::optional<location> snap(cirArc& arc, SnapFilter kind, const location& from, double distance)
{
    return SnappingHelper::getSnapToPointFromLineList({&arc}, kind, from, distance);
}

struct TargetCase
{
    std::string name;
    SnapFilter kind;
    location from;
    double distance;
    std::optional<location> expected;
};

TEST(cirArcSnapping, TargetsOfTheArc)
{
    const double half = 10.0 / std::sqrt(2.0);
    const std::vector<TargetCase> cases = {
        {"the centre", kCenterSnap, location(0.5, 0.5), 1.0, location(0, 0)},
        {"the centre out of reach", kCenterSnap, location(1, 1), 1.0, std::nullopt},
        {"the centre close by", kCenterSnap, location(0.2, 0), 1.0, location(0, 0)},
        {"the arc's middle", kMidPointSnap, location(half + 0.3, half), 1.0, location(half, half)},
        {"the chord's middle comes first", kMidPointSnap, location(5.2, 5), 1.0, location(5, 5)},
        {"the upper quadrant point", kQuadrantSnap, location(0.5, 10), 1.0, location(0, 10)},
        {"the right quadrant point", kQuadrantSnap, location(10, 0.5), 1.0, location(10, 0)},
        {"a quadrant point off the arc is no target", kQuadrantSnap, location(0, -10), 1.0, std::nullopt},
        {"the left quadrant point is off the arc too", kQuadrantSnap, location(-10, 0), 1.0, std::nullopt},
        {"end points come from the chord", kEndPointSnap, location(10, 0.5), 1.0, location(10, 0)},
    };
    cirArc arc = quarterArc();
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<location> found = snap(arc, c.kind, c.from, c.distance);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found)
            continue;
        EXPECT_NEAR(found->pGetx(), c.expected->pGetx(), kNear);
        EXPECT_NEAR(found->pGety(), c.expected->pGety(), kNear);
    }
}

TEST(cirArcSnapping, EndPointsAddTheCircleAsAGuide)
{
    cirArc arc = quarterArc();
    const auto offered = SnappingHelper::getSnapExtensionsFromLineList({&arc}, kEndPointSnap, location(10, 0));
    ASSERT_EQ(offered.size(), 2u);
    const auto* circle = dynamic_cast<const SnappingExtensionCircle*>(offered.back().get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getOwner(), static_cast<const SnapObject*>(&arc));
    EXPECT_EQ(circle->getAnchor().getParametric(), location(0, 0));
    EXPECT_DOUBLE_EQ(circle->getRadius(), 10.0);
    EXPECT_EQ(circle->getKind(), kEndPointTangentSnap);

    EXPECT_TRUE(SnappingHelper::getSnapExtensionsFromLineList({&arc}, kEndPointSnap, location(5, 5)).empty())
        << "no circle without an end point";
}

TEST(cirArcSnapping, QuadrantPointsOfferOrthogonalGuideLines)
{
    struct Case
    {
        std::string name;
        location from;
        bool offered;
        SnapFilter horizontal;
        SnapFilter vertical;
    };
    const std::vector<Case> cases = {
        {"above the centre: level is the tangent", location(0, 10), true, kQuadrantTangentSnap,
         kQuadrantPerpendicularSnap},
        {"right of the centre: upright is the tangent", location(10, 0), true, kQuadrantPerpendicularSnap,
         kQuadrantTangentSnap},
        {"only exactly at the point", location(0, 10.001), false, kNoSnap, kNoSnap},
        {"below the centre is off the arc", location(0, -10), false, kNoSnap, kNoSnap},
    };
    cirArc arc = quarterArc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offered = SnappingHelper::getSnapExtensionsFromLineList({&arc}, kQuadrantSnap, c.from);
        ASSERT_EQ(offered.size(), c.offered ? 1u : 0u);
        if (!c.offered)
            continue;
        const auto* line = dynamic_cast<const SnappingExtensionLine*>(offered.front().get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getAnchor().getParametric(), c.from);
        const auto& angles = line->getAngles();
        ASSERT_FALSE(angles.empty());
        EXPECT_TRUE(angles.begin()->second.count(c.horizontal)) << "angle 0";
        const auto upright = angles.lower_bound(std::numbers::pi / 2.0 - 1e-9);
        ASSERT_NE(upright, angles.end());
        EXPECT_TRUE(upright->second.count(c.vertical)) << "angle 90 degrees";
    }
}

} // namespace cir_arc_snapping_test
