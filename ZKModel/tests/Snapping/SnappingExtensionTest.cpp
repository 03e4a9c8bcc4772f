// Extension lines and circles: angle keys, targets along rays (grid rounding, no running backwards),
// circle targets, crossings, and the answers of a segment list.

#include <gtest/gtest.h>

#include <numbers>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnappingExtensionCircle.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace snapping_extension_test {
using namespace snap_test_support;
constexpr double kPi = std::numbers::pi;

template <class Extension>
std::shared_ptr<Extension> anchoredAt(location const& anchor)
{
    auto extension = std::make_shared<Extension>();
    extension->getAnchor().setSurface(Surface());
    extension->getAnchor().setParametric(anchor);
    return extension;
}

TEST(SnappingExtensionLineTest, AnglesOfOneDirectionShareAKey)
{
    SnappingExtensionLine line;
    line.addAngle(2.0 * kPi + 0.1, kEndPointTangentSnap);
    line.addAngle(0.1, kEndPointPerpendicularSnap);
    ASSERT_EQ(1u, line.getAngles().size());
    EXPECT_NEAR(0.1, line.getAngles().begin()->first, 1e-12);
    EXPECT_EQ((std::set<SnapFilter>{kEndPointTangentSnap, kEndPointPerpendicularSnap}),
              line.getAngles().begin()->second);

    SnappingExtensionLine down;
    down.addAngle(-kPi / 2.0, kEndPointOrthogonalSnap);
    ASSERT_EQ(1u, down.getAngles().size());
    EXPECT_NEAR(3.0 * kPi / 2.0, down.getAngles().begin()->first, 1e-12);

    SnappingExtensionLine nearlyFull;
    nearlyFull.addAngle(0.0, kEndPointTangentSnap);
    nearlyFull.addAngle(2.0 * kPi - 1e-13, kMidPointTangentSnap);
    EXPECT_EQ(1u, nearlyFull.getAngles().size()) << "an angle just below 2π is the key 0";
}

TEST(SnappingExtensionLineTest, OrthogonalAnglesAndCombining)
{
    SnappingExtensionLine line;
    line.addOrthogonalAngles(0.0, kEndPointTangentSnap, kEndPointPerpendicularSnap);
    ASSERT_EQ(4u, line.getAngles().size());
    std::vector<SnapFilter> kinds;
    for (auto const& [angle, set] : line.getAngles())
        kinds.push_back(*set.begin());
    EXPECT_EQ((std::vector<SnapFilter>{kEndPointTangentSnap, kEndPointPerpendicularSnap, kEndPointTangentSnap,
                                       kEndPointPerpendicularSnap}),
              kinds);

    SnappingExtensionLine other;
    other.addOrthogonalAngles(0.0, kEndPointOrthogonalSnap, kEndPointOrthogonalSnap);
    other.addAngle(0.25, kMidPointTangentSnap);
    line.combineWithOtherExtensionLine(other);
    ASSERT_EQ(5u, line.getAngles().size());
    EXPECT_EQ((std::set<SnapFilter>{kEndPointTangentSnap, kEndPointOrthogonalSnap}), line.getAngles().at(0.0));
    EXPECT_EQ((std::set<SnapFilter>{kMidPointTangentSnap}), line.getAngles().at(0.25));
}

struct RayCase
{
    const char* name;
    bool grid;
    SnapFilter kind;
    Location3 cursor;
    std::optional<Location3> expected;
};

TEST(SnappingExtensionLineTest, TargetsAlongTheRay)
{
    PlainView view;
    SnapEnvironment environment(12);
    const SnapProjectXY projection(view);
    editGrid grid;
    grid.setLogicalSpacing(12.0);
    const RayCase cases[] = {
        {"foot of the perpendicular", false, kEndPointTangentSnap, {7.0, 3.0, 0.0}, Location3(7.0, 0.0, 0.0)},
        {"grid rounds down", true, kAngleSnap, {17.0, 0.0, 0.0}, Location3(12.0, 0.0, 0.0)},
        {"grid rounds up", true, kAngleSnap, {18.0, 0.0, 0.0}, Location3(24.0, 0.0, 0.0)},
        {"behind the anchor", false, kEndPointTangentSnap, {-4.0, 2.0, 0.0}, Location3(0.0, 0.0, 0.0)},
        {"exactly at the snap distance", false, kEndPointTangentSnap, {30.0, 12.0, 0.0},
         Location3(30.0, 0.0, 0.0)},
        {"beyond the snap distance", false, kEndPointTangentSnap, {30.0, 12.5, 0.0}, std::nullopt},
        {"angle lines reach any distance", false, kAngleSnap, {30.0, 500.0, 0.0}, Location3(30.0, 0.0, 0.0)},
        {"a kind the ray does not count for", false, kMidPointTangentSnap, {7.0, 0.0, 0.0}, std::nullopt},
    };
    for (RayCase const& c : cases) {
        auto line = anchoredAt<SnappingExtensionLine>(location());
        line->addAngle(0.0, kEndPointTangentSnap);
        line->addAngle(0.0, kAngleSnap);
        line->setGrid(c.grid ? &grid : nullptr);
        const std::optional<Location3> target = line->getSnapToPoint3D(projection, 0.0, c.kind, c.cursor);
        ASSERT_EQ(c.expected.has_value(), target.has_value()) << c.name;
        if (target) {
            EXPECT_NEAR(c.expected->getX(), target->getX(), 1e-9) << c.name;
            EXPECT_NEAR(c.expected->getY(), target->getY(), 1e-9) << c.name;
        }
    }

    grid.setSnapping(false);
    auto line = anchoredAt<SnappingExtensionLine>(location());
    line->addAngle(0.0, kAngleSnap);
    line->setGrid(&grid);
    EXPECT_NEAR(17.0, line->getSnapToPoint3D(projection, 0.0, kAngleSnap, Location3(17.0, 0.0, 0.0))->getX(), 1e-9)
        << "a grid that does not snap leaves the distance";
}

TEST(SnappingExtensionLineTest, NearestRayWinsAndCrossingsComeFromEachRay)
{
    PlainView view;
    SnapEnvironment environment(12);
    const SnapProjectXY projection(view);
    auto line = anchoredAt<SnappingExtensionLine>(location(1.0, 1.0));
    line->addOrthogonalAngles(0.0, kEndPointOrthogonalSnap, kEndPointOrthogonalSnap);
    const std::optional<Location3> target =
        line->getSnapToPoint3D(projection, 0.0, kEndPointOrthogonalSnap, Location3(3.0, 8.0, 0.0));
    ASSERT_TRUE(target);
    EXPECT_NEAR(1.0, target->getX(), 1e-9);
    EXPECT_NEAR(8.0, target->getY(), 1e-9);

    FakeSnapObject other;
    other.cadCrossings = {location(2.0, 2.0)};
    std::vector<location> crossings;
    line->intersectWithObject(other, crossings);
    EXPECT_EQ(4u, crossings.size()) << "one temporary ray per angle";
}

TEST(SnappingExtensionLineTest, CrossesACadLine)
{
    auto ray = anchoredAt<SnappingExtensionLine>(location(0.0, 1.0));
    ray->addAngle(0.0, kEndPointTangentSnap);
    const Line wall(pvector(location(5.0, -5.0), location(5.0, 5.0)));
    std::vector<location> crossings;
    ray->intersectWithCADObject(wall, crossings);
    ASSERT_EQ(1u, crossings.size());
    EXPECT_NEAR(5.0, crossings[0].pGetx(), 1e-6);
    EXPECT_NEAR(1.0, crossings[0].pGety(), 1e-6);
}

TEST(SnappingExtensionTest, OwnershipAnchorAndOwner)
{
    SnappingExtensionLine unowned;
    EXPECT_THROW(unowned.getWeakPtr(), std::bad_weak_ptr);
    EXPECT_EQ(Location3(), unowned.getAnchorPoint3D()) << "no valid anchor";
    EXPECT_EQ(location(), unowned.getAnchorParametric());
    EXPECT_EQ(nullptr, unowned.getBasePlanPtr());

    auto owned = anchoredAt<SnappingExtensionCircle>(location(2.0, 3.0));
    EXPECT_EQ(owned.get(), owned->getWeakPtr().lock().get());
    EXPECT_EQ(Location3(2.0, 3.0, 0.0), owned->getAnchorPoint3D());
    PlainView view;
    EXPECT_TRUE(owned->getSnapExtensions3D(SnapProjectXY(view), kAngleSnap, Location3()).empty());
}

struct CircleCase
{
    const char* name;
    SnapFilter circleKind;
    double radius;
    std::vector<double> angles;
    SnapFilter askedKind;
    Location3 cursor;
    std::optional<Location3> expected;
};

TEST(SnappingExtensionCircleTest, Targets)
{
    PlainView view;
    SnapEnvironment environment(12);
    const SnapProjectXY projection(view);
    const double at50 = 50.0 * kPi / 180.0;
    const Location3 cursorAt50(100.0 * std::cos(at50), 100.0 * std::sin(at50), 0.0);
    const CircleCase cases[] = {
        {"allowed angle nearest 50 degrees", kAngleSnap, 10.0, {0.0, kPi / 2.0}, kAngleSnap, cursorAt50,
         Location3(0.0, 10.0, 0.0)},
        {"radius 0 answers the centre", kAngleSnap, 0.0, {}, kAngleSnap, cursorAt50, Location3()},
        {"free circle follows the cursor", kAngleSnap, 10.0, {}, kAngleSnap, {0.0, 40.0, 0.0},
         Location3(0.0, 10.0, 0.0)},
        {"negative radius points the other way", kAngleSnap, -10.0, {}, kAngleSnap, {0.0, 40.0, 0.0},
         Location3(0.0, -10.0, 0.0)},
        {"another kind answers nothing", kEndPointTangentSnap, 10.0, {}, kEndPointPerpendicularSnap,
         {0.0, 11.0, 0.0}, std::nullopt},
        {"a typed circle keeps the snap distance", kEndPointTangentSnap, 10.0, {}, kEndPointTangentSnap,
         {0.0, 40.0, 0.0}, std::nullopt},
        {"a typed circle within the snap distance", kEndPointTangentSnap, 10.0, {}, kEndPointTangentSnap,
         {0.0, 15.0, 0.0}, Location3(0.0, 10.0, 0.0)},
    };
    for (CircleCase const& c : cases) {
        auto circle = anchoredAt<SnappingExtensionCircle>(location());
        circle->setKind(c.circleKind);
        circle->setRadius(c.radius);
        circle->setAllowedAngles(c.angles);
        const std::optional<Location3> target = circle->getSnapToPoint3D(projection, 0.0, c.askedKind, c.cursor);
        ASSERT_EQ(c.expected.has_value(), target.has_value()) << c.name;
        if (target) {
            EXPECT_NEAR(c.expected->getX(), target->getX(), 1e-9) << c.name;
            EXPECT_NEAR(c.expected->getY(), target->getY(), 1e-9) << c.name;
        }
    }
}

// A straight segment that answers snapping questions by itself, as polyline edges do.
class SnapSegment : public Line
{
public:
    SnapSegment(location const& answer, SnapObject::ExtensionList offered)
        : Line(pvector(location(), location(1.0, 0.0))), mAnswer(answer), mOffered(std::move(offered))
    {
    }
    basePlan* getBasePlanPtr() const override { return nullptr; }
    void intersectWithObject(SnapObject const&, std::vector<location>&) const override {}
    void intersectWithCADObject(CADObject const&, std::vector<location>&) const override {}

private:
    std::optional<location> getSnapToPoint2D(SnapFilter, location const&, double) const override { return mAnswer; }
    ExtensionList getSnapExtensions2D(SnapFilter, location const&) const override { return mOffered; }

    location mAnswer;
    ExtensionList mOffered;
};

std::shared_ptr<SnappingExtensionLine> lineAt(double angle, SnapFilter kind)
{
    auto line = std::make_shared<SnappingExtensionLine>();
    line->addAngle(angle, kind);
    return line;
}

TEST(SnappingHelperTest, SegmentListAnswers)
{
    SnapSegment first(location(3.0, 0.0), {lineAt(0.0, kEndPointTangentSnap), lineAt(1.0, kMidPointTangentSnap)});
    SnapSegment sameDistance(location(0.0, 3.0), {lineAt(2.0, kEndPointPerpendicularSnap)});
    SnapSegment nearer(location(1.0, 0.0), {});
    const location from;

    const std::optional<location> tie =
        SnappingHelper::getSnapToPointFromLineList({&first, &sameDistance}, kEndPointSnap, from, 10.0);
    ASSERT_TRUE(tie);
    EXPECT_EQ(location(3.0, 0.0), *tie) << "equal distances keep the first segment's point";
    EXPECT_EQ(location(1.0, 0.0),
              *SnappingHelper::getSnapToPointFromLineList({&first, &nearer}, kEndPointSnap, from, 10.0));

    const SnapObject::ExtensionList merged =
        SnappingHelper::getSnapExtensionsFromLineList({&nearer, &first, &sameDistance}, kEndPointSnap, from);
    ASSERT_EQ(2u, merged.size());
    auto const* head = dynamic_cast<SnappingExtensionLine const*>(merged.front().get());
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(2u, head->getAngles().size()) << "the second segment's angle joins the first extension";
    EXPECT_EQ(1u, head->getAngles().count(2.0));
}

} // namespace snapping_extension_test
