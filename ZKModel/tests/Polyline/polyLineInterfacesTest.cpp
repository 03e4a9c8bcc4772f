// The polyline as a fill target, a snap object, a manufacturer item and a break target.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Edit/BreakObjectParameters.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_interfaces_test {

using polyline_test_support::outline;
using polyline_test_support::segment;
using polyline_test_support::square;

// An edge that records the breaks handed to it and answers itself as the piece split off.
class BreakRecordingLine : public Line
{
public:
    explicit BreakRecordingLine(const pvector& run) : Line(run) {}

    lobject* breakObject(BreakObjectParameters& parameters) override
    {
        breaksAt.push_back(parameters.mLocation);
        return this;
    }

    std::vector<location> breaksAt;
};

// A closed outline of recording edges around the 10 x 10 square at the origin; the bottom edge is returned.
template <class Outline>
BreakRecordingLine* buildRecordingSquare(Outline& target)
{
    const std::vector<pvector> sides = {segment(0, 0, 10, 0), segment(10, 0, 10, 10), segment(10, 10, 0, 10),
                                        segment(0, 10, 0, 0)};
    BreakRecordingLine* bottom = nullptr;
    for (const pvector& side : sides) {
        auto* edge = new BreakRecordingLine(side);
        bottom = bottom != nullptr ? bottom : edge;
        target.pAdd(edge);
    }
    target.closePoly(true);
    return bottom;
}

class SnapDistanceScope
{
public:
    explicit SnapDistanceScope(double distance) : mSaved(ApplicationStates::getSnapDistance())
    {
        ApplicationStates::setSnapDistance(distance);
    }
    ~SnapDistanceScope() { ApplicationStates::setSnapDistance(mSaved); }

private:
    double mSaved;
};

TEST(polyLineInterfacesTest, OnlyAClosedOutlineOffersItsFill)
{
    auto closed = square(0, 0, 10);
    lobject& asObject = *closed;
    FillInterface* fill = asObject.getFillInterface();
    ASSERT_EQ(static_cast<FillInterface*>(closed.get()), fill);

    FillObject hatch;
    hatch.setStyle(3);
    hatch.setSpacing(24);
    fill->setFillObject(hatch);
    EXPECT_EQ(3, closed->getFillType()) << "the interface writes the outline's own fill";
    EXPECT_EQ(24, closed->getPatternSpacing());
    EXPECT_EQ(24, fill->getEffectiveFillObject().getSpacing());
    EXPECT_FALSE(fill->isFillFromDefault());

    auto open = outline({{0, 0}, {10, 0}, {10, 10}}, false);
    EXPECT_EQ(nullptr, open->getFillInterface());

    polyLineS2 special;
    special.createFrom({{0, 0}, {0, 5}, {5, 5}, {5, 0}}, false, true);
    EXPECT_NE(nullptr, static_cast<lobject&>(special).getFillInterface()) << "derived outlines inherit the answer";
}

TEST(polyLineInterfacesTest, AnOutlineIsASnapObjectThatCrossesOtherObjects)
{
    auto box = square(0, 0, 10);
    const lobject& asObject = *box;
    const auto* snap = dynamic_cast<const SnapObject*>(&asObject);
    ASSERT_NE(nullptr, snap) << "the snapping gathers objects by this cross cast";
    EXPECT_EQ(nullptr, snap->getBasePlanPtr()) << "outside a picture there is no plan";

    Line across(segment(5, -5, 5, 15));
    std::vector<location> fromOutline;
    snap->intersectWithObject(across, fromOutline);
    std::vector<location> fromLine;
    across.intersectWithObject(*snap, fromLine);
    for (const std::vector<location>* points : {&fromOutline, &fromLine}) {
        ASSERT_EQ(2u, points->size());
        const double ys[] = {(*points)[0].pGety(), (*points)[1].pGety()};
        EXPECT_NEAR(0.0, std::min(ys[0], ys[1]), 1e-9);
        EXPECT_NEAR(10.0, std::max(ys[0], ys[1]), 1e-9);
        EXPECT_NEAR(5.0, (*points)[0].pGetx(), 1e-9);
    }
}

TEST(polyLineInterfacesTest, SnappingThroughTheSnapObjectReachesTheCorners)
{
    snap_test_support::FloorSurfaceFactory surfaces;
    snap_test_support::PlainView view;
    snap_test_support::SnapEnvironment environment(12);
    const SnapProjectXY projection(view);
    auto box = square(0, 0, 10);
    const SnapObject& snap = *box;
    const std::optional<Location3> corner = snap.getSnapToPoint3D(projection, 1.0, kEndPointSnap,
                                                                  Location3(10.3, 9.8, 0.0));
    ASSERT_TRUE(corner);
    EXPECT_NEAR(10.0, corner->getX(), 1e-9);
    EXPECT_NEAR(10.0, corner->getY(), 1e-9);
    EXPECT_FALSE(snap.getSnapToPoint3D(projection, 1.0, kEndPointSnap, Location3(5.0, 5.0, 0.0)));
}

TEST(polyLineInterfacesTest, AnOutlineCarriesNoManufacturer)
{
    auto box = square(0, 0, 10);
    const auto* manufactured = dynamic_cast<const ManufacturerInterface*>(static_cast<const lobject*>(box.get()));
    ASSERT_NE(nullptr, manufactured);
    EXPECT_EQ(ManufacturerObjectInfo::noManufacturer, manufactured->getManufacturerObjectInfo().getManufacturerId());
    EXPECT_FALSE(manufactured->hasManufacturerLock());
}

TEST(polyLineInterfacesTest, BreakHandsTheHitEdgeItsOwnBreak)
{
    struct Case
    {
        std::string name;
        std::uint8_t kind;
        bool locked;
        location at;
        bool edgeBreaks;
    };
    const std::vector<Case> cases = {
        {"within the snap distance", polyLineS2::kStandardPolyline, false, {4, 0.5}, true},
        {"beyond the snap distance", polyLineS2::kStandardPolyline, false, {4, 1.5}, false},
        {"a locked edge of a standard outline", polyLineS2::kStandardPolyline, true, {4, -0.5}, true},
        {"a locked edge of the 3-D wall editor's outline", polyLineS2::kWallEditorPolyline, true, {4, 0.5}, false},
        {"an unlocked edge of the 3-D wall editor's outline", polyLineS2::kWallEditorPolyline, false, {4, 0.5},
         true},
    };
    const SnapDistanceScope snapDistance(1.0);
    edit_test_support::FakeEdit edit;
    for (const Case& c : cases) {
        polyLineS2 target;
        target.setPolyType(c.kind);
        BreakRecordingLine* bottom = buildRecordingSquare(target);
        bottom->setEdgeLocked(c.locked);
        BreakObjectParameters parameters(edit, c.at);

        lobject* piece = target.breakObject(parameters);

        EXPECT_EQ(c.edgeBreaks ? bottom : nullptr, piece) << c.name;
        EXPECT_EQ(c.edgeBreaks ? 1u : 0u, bottom->breaksAt.size()) << c.name;
        EXPECT_EQ(bottom, parameters.mFindResult.mEdge) << c.name << ": the hit is recorded for the edge's break";
        EXPECT_NEAR(std::fabs(c.at.pGety()), std::fabs(parameters.mFindResult.mDistance), 1e-9) << c.name;
    }
}

TEST(polyLineInterfacesTest, BreakOfAPlainOutlineFindsTheNearestEdge)
{
    const SnapDistanceScope snapDistance(2.0);
    edit_test_support::FakeEdit edit;
    polyLine target;
    buildRecordingSquare(target);
    BreakObjectParameters parameters(edit, location(10.4, 7.0));
    auto* right = dynamic_cast<BreakRecordingLine*>(target.breakObject(parameters));
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(1, right->getSequence()) << "the right side is nearest";
    ASSERT_EQ(1u, right->breaksAt.size());
    EXPECT_DOUBLE_EQ(10.4, right->breaksAt[0].pGetx()) << "the edge breaks at the location asked for";

    polyLine empty;
    BreakObjectParameters nothing(edit, location(0, 0));
    EXPECT_EQ(nullptr, empty.breakObject(nothing));
    EXPECT_EQ(nullptr, nothing.mFindResult.mEdge);
}

} // namespace polyline_interfaces_test
