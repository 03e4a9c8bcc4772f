// Boxes: copies and their cached bounds, the fill and its colour, placement in another plan, the axis
// operations; picked by a location and snapped to: distances, picked edges, centre picks and snap targets.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingPoint.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace box_interface_test {

// The least box kind.
class PlainBox : public BoxInterface
{
public:
    // The axis from (0, 0) to (20, 0), 10 wide: the box spans x 0..20 and y -5..5.
    PlainBox() { setAxis(location(0, 0), location(20, 0)); setWidth(10.0); }
    lobject* makeCopy() const override { return new PlainBox(*this); }
    std::int16_t which() const override { return 296; }
};

tRect<double> boundsOf(const BoxInterface& box)
{
    BoundingBox bounds;
    box.getBoundingBox(nullptr, bounds);
    return bounds.get2DRect();
}

void expectRect(const tRect<double>& rect, double left, double top, double right, double bottom, const std::string& name)
{
    EXPECT_NEAR(rect.left, left, 1e-9) << name;
    EXPECT_NEAR(rect.top, top, 1e-9) << name;
    EXPECT_NEAR(rect.right, right, 1e-9) << name;
    EXPECT_NEAR(rect.bottom, bottom, 1e-9) << name;
}

TEST(BoxInterfaceTest, TheCachedBoundsFollowEveryChangeAndAreNeverCopiedStale)
{
    PlainBox box;
    expectRect(boundsOf(box), 0, 5, 20, -5, "built on request");
    box.setWidth(4.0);
    expectRect(boundsOf(box), 0, 2, 20, -2, "a new width");
    box.move2D(vector(1.0, 1.0));
    expectRect(boundsOf(box), 1, 3, 21, -1, "moved");

    PlainBox other;
    expectRect(boundsOf(other), 0, 5, 20, -5, "the other box's own cache");
    other = box;
    expectRect(boundsOf(other), 1, 3, 21, -1, "an assigned box drops its cache");
    const PlainBox copy(box);
    expectRect(boundsOf(copy), 1, 3, 21, -1, "a copy");
    expectRect(boundsOf(box), 1, 3, 21, -1, "the source keeps its own");

    box.setBoxFlag(BoxInterface::slantedBox, true);
    box.setCornerRadius(3.0);
    expectRect(boundsOf(box), 1, 3, 21, -1, "the slant is not part of the bounds");
}

TEST(BoxInterfaceTest, SmallRulesOfTheFillAndTheAxis)
{
    PlainBox box;
    EXPECT_DOUBLE_EQ(box.getAspectRatio(), 0.5);
    box.setAxis(location(3, 3), location(3, 3));
    EXPECT_EQ(box.getAspectRatio(), 0.0) << "an axis without length";

    box.setFillType(1);
    EXPECT_EQ(box.getFillInterface(), &box);
    box.setBoxFlag(BoxInterface::insulationBox, true);
    EXPECT_EQ(box.getFillInterface(), nullptr) << "an insulation box offers no fill";

    EXPECT_EQ(box.getFillColorRgb(), RGBColor(0, 0, 0)) << "a by-layer colour outside a drawing";
    box.setFillColor(RGBColor(10, 20, 30));
    EXPECT_EQ(box.getFillColorRgb(), RGBColor(10, 20, 30));
    EXPECT_FALSE(box.getFillColor().isDefaultColor());
    box.setTransparentPattern(true);
    EXPECT_TRUE(box.getTransparentPattern());
    EXPECT_TRUE(box.acceptsBlockFill());
}

TEST(BoxInterfaceTest, AxisOperationsWorkOnEitherEnd)
{
    PlainBox box; // (0, 0) to (20, 0)
    EXPECT_EQ(box.axisUnitVector(STARTV), vector(1.0, 0.0, 1.0));
    EXPECT_EQ(box.axisUnitVector(ENDV), vector(-1.0, 0.0, 1.0));
    EXPECT_EQ(box.axisUnitLeft(), vector(0.0, 1.0, 1.0));
    EXPECT_EQ(box.axisUnitRight(), vector(0.0, -1.0, 1.0));
    EXPECT_DOUBLE_EQ(box.distAlongAxis(STARTV, location(5, 7)), 5.0);
    EXPECT_DOUBLE_EQ(box.distAlongAxis(ENDV, location(5, 7)), 15.0);
    box.extendAxisToLoc(ENDV, location(30, 4));
    EXPECT_DOUBLE_EQ(box.getLength(), 30.0);
    box.moveAxisEnd(STARTV, location(10, 0));
    EXPECT_DOUBLE_EQ(box.getLength(), 20.0);
    EXPECT_TRUE(box.reverseObject());
    EXPECT_EQ(box.getObjectPVector().start, location(30, 0));
    EXPECT_EQ(box.getMoveEnd(Surface(), ENDV), location(10, 0));
    EXPECT_EQ(box.reflect(location(4, 2)), location(4, -2));
}

// A plan information whose fill patterns are renumbered by 5 when they come from the other one.
class RenumberingPlanInfo : public material_test_support::FakePlanInfo
{
public:
    bool moveFillPattern(FillObject& fill, const GenPlanInfoDLLInterface& source) override
    {
        sources.push_back(&source);
        fill.setStyle(static_cast<std::uint16_t>(fill.getStyle() + 5));
        return true;
    }
    std::vector<const GenPlanInfoDLLInterface*> sources;
};

TEST(BoxInterfaceTest, PlacedInAnotherPlanTheFillTakesTheTargetsPattern)
{
    material_test_support::FakePlanInfoResolver resolver;
    RenumberingPlanInfo a;
    RenumberingPlanInfo b;
    material_test_support::PlanDocument fromDocument(&a);
    material_test_support::PlanDocument toDocument(&b);
    model_test_support::TestPlan from(fromDocument);
    model_test_support::TestPlan to(toDocument);
    PlainBox box;
    box.setFillType(22);
    box.placeInPlanImpl(to, model_test_support::NoAssociatedData(), &from);
    EXPECT_EQ(box.getFillType(), 27);
    EXPECT_EQ(b.sources, std::vector<const GenPlanInfoDLLInterface*>{&a});
    EXPECT_TRUE(a.sources.empty());
}

FindInfoResult pick(const BoxInterface& box, const location& at, std::int32_t mode = 0)
{
    FindInfoParameters search(1.0);
    search.mLocation = at;
    search.mMode = mode;
    FindInfoResult result(const_cast<BoxInterface*>(&box));
    result.mDistance = FindInfoResult::kNotNear;
    box.findObject(search, result);
    return result;
}

TEST(BoxInterfacePickTest, DistanceAndEdgeByWhereTheLocationLies)
{
    struct Case
    {
        std::string name;
        location at;
        double distance;
        std::int16_t edge;
    };
    const double insideShift = FindInfoParameters::computeCloserInsideDistance(1.0) - 1.0;
    const std::vector<Case> cases = {
        {"inside near the left side", {10, 4}, 1.0 + insideShift, 0},
        {"inside near the right side", {10, -4}, 1.0 + insideShift, 2},
        {"inside near the start line", {1, 0.5}, 1.0 + insideShift, 3},
        {"inside near the end line", {19, 0.5}, 1.0 + insideShift, 1},
        {"beside the box", {10, 8}, -3.0, 0},
        {"beyond the end", {23, 1}, -3.0, 1},
        {"outside a corner takes the larger distance", {22, 9}, -4.0, 1},
        {"far beyond the end, beside a side", {26, 6}, -6.0, 0},
    };
    PlainBox box;
    for (const Case& c : cases) {
        const FindInfoResult result = pick(box, c.at);
        EXPECT_NEAR(c.distance, result.mDistance, 1e-9) << c.name;
        EXPECT_EQ(c.edge, result.mPart) << c.name;
        EXPECT_EQ(FindInfoResult::kNoItem, result.mItemIndex) << c.name;
    }
}

TEST(BoxInterfacePickTest, AxisPickAndCentrePick)
{
    PlainBox box;
    const FindInfoResult onAxis = pick(box, {10, 0}, 3);
    EXPECT_EQ(BoxInterface::kAxisPart, onAxis.mPart);
    EXPECT_EQ(0.0, onAxis.mDistance);
    const FindInfoResult nearSide = pick(box, {10, 4}, 3);
    EXPECT_EQ(0, nearSide.mPart) << "nearer the side than the axis";

    FindInfoParameters search(1.0);
    const double priority = search.getPriorityCloseDistance(BoxInterface::kPickCenterPriority);
    EXPECT_NEAR(4.0, pick(box, {10, 1}, 2).mDistance, 1e-6) << "an empty box is not picked inside";
    box.setFillType(1);
    EXPECT_EQ(priority, pick(box, {10, 1}, 2).mDistance);
    EXPECT_EQ(priority, pick(box, {10, 1}, 5).mDistance);
    EXPECT_NEAR(4.0, pick(box, {10, 1}, 0).mDistance, 1e-6) << "only modes 2 and 5 pick the centre";
    EXPECT_NEAR(-3.0, pick(box, {10, 8}, 2).mDistance, 1e-9) << "outside stays outside";
    box.setFillType(0);
    box.setBoxFlag(BoxInterface::drawDiagonals, true);
    EXPECT_TRUE(box.canPickCenter());
}

TEST(BoxInterfacePickTest, TrivialRejectUsesTheGrownBoundingRectangle)
{
    PlainBox box;
    box.setAxis(location(0, 0), location(10, 10));
    FindInfoParameters search(1.0);
    search.mTrivialReject = true;
    search.mRejectMargin = 2.0;
    struct Case
    {
        location at;
        bool rejected;
    };
    for (const Case& c : std::vector<Case>{{{-5, 5}, false}, {{-7, 5}, true}, {{5, 14}, false}, {{17, 17}, true}}) {
        search.mLocation = c.at;
        FindInfoResult result(&box);
        EXPECT_EQ(c.rejected, box.findObjectTrivialReject(search, result)) << c.at.pGetx() << "," << c.at.pGety();
        EXPECT_EQ(std::numeric_limits<double>::max(), result.mDistance);
    }
}

class BoxInterfaceSnapTest : public ::testing::Test
{
protected:
    std::optional<location> snapTo(SnapFilter kind, const location& from, double tolerance = 1.0) const
    {
        const std::optional<Location3> target =
            snap().getSnapToPoint3D(projection, tolerance, kind, Location3(from.pGetx(), from.pGety(), 0.0));
        if (!target)
            return std::nullopt;
        return location(target->getX(), target->getY());
    }
    const SnapObject& snap() const { return box; }

    snap_test_support::FloorSurfaceFactory surfaces;
    snap_test_support::PlainView view;
    snap_test_support::SnapEnvironment environment{12};
    const SnapProjectXY projection{view};
    PlainBox box;
};

TEST_F(BoxInterfaceSnapTest, TargetsOfEachKind)
{
    struct Case
    {
        std::string name;
        SnapFilter kind;
        location from;
        std::optional<location> target;
    };
    const std::vector<Case> cases = {
        {"corner", kEndPointSnap, {19.6, 5.3}, location(20, 5)},
        {"no corner near", kEndPointSnap, {10, 5}, std::nullopt},
        {"axis end", kMidPointSnap, {0.4, 0.2}, location(0, 0)},
        {"middle of a side", kMidPointSnap, {10.2, -4.7}, location(10, -5)},
        {"centre", kCenterSnap, {10.5, 0.5}, location(10, 0)},
        {"quadrants are no box target", kQuadrantSnap, {10, 5}, std::nullopt},
        {"nearest point of a long side", kObjectSnap, {7, 5.6}, location(7, 5)},
        {"a long side ends at the box's end", kObjectSnap, {20.5, -5.5}, location(20, -5)},
        {"nearest point of the start line", kObjectSnap, {-0.5, 2}, location(0, 2)},
        {"nearest point of the end line", kObjectSnap, {20.4, -1}, location(20, -1)},
        {"far inside", kObjectSnap, {10, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<location> target = snapTo(c.kind, c.from);
        ASSERT_EQ(c.target.has_value(), target.has_value()) << c.name;
        if (target) {
            EXPECT_NEAR(c.target->pGetx(), target->pGetx(), 1e-9) << c.name;
            EXPECT_NEAR(c.target->pGety(), target->pGety(), 1e-9) << c.name;
        }
    }
}

TEST_F(BoxInterfaceSnapTest, OneExtensionLineThroughTheCornerOrMiddleAtTheLocation)
{
    const auto kindsAt = [this](SnapFilter kind, const location& at) {
        const Location3 from(at.pGetx(), at.pGety(), 0.0);
        const SnapObject::ExtensionList lines = snap().getSnapExtensions3D(projection, kind, from);
        EXPECT_LE(lines.size(), 1u);
        auto* line = lines.empty() ? nullptr : dynamic_cast<SnappingExtensionLine*>(lines.front().get());
        return line != nullptr ? std::optional<SnappingExtensionLine::AngleMap>(line->getAngles()) : std::nullopt;
    };
    const auto corner = kindsAt(kEndPointSnap, {20, 5});
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->begin()->second.count(kEndPointOrthogonalSnap));
    EXPECT_FALSE(kindsAt(kEndPointSnap, {20.00001, 5})) << "1e-10 squared is not the corner";
    EXPECT_TRUE(kindsAt(kEndPointSnap, {20 + 1e-7, 5}));
    EXPECT_TRUE(kindsAt(kMidPointSnap, {10, 5}));
    EXPECT_FALSE(kindsAt(kCenterSnap, {10, 0})) << "only corners and middles extend";
}

void setSnapPreference(prefs id, bool on)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(id, "Snap " + std::to_string(id), std::any(on)));
}

TEST_F(BoxInterfaceSnapTest, CornersAreExtraSnappingPointsOnlyWithBothPreferencesOn)
{
    struct Case
    {
        bool objectSnapping;
        bool endPoints;
        std::size_t points;
    };
    for (const Case& c : std::vector<Case>{{true, true, 4}, {false, true, 0}, {true, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.objectSnapping) + std::to_string(c.endPoints));
        setSnapPreference(prefObjectSnappingEnabled, c.objectSnapping);
        setSnapPreference(prefCadSnapToEndPoints, c.endPoints);
        SnapInfo info(view);
        info.moveOffset = Vector3(1, 2, 0);
        box.getExtraSnappingPoints(info);
        ASSERT_EQ(info.snappingPoints.size(), c.points);
        if (c.points == 0)
            continue;
        EXPECT_EQ(info.snappingPoints[0].getSnappingPoint(), Location3(1, 7, 0)) << "corner 0, moved";
        EXPECT_EQ(info.snappingPoints[2].getSnappingPoint(), Location3(21, -3, 0)) << "corner 2, moved";
        EXPECT_EQ(info.snappingPoints[1].getObject(), &box);
    }
}

TEST_F(BoxInterfaceSnapTest, AttachPointsListTheCentreThenEachEdgesStartAndMiddle)
{
    std::vector<location> points;
    box.getAttachPoints(points, false);
    const std::vector<location> expected = {{10, 0}, {0, 5},  {10, 5},  {20, 5}, {20, 0},
                                            {20, -5}, {10, -5}, {0, -5}, {0, 0}};
    EXPECT_EQ(points, expected);
    points.clear();
    box.getAttachPoints(points, true);
    EXPECT_EQ(points[1], location(10, 5)) << "the middle stands for the start";
    EXPECT_EQ(points[2], location(10, 5));
}

TEST_F(BoxInterfaceSnapTest, CrossingsWithALine)
{
    Line across(pvector(location(10, -20), location(10, 20)));
    std::vector<location> points;
    snap().intersectWithObject(across, points);
    ASSERT_EQ(2u, points.size());
    EXPECT_NEAR(10.0, std::fabs(points[0].pGety() - points[1].pGety()), 1e-9);
}

} // namespace box_interface_test
