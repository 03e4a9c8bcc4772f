#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace line_snapping_test {


// The kinds that count at the angle (within 1e-9) of the extension line, empty when the angle is absent.
std::set<SnapFilter> kindsAt(const SnappingExtensionLine& extension, double angle)
{
    const double twoPi = 2.0 * std::numbers::pi;
    const double wanted = std::fmod(std::fmod(angle, twoPi) + twoPi, twoPi);
    for (const auto& [key, kinds] : extension.getAngles())
        if (std::fabs(key - wanted) < 1e-9 || std::fabs(std::fabs(key - wanted) - twoPi) < 1e-9)
            return kinds;
    return {};
}

// A 3-4-5 line from the origin, so that its direction is no multiple of a right angle.
Line diagonal()
{
    return Line(pvector(location(0, 0), location(3, 4)));
}

struct ExtensionCase
{
    std::string name;
    SnapFilter kind;
    location from;
    bool offered;
    location anchor;
};

TEST(LineSnapping, ExtensionsAreOfferedOnlyAtTheLinesOwnPoints)
{
    const std::vector<ExtensionCase> cases = {
        {"1e-5 from the start is too far", kEndPointSnap, location(1e-5, 0), false, {}},
        {"1e-7 from the start", kEndPointSnap, location(1e-7, 0), true, location(0, 0)},
        {"at the end", kEndPointSnap, location(3, 4 + 1e-7), true, location(3, 4)},
        {"end points are not offered at the middle", kEndPointSnap, location(1.5, 2), false, {}},
        {"at the middle", kMidPointSnap, location(1.5, 2), true, location(1.5, 2)},
        {"the middle is not offered at the start", kMidPointSnap, location(0, 0), false, {}},
        {"other kinds offer nothing", kObjectSnap, location(0, 0), false, {}},
    };
    Line line = diagonal();
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offered = SnappingHelper::getSnapExtensionsFromLineList({&line}, c.kind, c.from);
        ASSERT_EQ(offered.size(), c.offered ? 1u : 0u);
        if (!c.offered)
            continue;
        EXPECT_EQ(offered.front()->getOwner(), static_cast<const SnapObject*>(&line));
        EXPECT_EQ(offered.front()->getAnchor().getParametric(), c.anchor);
    }
}

struct AngleCase
{
    std::string name;
    SnapFilter kind;
    location from;
    SnapFilter level;
    SnapFilter along;
    SnapFilter across;
};

TEST(LineSnapping, ExtensionAnglesCarryTheKindsOfTheirPoint)
{
    const double direction = std::atan2(4.0, 3.0);
    const double quarter = std::numbers::pi / 2.0;
    const std::vector<AngleCase> cases = {
        {"start", kEndPointSnap, location(0, 0), kEndPointOrthogonalSnap, kEndPointPerpendicularSnap,
         kEndPointTangentSnap},
        {"end", kEndPointSnap, location(3, 4), kEndPointOrthogonalSnap, kEndPointPerpendicularSnap,
         kEndPointTangentSnap},
        {"middle", kMidPointSnap, location(1.5, 2), kMidPointOrthogonalSnap, kMidPointPerpendicularSnap,
         kMidPointTangentSnap},
    };
    Line line = diagonal();
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offered = SnappingHelper::getSnapExtensionsFromLineList({&line}, c.kind, c.from);
        ASSERT_EQ(offered.size(), 1u);
        const auto* extension = dynamic_cast<const SnappingExtensionLine*>(offered.front().get());
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->getAngles().size(), 8u);
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(kindsAt(*extension, step * quarter), std::set<SnapFilter>{c.level}) << step;
        for (int step = 0; step < 4; ++step) {
            const SnapFilter expected = step % 2 == 0 ? c.along : c.across;
            EXPECT_EQ(kindsAt(*extension, direction + step * quarter), std::set<SnapFilter>{expected}) << step;
        }
    }
}

TEST(LineSnapping, SnapTargetsAnswerThroughTheSnapObject)
{
    Line line = diagonal();
    const auto end = SnappingHelper::getSnapToPointFromLineList({&line}, kEndPointSnap, location(3.1, 4), 0.2);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(*end, location(3, 4));
    EXPECT_FALSE(SnappingHelper::getSnapToPointFromLineList({&line}, kCenterSnap, location(0, 0), 1.0));
}

struct OrderCase
{
    std::string name;
    bool arrow;
    std::vector<SnapFilter> before;
    std::vector<SnapFilter> after;
};

std::vector<SnapFilter> kindsOf(const SnapAlgorithmList& algorithms)
{
    std::vector<SnapFilter> kinds;
    for (const SnapAlgorithm& algorithm : algorithms)
        kinds.push_back(algorithm.getSnapFilter());
    return kinds;
}

SnapAlgorithmList listOf(const std::vector<SnapFilter>& kinds)
{
    SnapAlgorithmList list;
    for (SnapFilter kind : kinds)
        list.push_back(new GenericSnapAlgorithm(kind));
    return list;
}

TEST(LineSnapping, AnArrowTriesMiddlePointsBeforeEndPoints)
{
    const std::vector<OrderCase> cases = {
        {"middle moves in front of the end points", true, {kEndPointSnap, kIntersectionSnap, kMidPointSnap},
         {kMidPointSnap, kEndPointSnap, kIntersectionSnap}},
        {"only the first middle moves", true, {kIntersectionSnap, kEndPointSnap, kMidPointSnap, kMidPointSnap},
         {kIntersectionSnap, kMidPointSnap, kEndPointSnap, kMidPointSnap}},
        {"already in front", true, {kMidPointSnap, kEndPointSnap}, {kMidPointSnap, kEndPointSnap}},
        {"no middle", true, {kEndPointSnap, kIntersectionSnap}, {kEndPointSnap, kIntersectionSnap}},
        {"no end points", true, {kIntersectionSnap, kMidPointSnap}, {kIntersectionSnap, kMidPointSnap}},
        {"plain lines keep the order", false, {kEndPointSnap, kMidPointSnap}, {kEndPointSnap, kMidPointSnap}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Line line = diagonal();
        line.setFlagA(CADObject::kArrow, c.arrow);
        SnapAlgorithmList algorithms = listOf(c.before);
        line.adjustSnapAlgorithms(algorithms);
        EXPECT_EQ(kindsOf(algorithms), c.after);
    }
}

TEST(LineSnapping, CrossingsWithLinesAndWithExtensions)
{
    Line line(pvector(location(-1, 0), location(1, 0)));
    Line across(pvector(location(0.5, -1), location(0.5, 1)));
    std::vector<location> out;
    line.intersectWithObject(across, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front(), location(0.5, 0));

    auto ray = std::make_shared<SnappingExtensionLine>();
    ray->getAnchor().setSurface(Surface());
    ray->getAnchor().setParametric(location(-0.25, -2));
    ray->addAngle(std::numbers::pi / 2.0, kEndPointTangentSnap);
    out.clear();
    line.intersectWithObject(*ray, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out.front().pGetx(), -0.25, 1e-12);
    EXPECT_NEAR(out.front().pGety(), 0.0, 1e-12);
}

void setSnapPreference(prefs id, bool on)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(id, "Snap " + std::to_string(id), std::any(on)));
}

TEST(LineSnapping, ExtraSnappingPointsSitAtTheMovedEndsWhenBothPreferencesAreOn)
{
    struct Case
    {
        bool objectSnapping;
        bool endPoints;
        std::size_t points;
    };
    const std::vector<Case> cases = {{true, true, 2}, {false, true, 0}, {true, false, 0}};
    snap_test_support::PlainView view;
    Line line = diagonal();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.objectSnapping) + std::to_string(c.endPoints));
        setSnapPreference(prefObjectSnappingEnabled, c.objectSnapping);
        setSnapPreference(prefCadSnapToEndPoints, c.endPoints);
        SnapInfo info(view);
        info.moveOffset = Vector3(1, 2, 0);
        std::vector<SnappingPoint> points;
        line.getExtraSnappingPoints(info, points, Surface());
        ASSERT_EQ(points.size(), c.points);
        if (points.empty())
            continue;
        EXPECT_EQ(points[0].getSnappingPoint(), Location3(1, 2, 0));
        EXPECT_EQ(points[1].getSnappingPoint(), Location3(4, 6, 0));
        EXPECT_EQ(points[0].getObject(), &line);
        EXPECT_EQ(kindsOf(points[1].getSnapAlgorithms()), std::vector<SnapFilter>{kEndPointSnap});
    }
}

} // namespace line_snapping_test
